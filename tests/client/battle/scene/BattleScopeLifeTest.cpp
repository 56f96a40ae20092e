// The battle scope's life: what its start makes, what a frame runs, and what its end lets go.
#include <gtest/gtest.h>

#include "BattleScopeKit.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/assets/BattlePool.h"
#include "client/battle/input/TouchControl.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "client/battlefield/animals/AnimalFactory.h"
#include "client/battlefield/animals/BattleAnimalDirector.h"
#include "client/battlefield/effects/VisualEffectProvider.h"
#include "client/battlefield/scene/GroundDirector.h"
#include "client/battlefield/ui/TroopIndicators.h"
#include "client/battlefield/views/EntityViewUpdater.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Follows one battle scope from start to end, each test on a fresh rig. The tests start the scope
// and, where frames matter, the session too, run a few frames and look at the results: counts of
// created services, signals, views in the world, and weak pointers after the end. The session has
// to be started by the test, since the simulation's frames and the armies' views are only checked
// once it runs.
TEST(BattleInstallerTest, TheEagerServicesExistRightAfterTheStartAndTheLazyOnesWaitForUse) {
    BattleScopeRig rig;
    ASSERT_TRUE(rig.StartBattle().empty());
    DI::DiContainer& b = *rig.battle;
    // Made by the start: the conductor opened the countdown, the entry confirmed the loaded scene.
    EXPECT_EQ(rig.layer.opened, (std::vector<std::string>{"CountdownBattlePanelMediatorUI"}));
    // Exactly one confirmation, though no frame has run yet: the start alone brings it about.
    EXPECT_EQ(rig.game.confirmed, 1);
    // Resolving a service made at the start makes nothing new; a first use does.
    const size_t made = b.CreatedCount();
    (void)b.Resolve<Screens::BattleConductorUI>();
    (void)b.Resolve<TouchControl>();
    (void)b.Resolve<Effects::VisualEffectProvider>();
    (void)b.Resolve<BattlePool>();
    (void)b.Resolve<BattleClientReadyTracker>();
    (void)b.Resolve<AnimalFactory>();
    (void)b.Resolve<BattleAnimalDirector>();
    (void)b.Resolve<TroopIndicatorDirector>();
    (void)b.Resolve<GroundDirector>();
    // The count is the same as before the nine resolves, so each of them gave an object the start
    // had already made.
    EXPECT_EQ(b.CreatedCount(), made);
    (void)b.Resolve<BattleRewardManager>();
    // One more, and only one: the reward manager is made by its first resolve and needs nothing
    // else new.
    EXPECT_EQ(b.CreatedCount(), made + 1);
    // The conductor's countdown is its open panel.
    EXPECT_NE(b.Resolve<Screens::BattleConductorUI>()->GetActivePanel<Screens::CountdownBattlePanelMediatorUI>(), nullptr);
}

// Checks which hub knows the battle's signals, that a scene-loaded signal makes the tracker ready,
// and that ending the scope puts the loop's speed back.
TEST(BattleInstallerTest, TheBattleScopeStartsWithItsEagerTrackerAndEndsWithTheTimeScaleAtOne) {
    BattleScopeRig rig;
    ASSERT_TRUE(rig.StartBattle().empty());
    DI::DiContainer& battle = *rig.battle;
    Signals::SignalHub& hub = *battle.Hub();
    EXPECT_TRUE(hub.IsDeclared<PlayerDeckWarmedSignal>());
    EXPECT_TRUE(hub.IsDeclared<OnBuildingDestroyedSignal>());
    // The battle's signals are declared on the battle's own hub and do not leak up to the
    // application's.
    EXPECT_FALSE(rig.app.Hub()->IsDeclared<PlayerDeckWarmedSignal>());
    hub.Fire(BattleSceneLoadedSignal{});  // an application signal reaches the battle's tracker
    auto tracker = battle.Resolve<BattleClientReadyTracker>();
    EXPECT_TRUE(tracker->IsReady(2));
    // Moved away from 1 first, as otherwise the last check would hold without any reset.
    rig.rig.loop.SetTimeScale(3);
    // Only ends the scope. The container object is still owned by the rig, so the reference stays
    // good until the rig goes.
    battle.End();
    rig.rig.Frame();
    EXPECT_EQ(rig.rig.loop.TimeScale(), 1.0f);  // the battle manager's disposal
}

