/*
 * Checks how trap views and spawn-holder views react to frame data and to simulation events. The
 * fixture binds stub services, registers a card asset and builds view templates in memory. Each
 * test then creates an entity, spawns a view for it, calls UpdateFromFrame by hand and looks at
 * the resulting objects. Events reach the views through the dispatcher, and the views are expected
 * to act on those that name their own entity. One Settings object is bound under three interfaces,
 * so effects put into its map in SetUp are the ones the container's users find.
 */
#include <gtest/gtest.h>

#include "client/battle/assets/BattlePool.h"
#include "client/battlefield/buildings/TrapViews.h"
#include "client/battlefield/effects/PooledObject.h"
#include "sim/rules/settings/TrapDamageSpellCardSettings.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnSpawnHolderZonesChanged.h"
#include "sim/schema/frame/events/EventTrapTriggered.h"
#include "tests/client/battlefield/buildings/BuildingsRig.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Client::Battle {
namespace {

using namespace Halvrek::Systems;

// Holds a reference to the store, not a copy, so templates added after binding are found too, and
// the store has to outlive the loader.
struct Loader final : IViewTemplateLoader {
    explicit Loader(UI::TemplateStore& store) : store(store) {}
    const Engine::GameObject* LoadTemplateByKey(const std::string& key) override { return store.Get(key); }
    UI::TemplateStore& store;
};
// Keys are built by suffix: code "spikes" gives "spikes-snap", the key under which SetUp registers
// the triggered effect. A key missing from the map yields a null template.
struct Settings final : IUnitEffectKeys, IBattleLocationHeights, IBattleVfxProvider {
    std::map<std::string, Effects::BasePooledObject*> effects;
    [[nodiscard]] std::string DeathEffectKey(const std::string& code) const override { return code + "-death"; }
    [[nodiscard]] std::string TriggeredEffectKey(const std::string& code) const override { return code + "-snap"; }
    [[nodiscard]] float AverageZHeight() const override { return 0.25f; }
    [[nodiscard]] Effects::BasePooledObject* GetEffectTemplate(const std::string& key) const override {
        auto it = effects.find(key);
        return it == effects.end() ? nullptr : it->second;
    }
};

// A zone marker that remembers the zone it shows.
struct ZoneMarker final : Effects::BasePooledObject, IBuildingZoneMarker {
    using Effects::BasePooledObject::Setup;
    void Setup(const BuildingZone& zone, float height) override {
        shown = zone;
        averageHeight = height;
    }
    // Copies the whole marker, so a clone starts with the zone and height its source had until
    // Setup is called on it.
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ZoneMarker>(*this); }
    BuildingZone shown;
    float averageHeight = 0;
};

