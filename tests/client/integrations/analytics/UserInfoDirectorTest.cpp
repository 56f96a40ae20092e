// The analytics profile: registration and sessions, battles and frame rates (the currencies in
// UserInfoDirectorCurrencyTest.cpp, products and the stored text in UserInfoDirectorStoredTest.cpp).
#include "tests/client/integrations/analytics/UserInfoDirectorRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Integrations::Analytics;
using Wire::DateTime;

TEST_F(UserInfoDirectorTest, TheFirstStartRegistersAndLaterStartsCountSessions) {
    {
        auto d = Start();
        EXPECT_TRUE(d->IsFirstSession());
        EXPECT_TRUE(d->IsFirstDay());
        EXPECT_FALSE(d->ClientVersionWasUpdated());
        EXPECT_EQ(d->Info().SessionsCount, 1);
        EXPECT_FALSE(d->Info().IsRetained);
        EXPECT_EQ(d->UserId(), "empty");
        EXPECT_EQ(d->Info().DeviceInfo.DeviceRAM, 3072);
        d->Tick();
        EXPECT_EQ(d->Info().FirstSessionLength, 12);
    }
    ASSERT_TRUE(store.values.count(UserInfoDirector::UserInfoKey));
    now = now.AddHours(25);
    auto d = Start("1.3.0");
    EXPECT_FALSE(d->IsFirstSession());
    EXPECT_FALSE(d->IsFirstDay());
    EXPECT_TRUE(d->Info().IsRetained);
    EXPECT_TRUE(d->ClientVersionWasUpdated());
    EXPECT_EQ(d->OldVersion(), "1.2.0");
    EXPECT_EQ(d->Info().SessionsCount, 2);
    EXPECT_EQ(d->Info().DaysInGame, 0);  // 10:00 on the 1st to midnight of the 2nd: not a whole day
    EXPECT_EQ(d->Info().LastSeenDate, (DateTime{2026, 12, 2, 0, 0, 0, Wire::DateTimeKind::Utc}));
    EXPECT_EQ(d->Info().FirstSessionLength, 12);  // kept from the first session
}

TEST_F(UserInfoDirectorTest, BattleOutcomesAndTheFirstBattle) {
    auto d = Start();
    d->AddLoseBattle();
    d->AddWinBattle();
    d->AddWinBattle();
    d->AddDrawBattle();
    auto s = d->Info().Statistics;
    EXPECT_EQ(s.WinFirstBattle, false);
    EXPECT_EQ(s.BattleWinStrikeCount, 2);  // a draw keeps the streak
    EXPECT_EQ(s.BattleCount, 4);
    d->AddLoseBattle();
    EXPECT_EQ(d->Info().Statistics.BattleWinStrikeCount, 0);
}

TEST_F(UserInfoDirectorTest, FrameRatesHalveTheWeightOfEarlierBattlesAndRestartEveryTenth) {
    auto d = Start();
    d->AddWinBattle();  // 1 battle: folding
    d->UpdateFPSInfo({60, 40, 70, 45.5, 30});  // stored 0: taken as they are
    d->UpdateFPSInfo({50, 30, 60, 40.5, 20});
    auto v = d->Info().DeviceInfo;
    EXPECT_EQ(v.AverageFPS, 55);
    EXPECT_EQ(v.AverageLowFPS, 35);
    EXPECT_DOUBLE_EQ(v.Percentile20FPS, 43);
    EXPECT_EQ(v.MinFPS, 30);  // 20 is not above the stored 30
    for (int i = 0; i < 9; ++i) d->AddWinBattle();  // 10 battles: the next call restarts
    d->UpdateFPSInfo({33, 22, 44, 11, 5});
    v = d->Info().DeviceInfo;
    EXPECT_EQ(v.AverageFPS, 33);
    EXPECT_EQ(v.MinFPS, 5);
    EXPECT_DOUBLE_EQ(v.Percentile20FPS, 11);
}

}  // namespace
}  // namespace Halvrek::Testing
