// The battle statistics' services in the application scope, over the real game director, user info,
// graphics quality, command executor and device facts.
#include <gtest/gtest.h>

#include <typeindex>
#include <utility>
#include <vector>

#include "client/connection/MetaModelDirector.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/room/GameDirector.h"
#include "client/app/composition/StatisticsAdapter.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "platform/engine/World.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

using StatisticsServicesTest = Testing::SignedInApplicationTest;
using Battle::Statistics::IStatisticsServices;

TEST_F(StatisticsServicesTest, TheStatisticsServicesResolveToTheirRealClassOnce) {
    auto& app = App();
    Testing::ExpectRealAndSingle({Testing::Resolution("IStatisticsServices", [&] { return app.Resolve<IStatisticsServices>(); },
                                                      typeid(ApplicationStatisticsServices))});
}

// The outcomes count in the persisted user statistics: each adds a battle and its own kind.
TEST_F(StatisticsServicesTest, OutcomesCountInTheUserStatistics) {
    auto stats = App().Resolve<IStatisticsServices>();
    auto user = App().Resolve<Integrations::Analytics::UserInfoDirector>();
    const auto before = user->Info().Statistics;
    stats->AddWinBattle();
    stats->AddLoseBattle();
    stats->AddDrawBattle();
    const auto after = user->Info().Statistics;
    EXPECT_EQ(stats->BattlesCount(), before.BattleCount + 3);
    EXPECT_EQ(after.BattleWinCount, before.BattleWinCount + 1);
    EXPECT_EQ(after.BattleLoseCount, before.BattleLoseCount + 1);
    EXPECT_EQ(after.BattleDrawCount, before.BattleDrawCount + 1);
}

// The battle's facts are the game director's; clearing the request id leaves the empty id.
TEST_F(StatisticsServicesTest, BattleFactsComeFromTheGameDirector) {
    auto stats = App().Resolve<IStatisticsServices>();
    auto game = App().Resolve<GameDirector>();
    game->BattleRequestGuid = *Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    game->CurrentBattleMode = Systems::BattleMode::WinPoints;
    game->CurrentBotStrength = 3;
    game->CurrentBattleLocationCode = "meadow";
    EXPECT_EQ(stats->BattleRequestId(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(stats->CurrentBattleMode(), 1);
    EXPECT_EQ(stats->CurrentBattleModeName(), "WinPoints");
    EXPECT_EQ(stats->CurrentBotStrength(), 3);
    EXPECT_EQ(stats->CurrentBattleLocationCode(), "meadow");
    EXPECT_EQ(stats->Tutorial(), std::nullopt);
    stats->ClearBattleRequestGuid();
    EXPECT_EQ(stats->BattleRequestId(), Guid::Empty().ToString());
}

// An automatic lowering during a battle reaches the handler with the old and new levels, and not a
// removed one; the graphics quality read afterwards is the new level.
TEST_F(StatisticsServicesTest, AnInBattleQualityLoweringReachesTheHandlerButNotARemovedOne) {
    auto stats = App().Resolve<IStatisticsServices>();
    auto quality = App().Resolve<GraphicsQualityDirector>();
    const int32_t before = stats->GraphicQuality();
    ASSERT_NE(before, static_cast<int32_t>(GraphicsQualityLevel::Lowest));
    std::vector<std::pair<int32_t, int32_t>> heard, removedHeard;
    auto remove = stats->AddQualityChangedInBattle([&](int32_t old, int32_t next) { heard.emplace_back(old, next); });
    stats->AddQualityChangedInBattle([&](int32_t old, int32_t next) { removedHeard.emplace_back(old, next); })();
    quality->OnLowPerformanceDetected(1.0);
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{{before, stats->GraphicQuality()}}));
    EXPECT_NE(stats->GraphicQuality(), before);
    EXPECT_TRUE(removedHeard.empty());
    remove();
}

// No battery level is known on this machine: the device's unknown value; a reported one is passed on.
TEST_F(StatisticsServicesTest, TheBatteryLevelIsTheDevicesReport) {
    auto stats = App().Resolve<IStatisticsServices>();
    EXPECT_FLOAT_EQ(stats->BatteryLevel(), -1.0f);
    App().Resolve<Engine::World>()->device.batteryLevel = 0.25f;
    EXPECT_FLOAT_EQ(stats->BatteryLevel(), 0.25f);
}

// The battle's end goes through its meta signal into a command of the executor.
TEST_F(StatisticsServicesTest, TheBattleEndMetaSignalBecomesACommand) {
    auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    auto executor = App().Resolve<Meta::SignalCommandsExecutioner>();
    auto count = [&] {
        int n = 0;
        for (const auto& t : executor->TransactionList()) n += t->commandType.value_or("").ends_with("BattleEndCommand") ? 1 : 0;
        return n;
    };
    const int before = count();
    App().Resolve<IStatisticsServices>()->FireBattleEndMeta(0, 1);
    EXPECT_EQ(count(), before + 1);
}

}  // namespace
}  // namespace Halvrek::Client