struct Traps : Testing::BuildingsRig {
    // Kept here as well as in the container, so SetUp can add effects to the very object that was
    // bound.
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    void BindMore() override {
        container.BindInstance<IViewTemplateLoader>(std::make_shared<Loader>(templates));
        container.BindInstance<IUnitEffectKeys>(settings);
        container.BindInstance<IBattleLocationHeights>(settings);
        container.BindInstance<IBattleVfxProvider>(settings);
    }
    void SetUp() override {
        BuildingsRig::SetUp();
        container.BindInstance<BattlePool>(pool);
        // Id 40 is what TrapEntity passes to Troop, and the code "spikes" set here is what the
        // trap view reports from GetViewCode. A different id in either place would break that
        // link.
        auto* card = AddAsset<TrapDamageSpellCardSettings>(40);
        card->Code = "spikes";
        MakeFrame();
        templates.Add("spikes_prefab", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            auto& links = root.AddComponent<TrapLinks>();
            links._animator = ChildRef<Engine::Animator>::To(root, root.AddComponent<Engine::Animator>());
            // The effect root is a child one unit along z. An effect played at the model's own
            // root would therefore miss the position {10, 0, 1} that the trigger test expects.
            Engine::GameObject& ground = root.world().CreateGameObject("ground");
            ground.transform().SetParent(&root.transform());
            ground.transform().SetLocalPosition({0, 0, 1});
            links._effectSettings.GroundEffectRoot = ChildRef<Engine::Transform>::To(root, ground.transform());
        }, false);
        settings->effects["spikes-snap"] = &Template<Effects::VisualEffectWithAutocomplete>("Fx/Snap");
        templates.Add("Views/Trap", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<SimEntityView>();
            root.AddComponent<TroopView>();
            root.AddComponent<TrapView>();
        }, false);
        // The marker carries the same key it is registered under, because the pool counts free
        // objects by key and the zone test asks for exactly this one.
        templates.Add(SpawnHolderView::BuildingZoneTemplateKey, UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<ZoneMarker>()._key = SpawnHolderView::BuildingZoneTemplateKey;
        }, false);
        templates.Add("Views/Holder", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<SimEntityView>();
            root.AddComponent<SpawnHolderView>();
        }, false);
    }
    SimKit::EntityHandle TrapEntity(int32_t team) {
        const SimKit::EntityHandle e = Troop(team, 40);
        frame->Add<Trap>(e);
        return e;
    }
    // Makes a zone two units wide, so Zone(20) runs from 20 to 22. The tests recognise a zone by
    // its lower border alone.
    static BuildingZone Zone(int32_t x) {
        BuildingZone z;
        z.XBorder.X = SimKit::FixedPoint::FromInt(x);
        z.XBorder.Y = SimKit::FixedPoint::FromInt(x + 2);
        return z;
    }
    void ChangeZones(SimKit::EntityHandle holder, std::vector<BuildingZone> zones) {
        EventOnSpawnHolderZonesChanged event;
        event.EntityRef = holder;
        event.Zones = SchemaTest::MakeList(*frame, std::move(zones));
        // The fixture still owns the frame, so the shared pointer gets a deleter that does
        // nothing. With the default deleter, releasing the event would destroy the frame a second
        // time.
        SimKit::SessionEvent raised(std::make_unique<EventOnSpawnHolderZonesChanged>(event),
                                    std::shared_ptr<const SimKit::Frame>(frame.get(), [](const SimKit::Frame*) {}), nullptr, {});
        dispatcher->Dispatch(raised);
    }
};

// Runs the same steps for team 0, the local side, and for team 1. Both models start active; once
// IsVisible is false the expected state is team == 0, so true for the first pass and false for the
// second.
TEST_F(Traps, AnOpponentsInvisibleTrapHidesItsModelWhileTheLocalPlayersOwnStaysVisible) {
    for (int32_t team : {0, 1}) {
        const SimKit::EntityHandle e = TrapEntity(team);
        auto& object = Spawn("Views/Trap", e);
        auto* troop = object.GetComponent<TroopView>();
        auto* trap = object.GetComponent<TrapView>();
        troop->UpdateFromFrame(*frame);
        trap->UpdateFromFrame(*frame);
        ASSERT_TRUE(trap->IsInited());
        EXPECT_EQ(trap->GetViewCode(), "spikes");
        ASSERT_NE(trap->GetViewTransform(), nullptr);
        EXPECT_TRUE(trap->GetViewTransform()->gameObject().activeSelf());
        // Written straight into the component, so the views learn of it through the two updates
        // that follow.
        frame->TryGetPointer<Systems::Troop>(e)->IsVisible = false;
        troop->UpdateFromFrame(*frame);
        trap->UpdateFromFrame(*frame);
        EXPECT_EQ(trap->GetViewTransform()->gameObject().activeSelf(), team == 0) << team;
    }
}

TEST_F(Traps, ATriggeredTrapPlaysItsAnimationAndItsEffectAtTheGround) {
    const SimKit::EntityHandle e = TrapEntity(0);
    auto& object = Spawn("Views/Trap", e);
    auto* trap = object.GetComponent<TrapView>();
    object.GetComponent<TroopView>()->UpdateFromFrame(*frame);
    trap->UpdateFromFrame(*frame);
    Frame();
    EventTrapTriggered triggered;
    // Names a second trap that has no view. The count must stay at 0, which shows that a view
    // ignores triggers of other entities.
    triggered.EntityRef = TrapEntity(0);
    Raise(triggered);
    auto* animator = trap->GetViewTransform()->gameObject().GetComponent<Engine::Animator>();
    EXPECT_EQ(animator->TriggerCount("IsTriggered"), 0);
    triggered.EntityRef = e;
    Raise(triggered);
    EXPECT_EQ(animator->TriggerCount("IsTriggered"), 1);
    Engine::GameObject* played = nullptr;
    // Inactive objects are passed over, so an effect that was made but not played leaves the
    // pointer null and fails the assert.
    for (auto* o : world.Objects())
        if (o->GetComponent<Effects::VisualEffectWithAutocomplete>() != nullptr && o->activeSelf()) played = o;
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->transform().position(), (Engine::Vector3{10, 0, 1}));
}

