// The battle scene UI manager: its placement controller by the battle's spawn type, one order arrow per
// troop, banner fading per side, tutorial rings and the tutorial's spawn point of a dropped card.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/battlefield/sceneui/BuildingZoneBattleSceneUIController.h"
#include "client/battlefield/sceneui/DefaultBattleSceneUIController.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "tests/client/battlefield/sceneui/SceneUIRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Systems::SquadSpawnType;

struct Manager : SceneUIRig {
    void SetUp() override {
        SceneUIRig::SetUp();
        container.Hub()->DeclareSignal<FinishBattleSignal>();
    }
    // Counts top-level objects of that name. Destroyed ones are filtered out because the world may
    // still list them.
    size_t RootsNamed(const std::string& name) const {
        size_t count = 0;
        for (const Engine::GameObject* o : world.Objects())
            if (o->name() == name && o->transform().parent() == nullptr && !o->IsDestroyed()) ++count;
        return count;
    }
};

TEST_F(Manager, TheControllerComesWithTheFirstVerifiedFrameAndFollowsTheSpawnType) {
    struct Case {
        SquadSpawnType type;
        bool buildingZones;
    };
    for (const Case& c : {Case{SquadSpawnType::SinglePoint, false}, Case{SquadSpawnType::NearBuilding, false},
                          Case{SquadSpawnType::AtPointBuildingZone, true}}) {
        // Each case makes its own manager in the same world, starting without a frame so that the
        // first Tick has nothing to build a controller from.
        BattleSceneUIManager& ui = MakeManager();
        ui.Tick();
        EXPECT_EQ(ui.Controller(), nullptr);
        ui.ShowMapBorder(true, false, false);  // no controller yet: nothing happens
        const SimKit::Frame& f = BattleFrame(c.type);
        frames.frame = &f;
        // Earlier cases may have left roots of the same name in the shared world, so the test
        // compares against the count before instead of expecting exactly one.
        const size_t rootsBefore = RootsNamed(BattleSceneUIManager::SceneUIRootName);
        ui.Tick();
        // The second Tick with the same frame must not build the scene UI again, which the count
        // of roots would reveal.
        ui.Tick();
        EXPECT_EQ(RootsNamed(BattleSceneUIManager::SceneUIRootName), rootsBefore + 1) << static_cast<int>(c.type);
        BaseBattleSceneUIController* controller = ui.Controller();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(dynamic_cast<BuildingZoneBattleSceneUIController*>(controller) != nullptr, c.buildingZones);
        EXPECT_EQ(dynamic_cast<DefaultBattleSceneUIController*>(controller) != nullptr, !c.buildingZones);
        // Taking the frame away and disposing of the manager puts the rig back to its starting
        // point for the next case.
        frames.frame = nullptr;
        manager->Dispose();
    }
}

TEST_F(Manager, TheControllersObjectsGoBackToThePoolWhenTheBattleFinishes) {
    BattleSceneUIManager& ui = MakeManager();
    frames.frame = &BattleFrame(SquadSpawnType::SinglePoint);
    ui.Tick();
    auto* controller = dynamic_cast<DefaultBattleSceneUIController*>(ui.Controller());
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->MapBorder(), nullptr);
    ASSERT_NE(controller->Marker(), nullptr);
    // The border and the marker are taken from the pool as soon as the controller exists, but stay
    // switched off until something asks for them. That is why the free count is 0 before the
    // signal although nothing is visible.
    EXPECT_FALSE(controller->MapBorder()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(controller->MapBorder()->transform().position().y, 0.5f);
    EXPECT_FALSE(controller->Marker()->gameObject().activeSelf());
    EXPECT_EQ(pool->FreeCount("Main/Border"), 0u);
    // The return is tied to the signal itself: no Tick or frame runs between firing it and
    // checking the pool.
    container.Hub()->Fire(FinishBattleSignal{});
    EXPECT_EQ(pool->FreeCount("Main/Border"), 1u);
    EXPECT_EQ(pool->FreeCount("Main/Reserve"), 1u);
}

