/*
 * Tests building views against a hand-built portal: when the model spawns and the view counts as
 * initialised, how damage and death events reach the animator, what stays on the field after the
 * entity's object is destroyed, and where the death effect plays. The fixture registers one
 * template for the model and one for the entity object, which carries a troop view and a recording
 * portal view. A test creates a troop in the frame, spawns its object and updates the troop view
 * before the portal view, because the portal initialises only once its troop has a record.
 */
#include <gtest/gtest.h>

#include "sim/schema/components/Body.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "tests/client/battlefield/buildings/BuildingsRig.h"

namespace Halvrek::Client::Battle {
namespace {

using namespace Halvrek::Systems;

// A portal view that records the health it is given.
class RecordingPortal final : public BaseBuildingView {
public:
    [[nodiscard]] std::string ViewTemplateKey() const override { return PortalView::TemplateKey; }
    void SetLinksOnCreateView() override { TakeLinks<PortalBuildingLinks, PortalAnimatorController>(); }
    // Keeps the values in order of arrival, so a test can tell no health at all from a single
    // value or a closing 0.
    void UpdateHealth(float health) override { healths.push_back(health); }
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<RecordingPortal>(*this); }
    std::vector<float> healths;
};

struct Buildings : Testing::BuildingsRig {
    void SetUp() override {
        BuildingsRig::SetUp();
        MakeFrame();
        templates.Add(PortalView::TemplateKey, UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            // The model has an animator on its root, a banner that gets hidden on destruction, and
            // a ground root 2 along Z that gives the effect test its expected position.
            auto& links = root.AddComponent<PortalBuildingLinks>();
            links._animator = ChildRef<Engine::Animator>::To(root, root.AddComponent<Engine::Animator>());
            Engine::GameObject& banner = root.world().CreateGameObject("banner");
            banner.transform().SetParent(&root.transform());
            links._objectsForDisableOnDestruction.push_back(ChildRef<Engine::Transform>::To(root, banner.transform()));
            Engine::GameObject& ground = root.world().CreateGameObject("ground");
            ground.transform().SetParent(&root.transform());
            ground.transform().SetLocalPosition({0, 0, 2});
            links.effectRoots.GroundEffectRoot = ChildRef<Engine::Transform>::To(root, ground.transform());
        }, false);
        // Models are fetched through the provider, so the same template has to be known there
        // under the same key.
        provider.templates[PortalView::TemplateKey] = templates.Get(PortalView::TemplateKey);
        templates.Add("Views/Portal", UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<SimEntityView>();
            root.AddComponent<TroopView>();
            root.AddComponent<RecordingPortal>();
        }, false);
    }
    struct Spawned {
        Engine::GameObject* object;
        TroopView* troop;
        RecordingPortal* portal;
        void Update(const SimKit::Frame& frame) {
            troop->UpdateFromFrame(frame);
            portal->UpdateFromFrame(frame);
        }
    };
    Spawned Portal(SimKit::EntityHandle e) {
        Engine::GameObject& o = Spawn("Views/Portal", e);
        // Placed before the first update, so the model is spawned under an object that already
        // stands at x 10.
        o.transform().SetPosition({10, 0, 0});
        return {&o, o.GetComponent<TroopView>(), o.GetComponent<RecordingPortal>()};
    }
    static EventBodyDead Dead(SimKit::EntityHandle e) {
        EventBodyDead event;
        event.EntityRef = e;
        return event;
    }
    static EventTroopTakeDamage Damage(SimKit::EntityHandle e) {
        EventTroopTakeDamage event;
        event.EntityRef = e;
        return event;
    }
};

TEST_F(Buildings, TheModelSpawnsAfterWarmingAndTheViewInitialisesOnceItsTroopIsKnown) {
    battle->warmed = false;
    const SimKit::EntityHandle e = Troop(1);
    Body body;
    // Raw 16.16 fixed point: 3 * 65536 + 32768 is 3.5, the health expected below.
    body.CurrentHealth = SimKit::FixedPoint::FromRaw(3 * 65536 + 32768);
    frame->Add<Body>(e, body);
    Spawned s = Portal(e);
    s.portal->UpdateFromFrame(*frame);
    EXPECT_FALSE(s.portal->IsSpawned());
    battle->warmed = true;
    s.portal->UpdateFromFrame(*frame);  // the troop view has no record yet
    ASSERT_TRUE(s.portal->IsSpawned());
    EXPECT_FALSE(s.portal->IsInited());
    Engine::Transform* model = s.portal->GetViewTransform();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parent(), &s.object->transform());
    EXPECT_EQ(model->position(), (Engine::Vector3{10, 0, 0}));
    EXPECT_EQ(s.portal->GetViewCode(), "base-portal_prefab");
    EXPECT_TRUE(s.portal->healths.empty());
    s.Update(*frame);
    EXPECT_TRUE(s.portal->IsInited());
    EXPECT_EQ(s.portal->IdTeam(), 1);
    // A single entry: initialising passes the health on once, and the updates before it passed on
    // none.
    EXPECT_EQ(s.portal->healths, std::vector<float>{3.5f});
    // A further update must not spawn a second model, which the count of objects with portal links
    // confirms.
    s.Update(*frame);
    EXPECT_EQ(provider.templates.size(), 1u);
    size_t models = 0;
    for (auto* o : world.Objects())
        if (o->GetComponent<PortalBuildingLinks>() != nullptr) ++models;
    EXPECT_EQ(models, 1u);
}

