// The ad reward rules over the real ad commands: daily allowances, waiting times, the victory chest.
// (The grants that the model shows are in AdsRewardsGrantsTest.cpp.)
#include "platform/log/EngineLog.h"
#include "tests/client/integrations/ads/AdsRewardsRig.h"

namespace Halvrek::Testing {
namespace {

using namespace AdsRig;

// The body triggers nothing itself: the fixture's constructor installs the model after it
// initializes the director, and that installation fires the signal. The whole list is compared, so
// one more signal during set-up would fail here.
TEST_F(AdsRewardsDirectorTest, EveryModelInstallationResetsThePassedDays) {
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"CheckAdsRewardsMetaSignal"}));
    EXPECT_EQ(rig.fired[0].args, Args(rig.clock.now));
}

// Limits(3, 2, 0) gives 3 rewards of 2 views, so 6 views use up the day, and the average time of 0
// leaves no wait between them. warPass.tokens stays 0 throughout, so a full pool cannot close the
// type early.
TEST_F(AdsRewardsDirectorTest, AfterTheDaysViewsTheTypeWaitsForMidnightAndOpensTheNextDay) {
    const auto type = AdsRewardType::TokenPool;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(director.CanShowAds(type)) << i;
        Watch(type);
    }
    EXPECT_EQ(director.CountClaimToday(type), 3);
    EXPECT_FALSE(director.CanShowAds(type));
    EXPECT_EQ(director.GetRemainingTimeToAccessAds(type), TimeSpan::FromHours(12));  // 12:00 to midnight
    // The counter restarts to show the refused attempt alone. Watch still expects a completed
    // task, so a closed type ends the flow without a show and without an exception.
    provider.shows = 0;
    Watch(type);
    EXPECT_EQ(provider.shows, 0);

    // This is 00:01 of the next day. Only CanShowAds runs between the clock change and the read of
    // the counter, so the query itself brings the daily reset.
    rig.clock.now = rig.clock.now.Date().AddDays(1).AddMinutes(1);
    EXPECT_TRUE(director.CanShowAds(type));
    EXPECT_EQ(Model().TokenPool->CountTodayShowAds, 0);
}

TEST_F(AdsRewardsDirectorTest, AnotherWeekdayIsAnotherDayEvenWithinTwentyFourHours) {
    struct Case {
        double lastHoursBeforeNow;
        int32_t nowHour;
        bool reset;
    };
    // The calendar date decides, not the hours passed. In the first row now is 00:01 and the last
    // view 3 minutes earlier, at 23:58, so the count is reset. In the third, 22.5 h before 23:00
    // is 00:30 of the same date, so it is kept. The negative value puts the last view at 12:30,
    // ahead of now, and resets nothing.
    const Case cases[] = {{0.05, 0, true}, {1, 13, false}, {22.5, 23, false}, {24, 12, true}, {-0.5, 12, false}};
    for (const auto& c : cases) {
        const DateTime now = DateTime(2026, 12, 28, c.nowHour, 0, 0, Wire::DateTimeKind::Utc).AddMinutes(c.nowHour == 0 ? 1 : 0);
        rig.clock.now = now;
        DailyState(AdsRewardType::TokenPool, 2, now.AddHours(-c.lastHoursBeforeNow));
        // Set-up has already fired this signal; emptying the list makes the count below cover one
        // CanShowAds call.
        rig.fired.clear();
        (void)director.CanShowAds(AdsRewardType::TokenPool);
        EXPECT_EQ(FiredCount("CheckAdsRewardsMetaSignal"), c.reset ? 1u : 0u) << c.lastHoursBeforeNow << "h before " << c.nowHour;
        EXPECT_EQ(Model().TokenPool->CountTodayShowAds, c.reset ? 0 : 2) << c.lastHoursBeforeNow << "h before " << c.nowHour;
    }
}

// With 2 views per reward the second and fourth view would each complete a block, but an allowance
// of 0 rewards keeps the callback from running. The same 0 lifts the cap on views, so the counter
// reaches 5 while the claims stay at 0.
TEST_F(AdsRewardsDirectorTest, NoRewardsPerDayMeansNoCapAndNoReward) {
    Ads().TokenPoolSettings = Limits(0, 2, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(director.RewardsWillBeClaimed(AdsRewardType::TokenPool));
        ASSERT_TRUE(director.CanShowAds(AdsRewardType::TokenPool)) << i;
        EXPECT_FALSE(Watch(AdsRewardType::TokenPool));
    }
    EXPECT_EQ(Model().TokenPool->CountTodayShowAds, 5);
    EXPECT_EQ(director.CountClaimToday(AdsRewardType::TokenPool), 0);
    EXPECT_EQ(FiredCount("RefreshCountTokensForAdsMetaSignal"), 0u);
}