TEST_F(Manager, ATroopHasOneArrowAndAnArrowThatReportsHideGoesBackToThePool) {
    BattleSceneUIManager& ui = MakeManager();
    auto knight = AddTroop("knight", 0, {1, 0, 1});
    auto enemy = AddTroop("orc", 1, {9, 0, 9});
    ui.ShowOrderTrajectory(*knight);
    Effects::OrderProjectileTrajectory* first = nullptr;
    ASSERT_TRUE(ui.TryGetOrderTrajectory(knight.get(), first));
    ui.ShowOrderTrajectory(*knight);
    Effects::OrderProjectileTrajectory* second = nullptr;
    ASSERT_TRUE(ui.TryGetOrderTrajectory(knight.get(), second));
    EXPECT_EQ(ui.OrderTrajectoryCount(), 1u);
    EXPECT_EQ(second, first);  // the first went back to the pool and was handed out again
    EXPECT_EQ(pool->FreeCount("Main/Arrow"), 0u);

    // The argument decides what the arrow aims at: another troop makes it track a transform, a
    // point makes it hold a fixed position. The arrow object stays the same in both cases.
    ui.UpdateOrderTrajectory(*knight, *enemy);
    EXPECT_EQ(second->Target(), Effects::OrderProjectileTrajectory::TypeTarget::Transform);
    ui.UpdateOrderTrajectory(*knight, Mathf::Vector3{4, 0, 4});
    EXPECT_EQ(second->Target(), Effects::OrderProjectileTrajectory::TypeTarget::Position);
    ui.HideAlphaOrderTrajectory(*knight);
    EXPECT_EQ(ui.OrderTrajectoryCount(), 1u);  // kept until the fade reports Hide
    // The extra 0.2 s carries the clock safely past the end of the fade. Only then does the
    // manager drop its entry and the pool get the arrow back.
    Run(Effects::OrderProjectileTrajectory::EndOfOrderSeconds + 0.2);
    EXPECT_EQ(ui.OrderTrajectoryCount(), 0u);
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_EQ(pool->FreeCount("Main/Arrow"), 1u);
    Effects::OrderProjectileTrajectory* none = nullptr;
    EXPECT_FALSE(ui.TryGetOrderTrajectory(knight.get(), none));
    EXPECT_FALSE(ui.TryGetOrderTrajectory(nullptr, none));
    ui.HideOrderTrajectory(*enemy);  // a troop without an arrow: nothing
    EXPECT_EQ(pool->FreeCount("Main/Arrow"), 1u);

    ui.ShowOrderTrajectory(*knight);  // reused arrows keep working after their first Hide
    EXPECT_EQ(pool->FreeCount("Main/Arrow"), 0u);
    ui.HideOrderTrajectory(*knight);
    EXPECT_EQ(ui.OrderTrajectoryCount(), 0u);
    EXPECT_EQ(pool->FreeCount("Main/Arrow"), 1u);
}

TEST_F(Manager, ASelectedBannerFadesTheOtherBannersOfItsSideOnly) {
    BattleSceneUIManager& ui = MakeManager();
    auto a = AddTroop("a", 0), b = AddTroop("b", 0), enemy = AddTroop("e", 1);
    // Reads the alpha a banner is heading for, not the one currently drawn, so the result can be
    // checked right after Tick without waiting for a fade.
    const auto alpha = [](const std::shared_ptr<Troops::TroopData>& t) {
        return dynamic_cast<FakeTroopView*>(t->view)->Banner()->TargetAlpha();
    };
    // Troop a is on side 0 and so is b. Only b fades, because a is the selected one and the enemy
    // belongs to side 1.
    dynamic_cast<FakeTroopView*>(a->view)->Banner()->IsSelected = true;
    ui.Tick();
    EXPECT_FLOAT_EQ(alpha(a), 1.0f);
    EXPECT_FLOAT_EQ(alpha(b), TroopBanner::FadeAlphaValue);
    EXPECT_FLOAT_EQ(alpha(enemy), 1.0f);
    auto late = AddTroop("late", 0);  // added while a banner is selected: faded on the next tick
    ui.Tick();
    EXPECT_FLOAT_EQ(alpha(late), TroopBanner::FadeAlphaValue);
    dynamic_cast<FakeTroopView*>(a->view)->Banner()->IsSelected = false;
    ui.Tick();
    for (const auto& t : {a, b, enemy, late}) EXPECT_FLOAT_EQ(alpha(t), 1.0f) << t->code;
}