// The first update makes one marker per zone, here two, and later changes reuse those two whether
// one or three zones arrive.
TEST_F(Traps, ZoneMarkersFollowZoneChangesOnlyWhileShownAndGoBackAtTheEnd) {
    const SimKit::EntityHandle holder = frame->Create();
    SpawnHolder h;
    h.ZonesPtr = SchemaTest::MakeList(*frame, std::vector<BuildingZone>{Zone(0), Zone(10)});
    frame->Add<SpawnHolder>(holder, h);
    auto& object = Spawn("Views/Holder", holder);
    auto* view = object.GetComponent<SpawnHolderView>();
    view->UpdateFromFrame(*frame);
    Frame();
    ASSERT_EQ(view->MarkerCount(), 2u);
    // Gathers parentless markers, active or not, in the world's object order. The index checks
    // below rely on that order matching the order of the zones.
    auto markers = [&] {
        std::vector<ZoneMarker*> out;
        for (auto* o : world.Objects())
            if (auto* m = o->GetComponent<ZoneMarker>(); m != nullptr && o->transform().parent() == nullptr) out.push_back(m);
        return out;
    };
    ASSERT_EQ(markers().size(), 2u);
    for (ZoneMarker* m : markers()) EXPECT_FALSE(m->gameObject().activeSelf());

    ChangeZones(holder, {Zone(20)});  // nothing shown: only the stored zones change
    EXPECT_EQ(view->CurrentBuildingZones().size(), 1u);
    for (ZoneMarker* m : markers()) EXPECT_FALSE(m->gameObject().activeSelf());

    view->ShowBuildingZones(true);
    // One stored zone meets two markers: the first takes Zone(20) and the second has nothing to
    // show, so it stays inactive.
    std::vector<ZoneMarker*> list = markers();
    EXPECT_TRUE(list[0]->gameObject().activeSelf());
    EXPECT_EQ(list[0]->shown.XBorder.X, SimKit::FixedPoint::FromInt(20));
    EXPECT_FLOAT_EQ(list[0]->averageHeight, 0.25f);
    EXPECT_FALSE(list[1]->gameObject().activeSelf());

    ChangeZones(holder, {Zone(30), Zone(40), Zone(50)});  // while shown the markers move at once; two markers only
    EXPECT_EQ(list[0]->shown.XBorder.X, SimKit::FixedPoint::FromInt(30));
    EXPECT_EQ(list[1]->shown.XBorder.X, SimKit::FixedPoint::FromInt(40));
    EXPECT_TRUE(list[1]->gameObject().activeSelf());

    // The markers are still shown when the battle ends. The view must let go of both, and both
    // must turn up as free in the pool.
    Raise(EventOnBattleEnded{});
    EXPECT_EQ(view->MarkerCount(), 0u);
    EXPECT_EQ(pool->FreeCount(SpawnHolderView::BuildingZoneTemplateKey), 2u);
}

// Markers are made from the zones present at initialisation. A holder that starts with none still
// counts as initialised, but a zone arriving later gets no marker even when showing is switched
// on.
TEST_F(Traps, AHolderWithoutZonesMakesNoMarkers) {
    const SimKit::EntityHandle holder = frame->Create();
    frame->Add<SpawnHolder>(holder);
    auto& object = Spawn("Views/Holder", holder);
    auto* view = object.GetComponent<SpawnHolderView>();
    view->UpdateFromFrame(*frame);
    EXPECT_TRUE(view->IsInitialized());
    Frame();
    ChangeZones(holder, {Zone(1)});
    view->ShowBuildingZones(true);
    EXPECT_EQ(view->MarkerCount(), 0u);
}

}  // namespace
}  // namespace Halvrek::Client::Battle