// The simulation leads and the manager follows: a speed set on the manager alone is overwritten by
// the simulation's, and the change is announced once.
TEST(BattleInstallerTest, AFrameTicksTheSimulationAndTheBattleManagerFollowsItsSpeed) {
    BattleScopeRig rig;
    ASSERT_TRUE(rig.StartBattle().empty());
    ASSERT_TRUE(rig.session.Start());
    auto manager = rig.battle->Resolve<BattleManager>();
    std::vector<int32_t> speeds;
    // The subscription is kept in a variable so that it lasts through the frames below.
    auto subscription = rig.battle->Hub()->Subscribe<UpdateBattleSpeedSignal>(
        [&](const UpdateBattleSpeedSignal& s) { speeds.push_back(static_cast<int32_t>(s.BattleSpeed)); });
    manager->BattleSpeed = Systems::BattleSpeed::X3;  // not the simulation's: the next tick follows it back
    // Each of the three frames is one simulation tick long.
    rig.rig.Frames(3, BattleSimulationUpdater::DefaultTickSeconds);
    EXPECT_EQ(manager->BattleSpeed, Systems::BattleSpeed::Normal);
    // Three frames but one entry: the first change takes X3 back to Normal, whose number is 1, and
    // after that the speeds agree, so nothing more is fired.
    EXPECT_EQ(speeds, (std::vector<int32_t>{1}));
    ASSERT_NE(rig.session.RunningSession(), nullptr);
    EXPECT_GT(rig.session.RunningSession()->VerifiedFrame().Number(), 0);
}

// The probe on each view notes the container that injected it, which shows whether the views were
// made in the battle's scope or in its parent's.
TEST(BattleInstallerTest, EntityViewsComeOutOfTheBattlesTemplatesFactory) {
    BattleScopeRig rig;
    ASSERT_TRUE(rig.StartBattle().empty());
    ASSERT_TRUE(rig.session.Start());
    rig.rig.Frames(3, BattleSimulationUpdater::DefaultTickSeconds);
    auto views = rig.battle->Resolve<EntityViewUpdater>();
    // Stops the test when there are no views, as the count at the end would otherwise match at 0
    // and prove nothing.
    ASSERT_GT(views->ViewCount(), 0u);  // the armies' views, from the downloaded "Views/Army"
    int probes = 0;
    // Only objects with both a probe and an entity view count, so probes on other templates are
    // left out.
    for (Engine::GameObject* object : rig.rig.world.Objects())
        if (auto* probe = object->GetComponent<ScopeProbe>(); probe && object->GetComponent<SimEntityView>()) {
            // "Battle" is the name StartBattle gives the scope; a view injected by the parent
            // would note "ProjectContext".
            EXPECT_EQ(probe->scope, "Battle");
            ++probes;
        }
    // Equal counts mean that no view lacks its probe.
    EXPECT_EQ(static_cast<size_t>(probes), views->ViewCount());
}

// Takes proof that things exist before the end, then looks for the same things after it.
TEST(BattleInstallerTest, EndingTheScopeDisposesItsServicesReleasesTheScenesAssetsAndEndsItsSubscriptions) {
    BattleScopeRig rig;
    ASSERT_TRUE(rig.StartBattle().empty());
    // Weak pointers, because a shared one held by the test would itself keep the service alive and
    // the checks below could not hold.
    std::weak_ptr<BattleManager> manager = rig.battle->Resolve<BattleManager>();
    std::weak_ptr<Screens::BattleConductorUI> conductor = rig.battle->Resolve<Screens::BattleConductorUI>();
    std::weak_ptr<BattleClientReadyTracker> tracker = rig.battle->Resolve<BattleClientReadyTracker>();
    std::weak_ptr<TouchControl> touch = rig.battle->Resolve<TouchControl>();
    ASSERT_NE(rig.rig.world.Find("Battle"), nullptr);
    // The countdown's template was downloaded for the scene.
    EXPECT_FALSE(rig.assets.LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).empty());
    // The scope is ended first and its container dropped after, which lets go of the container's
    // own references. A frame then runs before the checks.
    rig.battle->End();
    rig.battle.reset();
    rig.rig.Frame();
    EXPECT_TRUE(manager.expired());
    EXPECT_TRUE(conductor.expired());
    EXPECT_TRUE(tracker.expired());
    EXPECT_TRUE(touch.expired());
    EXPECT_EQ(rig.rig.world.Find("Battle"), nullptr);
    // The same question as before the end, where the list was not empty, so it is the end that
    // released the assets.
    EXPECT_TRUE(rig.assets.LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).empty());
    // The application's signal now reaches no battle service.
    EXPECT_NO_THROW(rig.app.Hub()->Fire(BattleSceneLoadedSignal{}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