TEST_F(Manager, TheTutorialsSpawnPointIsReadOnceForItsOwnCard) {
    BattleSceneUIManager& ui = MakeManager();
    // A non-zero starting value makes it visible that a failed lookup also resets the output to
    // zero.
    Mathf::Vector3 at{7, 7, 7};
    EXPECT_FALSE(ui.TryGetTutorialSpawnSquadTargetPosition("knight", at));
    EXPECT_EQ(at, Mathf::Vector3{});
    ui.SetTutorialSpawnSquadTargetPosition("archer", {1, 0, 1});
    ui.SetTutorialSpawnSquadTargetPosition("knight", {3, 0, 5});  // replaces the archer's
    // Only one point is held, so setting the knight's has discarded the archer's. Lookups with the
    // wrong card, including one differing only in case, do not use the point up; the first match
    // does, and the same request then fails.
    EXPECT_FALSE(ui.TryGetTutorialSpawnSquadTargetPosition("archer", at));
    EXPECT_FALSE(ui.TryGetTutorialSpawnSquadTargetPosition("Knight", at));
    ASSERT_TRUE(ui.TryGetTutorialSpawnSquadTargetPosition("knight", at));
    EXPECT_EQ(at, (Mathf::Vector3{3, 0, 5}));
    EXPECT_FALSE(ui.TryGetTutorialSpawnSquadTargetPosition("knight", at));
}

TEST_F(Manager, TutorialRingsShowByKeyAndShrinkOutTogether) {
    // The radius ring is looked up by a key ending in the card's name, so this set has one for the
    // knight and none for the archer.
    for (const char* key : {"TutorialPoint", "TutorialRadius_knight"}) {
        templates.Add(key, Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject& root) {
            root.AddComponent<TutorialSceneHighlightEffect>()._radius = 2;
        }, false);
        loader->tutorial.push_back(templates.Get(key));
    }
    // Rings appear only in a tutorial game; the next test leaves the type alone and gets none.
    game.type = GameType::Tutorial;
    BattleSceneUIManager& ui = MakeManager();
    ui.HighlightTutorialSquadViewRadius({2, 0, 3}, "knight");
    ui.HighlightTutorialSquadViewRadius({2, 0, 3}, "archer");  // no ring for this card
    ui.HighlightTutorialFlag({0, 0, 0});                        // the flag's key is empty
    ui.HighlightTutorialTargetPoint({5, 0, 5});
    // Four requests give two rings, because the archer has no template and the flag has no key.
    ASSERT_EQ(ui.TutorialEffectCount(), 2u);
    std::vector<TutorialSceneHighlightEffect*> rings;
    // The rings are found by searching the world for active objects carrying the component. Their
    // order there is not part of the contract, so the positions below are looked for anywhere in
    // the list.
    for (Engine::GameObject* o : world.Objects())
        if (auto* ring = o->GetComponent<TutorialSceneHighlightEffect>(); ring != nullptr && o->activeInHierarchy()) rings.push_back(ring);
    ASSERT_EQ(rings.size(), 2u);
    std::vector<Mathf::Vector3> places;
    for (TutorialSceneHighlightEffect* ring : rings) places.push_back(ring->transform().position());
    EXPECT_NE(std::find(places.begin(), places.end(), Mathf::Vector3{2, 0, 3}), places.end());
    EXPECT_NE(std::find(places.begin(), places.end(), Mathf::Vector3{5, 0, 5}), places.end());
    ui.HideTutorialEffects();
    EXPECT_EQ(ui.TutorialEffectCount(), 0u);
    // These rings are destroyed instead of going back to the pool, and already within the hide
    // call, since no frame has run in between.
    for (TutorialSceneHighlightEffect* ring : rings) EXPECT_TRUE(ring->gameObject().IsDestroyed());
}

TEST_F(Manager, OutsideTheTutorialNoRingsAreShown) {
    templates.Add("TutorialPoint", Halvrek::UI::TemplateSource::Downloadable,
                  [](Engine::GameObject& root) { root.AddComponent<TutorialSceneHighlightEffect>(); }, false);
    // The template is available, so the missing ring can be due only to the type of game.
    loader->tutorial.push_back(templates.Get("TutorialPoint"));
    BattleSceneUIManager& ui = MakeManager();
    ui.HighlightTutorialTargetPoint({5, 0, 5});
    EXPECT_EQ(ui.TutorialEffectCount(), 0u);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