TEST_F(Buildings, DamageAndDestructionPlayTheirAnimationsOnlyForTheOwnEntity) {
    const SimKit::EntityHandle e = Troop(0);
    // Same team as the first, so the entity handle alone tells the two buildings apart.
    const SimKit::EntityHandle other = Troop(0);
    Spawned s = Portal(e);
    s.Update(*frame);
    Frame();
    auto* animator = s.portal->GetViewTransform()->gameObject().GetComponent<Engine::Animator>();
    Engine::GameObject& banner = s.portal->GetViewTransform()->Find("banner")->gameObject();
    Raise(Damage(other));
    Raise(Dead(other));
    EXPECT_EQ(animator->TriggerCount("OnTakeDamage"), 0);
    EXPECT_TRUE(banner.activeSelf());
    Raise(Damage(e));
    Raise(Damage(e));
    // Counted per event: two hits on the own entity raise the trigger twice, and the foreign
    // events before them added nothing.
    EXPECT_EQ(animator->TriggerCount("OnTakeDamage"), 2);
    Raise(Dead(e));
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_EQ(animator->TriggerCount("IsDestroyed"), 1);
}

TEST_F(Buildings, ADestroyedBuildingLeavesItsModelOnTheFieldAndGetsNoHealthOnceTheBattleEnded) {
    struct Case {
        bool running;
        bool zeroHealth;
    };
    // Disabling the view reports a closing health of 0 while the battle runs, and no such value
    // once it has stopped.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        battle->running = c.running;
        const SimKit::EntityHandle e = Troop(0);
        Spawned s = Portal(e);
        s.Update(*frame);
        Engine::Transform* model = s.portal->GetViewTransform();
        std::vector<float>* healths = &s.portal->healths;
        bool gotZero = false;
        s.portal->SetEnabled(false);
        // Read before the object is destroyed, because healths points into its component. The
        // empty check guards back(), as Troop() adds no Body and there may be no entry.
        gotZero = !healths->empty() && healths->back() == 0.0f;
        EXPECT_EQ(gotZero, c.zeroHealth);
        world.Destroy(*s.object);
        // The model is detached instead of dying with its parent, and it keeps its world position.
        EXPECT_FALSE(model->gameObject().IsDestroyed());
        EXPECT_EQ(model->parent(), nullptr);
        EXPECT_EQ(model->position(), (Engine::Vector3{10, 0, 0}));
    }
}

struct Vfx final : IBattleVfxProvider {
    std::map<std::string, Effects::BasePooledObject*> byKey;
    [[nodiscard]] Effects::BasePooledObject* GetEffectTemplate(const std::string& key) const override {
        // An unknown key gives null, which is how the controller for Fx/Missing ends up without a
        // death effect.
        auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : it->second;
    }
};

TEST_F(Buildings, TheEffectControllerPlaysTheDeathEffectAtTheGroundRoot) {
    const SimKit::EntityHandle e = Troop(0);
    Spawned s = Portal(e);
    s.Update(*frame);
    auto& death = Template<Effects::VisualEffectWithAutocomplete>("Fx/Collapse");
    Vfx vfx;
    vfx.byKey["Fx/Collapse"] = &death;
    auto* links = s.portal->Links();
    ASSERT_NE(links, nullptr);
    PortalVFXController controller(links->GroundEffectRoot(), "Fx/Collapse", *pool, vfx);
    PortalVFXController none(links->GroundEffectRoot(), "Fx/Missing", *pool, vfx);
    EXPECT_FALSE(none.HasDeathEffect());
    // Playing without a template has to do nothing, not fail.
    none.PlayDeathEffect();
    controller.PlayDeathEffect();
    Engine::GameObject* played = nullptr;
    // Inactive objects are passed over, so only an effect in play is picked.
    for (auto* o : world.Objects())
        if (o->GetComponent<Effects::VisualEffectWithAutocomplete>() != nullptr && o->activeSelf()) played = o;
    ASSERT_NE(played, nullptr);
    // The view's (10, 0, 0) plus the ground root's offset of 2 along Z.
    EXPECT_EQ(played->transform().position(), (Engine::Vector3{10, 0, 2}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle
