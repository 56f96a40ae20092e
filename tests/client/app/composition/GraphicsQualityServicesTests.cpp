// The graphics quality director as the application composes it: a slow battle, measured by the real
// frame-rate counter, lowers the level once; a player's own choice gives the compensation up in the
// model; the user info follows the level.
#include <gtest/gtest.h>

#include "client/battle/hud/FPSCounter.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/services/MetaModelHolder.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "meta/model/MetaModel.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

using GraphicsQualityServicesTest = Testing::SignedInApplicationTest;
using Level = GraphicsQualityLevel;

// The built-in settings: first start at Medium, battles watched after 10 s for windows of 20 s, and an
// average of 15..24 frames lowers to Low, below 15 to Lowest.
TEST_F(GraphicsQualityServicesTest, ASlowBattleLowersTheLevelOnceThroughTheFrameCounter) {
    ASSERT_TRUE(LoadModel());  // the battle signals reach the meta services too
    auto quality = App().Resolve<GraphicsQualityDirector>();
    auto counter = App().Resolve<Battle::Statistics::FPSCounter>();
    auto user = App().Resolve<Integrations::Analytics::UserInfoDirector>();
    ASSERT_EQ(quality->CurrentLevel(), Level::Medium);
    EXPECT_EQ(user->Info().DeviceInfo.GraphicQuality, static_cast<int32_t>(Level::Medium));
    ASSERT_FALSE(counter->IsTrackingLowPerformance());

    App().Hub()->Fire(StartBattleSignal{});
    ASSERT_TRUE(counter->IsTrackingLowPerformance());
    std::vector<std::pair<Level, Level>> changes;
    auto remove = quality->AddQualityChangedInBattle([&](Level old, Level next) { changes.emplace_back(old, next); });
    // 10 frames a second: the first window after the skipped start is too slow.
    for (int i = 0; i < 100 + 200 + 2 && changes.empty(); ++i) counter->Measure(0.1f);
    EXPECT_EQ(changes, (std::vector<std::pair<Level, Level>>{{Level::Medium, Level::Lowest}}));
    EXPECT_EQ(quality->CurrentLevel(), Level::Lowest);
    EXPECT_FALSE(counter->IsTrackingLowPerformance()) << "the watch stops with the lowering";
    EXPECT_EQ(user->Info().DeviceInfo.GraphicQuality, static_cast<int32_t>(Level::Lowest));
    EXPECT_EQ(client->PrefsStore().GetInt(GraphicsQualityDirector::LevelKey, -1), static_cast<int32_t>(Level::Lowest));
    App().Hub()->Fire(FinishBattleSignal{});

    // Once a level is set no battle is watched again.
    quality->SetLevel(Level::Medium);
    App().Hub()->Fire(StartBattleSignal{});
    EXPECT_FALSE(counter->IsTrackingLowPerformance());
    App().Hub()->Fire(FinishBattleSignal{});
    remove();
}

TEST_F(GraphicsQualityServicesTest, ABattleEndStopsTheWatch) {
    ASSERT_TRUE(LoadModel());
    auto counter = App().Resolve<Battle::Statistics::FPSCounter>();
    App().Hub()->Fire(StartBattleSignal{});
    ASSERT_TRUE(counter->IsTrackingLowPerformance());
    App().Hub()->Fire(FinishBattleSignal{});
    EXPECT_FALSE(counter->IsTrackingLowPerformance());
}

TEST_F(GraphicsQualityServicesTest, APlayersChoiceBeforeAnyLoweringGivesTheCompensationUp) {
    ASSERT_TRUE(LoadModel());
    auto quality = App().Resolve<GraphicsQualityDirector>();
    auto user = App().Resolve<Integrations::Analytics::UserInfoDirector>();
    auto models = App().Resolve<IMetaModelHolder>();
    ASSERT_FALSE(quality->NeedShowCompensationChangingGraphics());
    quality->SetLevelFromOptions(Level::Low);
    EXPECT_TRUE(SentOne("ClaimedCompensationChangingGraphicsRewardCommand"));
    ASSERT_NE(models->CurrentMetaModel(), nullptr);
    EXPECT_TRUE(models->CurrentMetaModel()->gameStatistics->CompensationChangingGraphicsReceived);
    EXPECT_FALSE(quality->NeedShowCompensationChangingGraphics()) << "the options screen offers no gems for it";
    EXPECT_EQ(user->Info().DeviceInfo.GraphicQuality, static_cast<int32_t>(Level::Low));
}

} // namespace
} // namespace Halvrek::Client
