// Off-screen indicators: one per banner off screen, side background and icon, a fade-out when the
// banner returns, nothing handed over while every troop is in sight.
#include "client/battlefield/ui/TroopIndicators.h"

#include <gtest/gtest.h>

#include "client/battlefield/views/TroopView.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "tests/client/battlefield/ui/BannerFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Answers direct loads at once but holds asynchronous ones until Complete is called, so a test can
// look at the state between the request and its answer.
struct Templates final : IBattleTemplates {
    explicit Templates(UI::TemplateStore& store) : store(store) {}
    [[nodiscard]] const Engine::GameObject* LoadTemplate(const std::string& key) override { return store.Get(key); }
    void LoadTemplateAsync(const std::string& key, std::function<void(const Engine::GameObject*)> loaded) override {
        pending.emplace_back(key, std::move(loaded));
    }
    void Complete() {
        // The list is swapped for an empty one before the callbacks run. A callback that asks for
        // another template then adds to the new list, not to the one being walked, and is served
        // by the next Complete.
        for (auto& [key, callback] : std::exchange(pending, {})) callback(store.Get(key));
    }
    UI::TemplateStore& store;
    std::vector<std::pair<std::string, std::function<void(const Engine::GameObject*)>>> pending;
};

// Adds a director and an indicator template to the banner rig. Banners are not connected
// automatically: a test calls Connect, or binds the director for a troop view to use.
struct IndicatorRig : BannerRig {
    IndicatorRig() {
        templateStore.Add(TroopIndicatorDirector::IndicatorAssetKey, UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            Engine::World& w = root.world();
            for (const char* name : {"Background", "Type"}) {
                Engine::GameObject& o = w.CreateUIObject(name);
                o.transform().SetParent(&root.transform());
                o.AddComponent<UI::Image>();
            }
            // The indicator starts transparent, so reaching full alpha proves that it has faded
            // in.
            root.AddComponent<UI::CanvasGroup>().alpha = 0;
            auto& indicator = root.AddComponent<Indicator>();
            // Both parts are the template's root itself, written as "."; the other two must match
            // the child names created above.
            indicator._root = indicator._rootCanvasGroup = ".";
            indicator._background = "Background";
            indicator._unitType = "Type";
            indicator._playerBackground = "blue-edge";
            indicator._enemyBackground = "red-edge";
        });
        // Notes the number of troops at each event, so the length of this list is the number of
        // events and an empty list means that none was raised.
        director.AddOnTroopOutOfSight([this](const TroopsOutOfSight& troops) { handed.push_back(troops.size()); });
    }
    // Passes the banner's reports on to the director, out of sight first and into sight second.
    // The callbacks hold the rig, so the banner must not report after the rig is gone.
    void Connect(TroopBanner& banner) {
        banner.SubscribeSight([this](TroopBanner& b, const Troops::TroopData& t) { director.OutOfSight(&b, &t); },
                              [this](TroopBanner& b, const Troops::TroopData& t) { director.IntoSight(&b, &t); });
    }
    // The frame comes first so that the banners have reported by the time the director hands its
    // troops over. Tests that call Frame alone move banners and fades on without a director tick.
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame(0.05);
            director.Tick();
        }
    }
    Templates templates{templateStore};
    // Declared after the templates because it is built from them; the pool and icons come from the
    // base rig and exist already.
    TroopIndicatorDirector director{*pool, templates, Borrow<IBannerIcons>(icons)};
    std::vector<size_t> handed;
};

TEST(TroopIndicatorsTest, OneIndicatorPerBannerOffScreenWithItsSidesBackground) {
    for (const int32_t team : {0, 1}) {
        IndicatorRig rig;
        TroopBanner& banner = rig.Make(team);
        rig.Connect(banner);
        rig.Tick(3);
        EXPECT_TRUE(rig.handed.empty());  // nothing out of sight: no event at all
        rig.troopView.position = {500, 0, 0};
        banner.SetPosition(rig.troopView.position);
        // Ten ticks give ten events, so the very first frame off screen already counts and each
        // later tick raises the event again. There is still a single entry, since repeated reports
        // add no second indicator.
        rig.Tick(10);
        ASSERT_EQ(rig.director.OutOfSightTroops().size(), 1u);
        Indicator* indicator = rig.director.OutOfSightTroops().begin()->second;
        EXPECT_EQ(indicator->transform().Find("Background")->gameObject().GetComponent<UI::Image>()->sprite,
                  team == 0 ? "blue-edge" : "red-edge");
        EXPECT_EQ(indicator->transform().Find("Type")->gameObject().GetComponent<UI::Image>()->sprite, "icon-bow");
        EXPECT_EQ(rig.handed.size(), 10u);
        EXPECT_FLOAT_EQ(indicator->Alpha(), 1.0f);  // faded in over 0.1 s
    }
}

