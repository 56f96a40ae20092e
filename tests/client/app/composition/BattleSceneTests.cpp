// The battle scene's scope over the real application scope: built from the application's bindings and the
// settings provider's assets, ticked by the frame loop, and let go when the scene is unloaded.
#include <gtest/gtest.h>

#include "client/battle/input/TouchControl.h"
#include "client/battle/scene/BattleClientReadyTracker.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/battlefield/scene/GroundDirector.h"
#include "tests/client/app/composition/BattleScopeFixture.h"

namespace Halvrek::Client::Testing {
namespace {

using BattleSceneTest = SettingsLoadedApplicationTest;

TEST_F(BattleSceneTest, TheBattleScopeStartsOverTheApplicationAndEndsWithItsScene) {
    ASSERT_EQ(client->LoadBattleScene(), std::vector<std::string>{});
    ASSERT_EQ(client->LoadedScene(), ClientComposition::Scene::Battle);
    DI::DiContainer& battle = *client->SceneScope();
    EXPECT_EQ(battle.Parent(), &App());
    // The eager services exist after the start: resolving them makes nothing new.
    const size_t made = battle.CreatedCount();
    std::weak_ptr<Battle::Screens::BattleConductorUI> conductor = battle.Resolve<Battle::Screens::BattleConductorUI>();
    std::weak_ptr<Battle::TouchControl> touch = battle.Resolve<Battle::TouchControl>();
    std::weak_ptr<Battle::BattleClientReadyTracker> tracker = battle.Resolve<Battle::BattleClientReadyTracker>();
    (void)battle.Resolve<Battle::GroundDirector>();
    EXPECT_EQ(battle.CreatedCount(), made);
    // The battle's signals live in its scope; an application signal reaches its tracker.
    EXPECT_TRUE(battle.Hub()->IsDeclared<Battle::PlayerDeckWarmedSignal>());
    EXPECT_FALSE(App().Hub()->IsDeclared<Battle::PlayerDeckWarmedSignal>());
    App().Hub()->Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(tracker.lock()->IsReady(2));

    // A frame runs its services; with no battle running the manager leaves the time scale alone.
    std::weak_ptr<Battle::BattleManager> manager = battle.Resolve<Battle::BattleManager>();
    Frame();
    EXPECT_EQ(loop.TimeScale(), 1.0f);

    client->UnloadScene();
    Frame();
    EXPECT_EQ(client->LoadedScene(), ClientComposition::Scene::None);
    EXPECT_TRUE(conductor.expired());
    EXPECT_TRUE(touch.expired());
    EXPECT_TRUE(tracker.expired());
    EXPECT_TRUE(manager.expired());
    EXPECT_NO_THROW(App().Hub()->Fire(BattleSceneLoadedSignal{}));  // reaches no battle service
}

}  // namespace
}  // namespace Halvrek::Client::Testing