TEST_F(AdsRewardsDirectorTest, TheWaitSpreadsTheViewsLeftOverTheRestOfTheDay) {
    // Five views a day, 900 s apart on average; an hour to midnight; the last view ten minutes ago.
    Ads().TokenPoolSettings = Limits(5, 1, 900);
    const DateTime now(2026, 12, 28, 23, 0, 0, Wire::DateTimeKind::Utc);
    const DateTime last = now.AddMinutes(-10);
    struct Case {
        int32_t views;
        TimeSpan wait;
    };
    // The wait runs from the last view at 22:50. First row: 60 min / 4 views = 900 s, not above
    // 900 s, so the next view is due 70 min / 4 = 17 min 30 s after 22:50, at 23:07:30, which
    // leaves 7 min 30 s at 23:00.
    const Case cases[] = {
        {1, TimeSpan::FromSeconds(7 * 60 + 30)},  // 4 left: 900 s even spacing is not above Avg: 70 min / 4 after the last
        {2, TimeSpan::FromMinutes(5)},            // 3 left: 20 min even spacing, so Avg after the last
        {4, TimeSpan::FromMinutes(5)},            // 1 left: an hour of even spacing is above Avg
        {5, TimeSpan::FromHours(1)},              // all used: until midnight
        {0, TimeSpan::Zero},                      // the first view of a day never waits
    };
    rig.clock.now = now;
    for (const auto& c : cases) {
        DailyState(AdsRewardType::TokenPool, c.views, last);
        EXPECT_EQ(director.GetRemainingTimeToAccessAds(AdsRewardType::TokenPool), c.wait) << c.views;
        EXPECT_EQ(director.CanShowAds(AdsRewardType::TokenPool), c.wait == TimeSpan::Zero) << c.views;
    }
    // With 4 views left, the next was due 120 min / 4 = 30 min after 22:00. A due time that has
    // passed gives Zero, not a negative span.
    DailyState(AdsRewardType::TokenPool, 1, now.AddMinutes(-60));  // waited long enough
    EXPECT_EQ(director.GetRemainingTimeToAccessAds(AdsRewardType::TokenPool), TimeSpan::Zero);
}

TEST_F(AdsRewardsDirectorTest, EachPurposeIsClaimableOnlyWhenItsRewardCanBeUsed) {
    struct Case {
        AdsRewardType type;
        int32_t poolTokens, autoTokens;
        bool canShow;
    };
    // The token pool is open below warPass.max, which is 5, and auto-battle at 0 tokens. Daily
    // deals, daily quests and the shop product get a full pool and a token in hand to show that
    // neither number closes them.
    const Case cases[] = {
        {AdsRewardType::TokenPool, 4, 0, true},   {AdsRewardType::TokenPool, 5, 0, false},
        {AdsRewardType::AutoBattle, 5, 0, true},  {AdsRewardType::AutoBattle, 0, 1, false},
        {AdsRewardType::DailyDeals, 5, 1, true},  {AdsRewardType::DailyQuests, 5, 1, true},
        {AdsRewardType::ShopProduct, 5, 1, true}, {AdsRewardType::VictoryChest, 0, 0, false},  // no chest
    };
    for (const auto& c : cases) {
        warPass.tokens = c.poolTokens;
        autoBattle.tokens = c.autoTokens;
        EXPECT_EQ(director.CanShowAds(c.type), c.canShow) << AdsRewardTypeName(c.type) << " " << c.poolTokens << "/" << c.autoTokens;
    }
}

TEST_F(AdsRewardsDirectorTest, AFailedShowGrantsNothingAndCountsNothing) {
    Ads().DailyQuestsSettings = Limits(1, 1, 0);
    provider.success = false;
    rig.fired.clear();
    bool claimed = false;
    auto task = director.ClaimAdsReward(AdsRewardType::DailyQuests, [&] { claimed = true; });
    // A failed ad is an ordinary outcome: the task completes instead of faulting. The single show
    // proves that the type was open and the provider was reached, so the missing grant comes from
    // the failure.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(provider.shows, 1);
    EXPECT_FALSE(claimed);
    EXPECT_TRUE(quests.calls.empty());
    EXPECT_TRUE(rig.fired.empty());
    EXPECT_TRUE(watched->empty());
    EXPECT_EQ(Model().DailyQuests->CountTodayShowAds, 0);
}

// A draw wins an entry when it is not above its DropPercentage: 10 wins gold_big, 11 falls through
// to gold_small. Each round leaves its chest active, and the next creation replaces it without a
// destroy signal.
TEST_F(AdsRewardsDirectorTest, TheChestDrawFavoursTheRarestEntryThatWins) {
    struct Case {
        std::deque<int32_t> draws;
        std::string code;
    };
    // Sorted: gold_big (10 %) is tried first, gold_small (100 %) is the fall-back.
    const Case cases[] = {{{11}, "gold_small"}, {{99}, "gold_small"}, {{10}, "gold_big"}, {{0}, "gold_big"}};
    for (const auto& c : cases) {
        rig.scriptedDraws = c.draws;
        rig.draws.clear();
        rig.fired.clear();
        director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);
        ASSERT_EQ(rig.Names(), std::vector<std::string>{"CreateNewVictoryChestMetaSignal"});
        EXPECT_EQ(rig.fired[0].args, Args(rig.clock.now, c.code));
        EXPECT_EQ(rig.draws, (std::vector<std::pair<int32_t, int32_t>>{{0, 100}}));  // one draw: 0 to 99
        ASSERT_TRUE(director.GetActiveConstReward(AdsRewardType::VictoryChest));
        EXPECT_EQ(director.GetActiveConstReward(AdsRewardType::VictoryChest)->Code, c.code);
    }
    // A single entry wins without a draw; other purposes take no part; an empty pool gives nothing.
    Ads().VictoryChestConstSettings->erase(Ads().VictoryChestConstSettings->begin());
    // The erased first entry was gold_small, so gold_big is alone and wins in spite of its 10 %.
    rig.draws.clear();
    director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);
    EXPECT_TRUE(rig.draws.empty());
    EXPECT_EQ(director.GetActiveConstReward(AdsRewardType::VictoryChest)->Code, "gold_big");
    rig.fired.clear();
    director.CreateNewRandomConstReward(AdsRewardType::TokenPool);
    Ads().VictoryChestConstSettings->clear();
    director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);
    EXPECT_TRUE(rig.fired.empty());
}