TEST(TroopIndicatorsTest, BackOnScreenTheEntryGoesAtOnceAndTheIndicatorFadesBackToThePool) {
    IndicatorRig rig;
    TroopBanner& banner = rig.Make(0);
    rig.Connect(banner);
    rig.troopView.position = {500, 0, 0};
    banner.SetPosition(rig.troopView.position);
    // Two frames of 0.05 s cover the fade-in of 0.1 s, so the fade-out below starts from a fully
    // visible indicator.
    rig.Tick(2);
    Indicator* indicator = rig.director.OutOfSightTroops().begin()->second;
    rig.troopView.position = {};
    banner.SetPosition(rig.troopView.position);
    // One frame is enough for the banner to report itself back. The entry goes with that report,
    // while the indicator lives on to finish its fade; entry and object therefore end at different
    // times.
    rig.Frame(0.05);
    EXPECT_TRUE(rig.director.OutOfSightTroops().empty());
    EXPECT_TRUE(indicator->gameObject().activeSelf());  // still fading out
    // With these two frames 0.15 s have passed since the banner returned, longer than the fade.
    // The pointer can still be read because the object went to the pool and was not destroyed.
    rig.Frame(0.05);
    rig.Frame(0.05);
    EXPECT_FALSE(indicator->gameObject().activeSelf());  // back in the pool
    EXPECT_EQ(rig.pool->FreeCount("UnitIndicator"), 1u);
}

TEST(TroopIndicatorsTest, ADisposedOrInactiveBannerLosesItsIndicator) {
    // The two rows end the indicator differently: by disposing of the banner, and by a banner that
    // still exists but is inactive through its parent.
    for (const bool dispose : {true, false}) {
        IndicatorRig rig;
        TroopBanner& banner = rig.Make(0);
        rig.Connect(banner);
        rig.troopView.position = {500, 0, 0};
        banner.SetPosition(rig.troopView.position);
        rig.Tick(2);
        ASSERT_EQ(rig.director.OutOfSightTroops().size(), 1u);
        if (dispose) {
            // No frame or tick follows, so the entry must be gone by the time Dispose returns.
            banner.Dispose();  // the troop died: its banner goes back to the pool, disabled
        } else {
            rig.director.OutOfSight(&banner, rig.data.get());
            // still active and tracked: nothing changes
            EXPECT_EQ(rig.director.OutOfSightTroops().size(), 1u);
            Engine::GameObject& holder = rig.world.CreateGameObject("Hidden");
            holder.SetActive(false);
            // The banner itself is not switched off; it becomes inactive only through its new
            // parent. Another out-of-sight report must then leave no entry, where the same report
            // just kept it.
            banner.transform().SetParent(&holder.transform());
            rig.director.OutOfSight(&banner, rig.data.get());
        }
        EXPECT_TRUE(rig.director.OutOfSightTroops().empty());
    }
}

TEST(TroopIndicatorsTest, ATroopViewsBannerOffScreenGetsAnIndicatorUntilTheTroopDies) {
    IndicatorRig rig;
    rig.Bind<BaseSceneObjectsPool>(*rig.pool);
    rig.Bind<IBattleTemplates>(rig.templates);
    rig.Bind<IBannerIcons>(rig.icons);
    // With the director bound as provider, the troop view connects its banner itself, so Connect
    // is not called here.
    rig.Bind<ITroopIndicationProvider>(rig.director);
    auto frame = MakeFrame(std::make_shared<SimKit::AssetDatabase>());
    const SimKit::EntityHandle entity = frame->Create();
    Systems::Troop troop;
    troop.IsVisible = SimKit::FrameBool(true);
    troop.Position = V(500, 0, 0);  // far outside the camera's view
    frame->Add(entity, troop);
    frame->Add(entity, Systems::Team{1, entity.Index, SimKit::FrameBool(false)});
    frame->Add(entity, Systems::Squad{});
    Engine::GameObject& object =
        rig.Spawn(entity, [](Engine::GameObject& root) { root.AddComponent<TroopView>()._bannerTemplateRef = "Main/Banner"; });
    auto& view = *object.GetComponent<TroopView>();
    view.UpdateFromFrame(*frame);
    TroopBanner* banner = view.Banner();
    ASSERT_NE(banner, nullptr);
    // The banner must stand at the troop's place from the first update. Starting at the origin, it
    // would be in view at first.
    EXPECT_NEAR(banner->transform().position().x, 500, 1e-3);
    rig.Tick(5);
    ASSERT_EQ(rig.director.OutOfSightTroops().size(), 1u);
    EXPECT_EQ(rig.director.OutOfSightTroops().begin()->first, banner);
    // Its death sends the banner back to the pool, which ends the indicator.
    Systems::EventBodyDead dead;
    dead.EntityRef = entity;
    // The death event has to clean up within the call: the view lets go of its banner, the banner
    // is switched off and the entry is gone before another frame runs.
    rig.Raise(dead, *frame);
    EXPECT_EQ(view.Banner(), nullptr);
    EXPECT_FALSE(banner->gameObject().activeSelf());
    EXPECT_TRUE(rig.director.OutOfSightTroops().empty());
    // The view remembers where the banner last stood, so the position can still be asked for after
    // the banner has gone back to the pool.
    EXPECT_NEAR(view.LastBannerShieldPosition().x, 500, 1e-3);
    // Further frames make sure that the pooled banner, last seen off screen, does not bring its
    // entry back.
    rig.Tick(5);
    EXPECT_TRUE(rig.director.OutOfSightTroops().empty());
}

TEST(TroopIndicatorsTest, WarmingMakesTenIndicatorsOnceTheTemplateLoads) {
    IndicatorRig rig;
    // Warm only sends the request. The pool stays empty until the template arrives, and the ten
    // indicators are made in the callback that Complete runs.
    rig.director.Warm();
    EXPECT_EQ(rig.pool->FreeCount("UnitIndicator"), 0u);
    rig.templates.Complete();
    EXPECT_EQ(rig.pool->FreeCount("UnitIndicator"), 10u);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