// An active chest finds its settings entry by the reward's code. Draw 50 makes it gold_small; once
// that entry carries gold_other, the chest has no entry left, and the views needed are the plain 2
// of VictoryChestSettings.
TEST_F(AdsRewardsDirectorTest, AChestWhoseRewardLeftThePoolCountsAsRunOut) {
    rig.scriptedDraws = {50};
    director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);
    (*Ads().VictoryChestConstSettings)[0]->Reward = BaseReward(RewardType::Gold, "gold_other", 1);
    EXPECT_LE(director.GetRemainingTimeToSelfDestroy(AdsRewardType::VictoryChest), TimeSpan::Zero);
    EXPECT_FALSE(director.CanShowAds(AdsRewardType::VictoryChest));
    EXPECT_EQ(director.CountMaxViewedAdsRelativelyRewards(AdsRewardType::VictoryChest), 2);
}

// Daily deals keeps its state and loses its settings, the token pool the other way round, which
// gives the first two texts below. The capture opens first so that it holds the lines of all the
// calls.
TEST_F(AdsRewardsDirectorTest, MissingStatesAndSettingsAnswerNoWithALogLine) {
    Log::ScopedLogCapture logs;
    Ads().DailyDealsSettings = nullptr;
    Model().TokenPool = nullptr;
    EXPECT_FALSE(director.CanShowAds(AdsRewardType::DailyDeals));
    EXPECT_FALSE(director.CanShowAds(AdsRewardType::TokenPool));
    EXPECT_FALSE(director.RewardsWillBeClaimed(AdsRewardType::TokenPool));
    EXPECT_EQ(director.GetRemainingTimeToAccessAds(AdsRewardType::TokenPool), TimeSpan::Zero);
    EXPECT_EQ(director.CountClaimToday(AdsRewardType::TokenPool), 0);
    const auto unknown = static_cast<AdsRewardType>(9);
    EXPECT_FALSE(director.CanShowAds(unknown));
    std::vector<std::string> texts;
    for (const auto& e : logs.Entries()) texts.push_back(e.text);
    const auto has = [&](const std::string& s) {
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.find(s) != std::string::npos; });
    };
    EXPECT_TRUE(has("Internal error. ModelIsNull=False or SettingsIsNull=True"));
    EXPECT_TRUE(has("Internal error. ModelIsNull=True or SettingsIsNull=False"));
    EXPECT_TRUE(has("Error inside model=False or settings=True"));
    EXPECT_TRUE(has("Model do not exist. Unsupported reward type"));
    EXPECT_TRUE(has("Settings do not exist. Unsupported reward type"));
    EXPECT_TRUE(has("Unsupported reward type"));
}

TEST_F(AdsRewardsDirectorTest, TheDiagnosticLineNamesEveryCounter) {
    struct Case {
        AdsRewardType type;
        std::string line;
    };
    // Draw 50 gives gold_small with a life of 600 s, the 0.00:10:00 of the chest's line. In the
    // token pool's line MaxView=6 is 3 rewards of 2 views, and 0.12:00:00 runs from noon to
    // midnight.
    rig.scriptedDraws = {50};
    director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);
    const Case cases[] = {
        {AdsRewardType::TokenPool,
         "Try show ads: CanShowAds=True; WillBeClaimed=False; Type=TokenPool; ClaimToday=0/3; RelativeShowAdsToday=0/2; "
         "RecoveryTime=0.00:00:00; IsConstReward=False; TimeToReset=0.12:00:00; MaxView=6; "},
        {AdsRewardType::VictoryChest,
         "Try show ads: CanShowAds=True; WillBeClaimed=False; Type=VictoryChest; ClaimToday=0/1; RelativeShowAdsToday=0/2; "
         "RecoveryTime=0.00:00:00; TimeToDestroy=0.00:10:00; IsConstReward=True; MaxView=2; "},
    };
    for (const auto& c : cases) {
        Log::ScopedLogCapture logs;
        director.LogAdsInfo(c.type);
        const auto entries = logs.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_NE(entries[0].text.find(c.line), std::string::npos) << entries[0].text;
    }
}

}  // namespace
}  // namespace Halvrek::Testing
