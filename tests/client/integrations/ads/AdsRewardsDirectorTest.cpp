// The ad reward rules over the real ad commands: daily allowances, waiting times, the victory chest.
#include "client/integrations/ads/AdsRewardsDirector.h"

#include "client/connection/ConnectionTypes.h"
#include "platform/log/EngineLog.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/services/CommandRoutes.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Integrations::Ads;
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
namespace AdsSettings = SharedLogic::Source::GameSettings::Ads;
using Wire::DateTime;
using Wire::TimeSpan;

// Shows succeed at once unless told otherwise.
class ImmediateProvider final : public IAdsProvider {
public:
    bool ReadyToWatchRewarded() const override { return true; }
    int SubscribeOnReadyToWatch(std::function<void()>) override { return 1; }
    void UnsubscribeOnReadyToWatch(int) override {}
    void InitSdk() override {}
    void SetUserId(const std::string&) override {}
    Rpc::Pending<ShowAdResult> ShowRewardedAd() override {
        ++shows;
        return Rpc::Pending<ShowAdResult>::FromValue(success ? ShowAdResult{true, std::nullopt, "unit", {}}
                                                             : ShowAdResult{false, DismissedError, "unit", {}});
    }
    void ShowDebugger() override {}
    bool success = true;
    int shows = 0;
};

struct WarPass final : IWarPassSystem {
    int32_t TokenPool() const override { return tokens; }
    int32_t MaxTokenPool() const override { return max; }
    int32_t tokens = 0, max = 5;
};
struct Quests final : IQuestDirector {
    void UpdateDailyQuest(bool considerTime) override { calls.push_back(considerTime); }
    std::vector<bool> calls;
};
struct AutoBattle final : IAutoBattleTokens {
    int32_t Tokens() const override { return tokens; }
    int32_t tokens = 0;
};

AdsSettings::BaseSettingsForAdsReward Limits(int32_t rewardsPerDay, int32_t viewsPerReward, int32_t avgSeconds) {
    AdsSettings::BaseSettingsForAdsReward s;
    s.NumberOfRepeatsAvailablePerDay = rewardsPerDay;
    s.NumberOfRepeatsToClaimRewardPerDay = viewsPerReward;
    s.AverageTimeBetweenAdsViewsPerDayInSeconds = avgSeconds;
    s.QuantitativeMeasureOfRemuneration = 2;
    return s;
}
AdsSettings::ConstBaseSettingsForAdsReward Chest(const std::string& code, int32_t gold, int32_t drop, int32_t life,
                                                 int32_t extraViews) {
    AdsSettings::ConstBaseSettingsForAdsReward e;
    e.Reward = BaseReward(RewardType::Gold, code, gold);
    e.DropPercentage = drop;
    e.SelfDestroyTimeInSeconds = life;
    e.AdditionalViews = extraViews;
    return e;
}

class AdsRewardsDirectorTest : public ::testing::Test {
protected:
    AdsRewardsDirectorTest() {
        RouteAdsCommands(rig);
        // Their commands need war-pass and shop settings this fixture does not give.
        rig.recordOnly = {"RefreshCountTokensForAdsMetaSignal", "UpdateDailyDealsByRewardMetaSignal"};
        rig.Declare<Client::Network::OnAdsStatusChangeSignal>();
        rig.Declare<WatchAdsCompleteSignal>();
        watched = &rig.Record<WatchAdsSignal>();

        AdsSettings::AdsRewardSettings ads;
        ads.TokenPoolSettings = Limits(3, 2, 0);
        ads.DailyDealsSettings = Limits(3, 2, 0);
        ads.DailyQuestsSettings = Limits(1, 1, 0);
        ads.ShopChestSettings = Limits(5, 1, 0);
        ads.AutoBattleSettings = Limits(2, 1, 0);
        ads.VictoryChestSettings = Limits(1, 2, 0);
        ads.VictoryChestConstSettings.emplace();
        ads.VictoryChestConstSettings->emplace_back(Chest("gold_small", 100, 100, 600, 0));
        ads.VictoryChestConstSettings->emplace_back(Chest("gold_big", 500, 10, 3600, 1));
        rig.settings.adsRewardSettings = ads;
        director.Initialize();
        rig.Install();
    }
    AdsSettings::AdsRewardSettings& Ads() { return *rig.settings.adsRewardSettings; }
    SharedLogic::MetaModels::Ads::AdsModel& Model() { return *rig.model->adsModel; }
    // One watch flow that ends at once (the provider answers at once); true when the callback ran.
    bool Watch(AdsRewardType type) {
        bool claimed = false;
        auto task = director.ClaimAdsReward(type, [&] { claimed = true; });
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return claimed;
    }
    size_t FiredCount(const std::string& name) const {
        size_t n = 0;
        for (const auto& f : rig.fired) n += f.name == name;
        return n;
    }
    void DailyState(AdsRewardType, int32_t count, DateTime last) {
        Model().TokenPool->CountTodayShowAds = count;
        Model().TokenPool->LastDateTimeShowAds = last;
    }

    MetaServicesRig rig;
    ImmediateProvider provider;
    AdsDirector ads{rig.hub, provider};
    WarPass warPass;
    Quests quests;
    AutoBattle autoBattle;
    AdsRewardsDirector director{rig.hub, rig, rig, rig, rig, rig, warPass, quests, ads, autoBattle};
    std::vector<WatchAdsSignal>* watched = nullptr;
};

TEST_F(AdsRewardsDirectorTest, EveryModelInstallationResetsThePassedDays) {
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"CheckAdsRewardsMetaSignal"}));
    EXPECT_EQ(rig.fired[0].args, Args(rig.clock.now));
}

TEST_F(AdsRewardsDirectorTest, TheSecondViewOfABlockOfTwoGrantsTheReward) {
    const auto type = AdsRewardType::TokenPool;
    EXPECT_EQ(director.GetRemainingTimeToAccessAds(type), TimeSpan::Zero);
    EXPECT_EQ(director.CountClaimToday(type), 0);
    EXPECT_EQ(director.CountViewedAdsRelativelyRewards(type), 0);
    EXPECT_EQ(director.MaxCountClaimToday(type), 3);
    EXPECT_EQ(director.CountMaxViewedAdsRelativelyRewards(type), 2);
    EXPECT_FALSE(director.RewardsWillBeClaimed(type));

    EXPECT_FALSE(Watch(type));
    EXPECT_EQ(FiredCount("RefreshCountTokensForAdsMetaSignal"), 0u);
    EXPECT_EQ(director.CountViewedAdsRelativelyRewards(type), 1);
    EXPECT_EQ(Model().TokenPool->LastDateTimeShowAds, rig.clock.now);

    EXPECT_TRUE(director.RewardsWillBeClaimed(type));
    EXPECT_TRUE(Watch(type));
    ASSERT_EQ(FiredCount("RefreshCountTokensForAdsMetaSignal"), 1u);
    EXPECT_EQ(director.CountViewedAdsRelativelyRewards(type), 2);
    EXPECT_EQ(director.CountClaimToday(type), 1);
    EXPECT_EQ(rig.model->gameStatistics->AdsWatchCount, 2);
    ASSERT_EQ(watched->size(), 2u);
    EXPECT_EQ((*watched)[1].ViewedRewardType, type);
    // The reward comes before the view is counted.
    const auto names = rig.Names();
    const auto refresh = std::find(names.begin(), names.end(), "RefreshCountTokensForAdsMetaSignal");
    ASSERT_NE(refresh + 1, names.end());
    EXPECT_EQ(*(refresh + 1), "AddViewAdsTokenPoolMetaSignal");
}

TEST_F(AdsRewardsDirectorTest, AfterTheDaysViewsTheTypeWaitsForMidnightAndOpensTheNextDay) {
    const auto type = AdsRewardType::TokenPool;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(director.CanShowAds(type)) << i;
        Watch(type);
    }
    EXPECT_EQ(director.CountClaimToday(type), 3);
    EXPECT_FALSE(director.CanShowAds(type));
    EXPECT_EQ(director.GetRemainingTimeToAccessAds(type), TimeSpan::FromHours(12));  // 12:00 to midnight
    provider.shows = 0;
    Watch(type);
    EXPECT_EQ(provider.shows, 0);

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
    const Case cases[] = {{0.05, 0, true}, {1, 13, false}, {22.5, 23, false}, {24, 12, true}, {-0.5, 12, false}};
    for (const auto& c : cases) {
        const DateTime now = DateTime(2026, 12, 28, c.nowHour, 0, 0, Wire::DateTimeKind::Utc).AddMinutes(c.nowHour == 0 ? 1 : 0);
        rig.clock.now = now;
        DailyState(AdsRewardType::TokenPool, 2, now.AddHours(-c.lastHoursBeforeNow));
        rig.fired.clear();
        (void)director.CanShowAds(AdsRewardType::TokenPool);
        EXPECT_EQ(FiredCount("CheckAdsRewardsMetaSignal"), c.reset ? 1u : 0u) << c.lastHoursBeforeNow << "h before " << c.nowHour;
        EXPECT_EQ(Model().TokenPool->CountTodayShowAds, c.reset ? 0 : 2) << c.lastHoursBeforeNow << "h before " << c.nowHour;
    }
}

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
    DailyState(AdsRewardType::TokenPool, 1, now.AddMinutes(-60));  // waited long enough
    EXPECT_EQ(director.GetRemainingTimeToAccessAds(AdsRewardType::TokenPool), TimeSpan::Zero);
}

TEST_F(AdsRewardsDirectorTest, EachPurposeIsClaimableOnlyWhenItsRewardCanBeUsed) {
    struct Case {
        AdsRewardType type;
        int32_t poolTokens, autoTokens;
        bool canShow;
    };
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

TEST_F(AdsRewardsDirectorTest, EachPurposeGrantsItsOwnRewardAndCountsOnItsOwnState) {
    autoBattle.tokens = 0;
    // DailyQuests: one view per reward.
    EXPECT_TRUE(Watch(AdsRewardType::DailyQuests));
    EXPECT_EQ(quests.calls, std::vector<bool>{false});
    EXPECT_EQ(Model().DailyQuests->CountTodayShowAds, 1);
    // AutoBattle: the ad's tokens reach the model.
    const int32_t before = rig.model->autoBattle->Tokens;
    EXPECT_TRUE(Watch(AdsRewardType::AutoBattle));
    EXPECT_EQ(rig.model->autoBattle->Tokens, before + 2);
    EXPECT_EQ(Model().AutoBattle->CountTodayShowAds, 1);
    // ShopProduct: only the caller's callback grants; the view is counted on the shop chest.
    rig.fired.clear();
    EXPECT_TRUE(Watch(AdsRewardType::ShopProduct));
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"AddViewAdsShopChestMetaSignal"}));
    EXPECT_EQ(Model().ShopChest->CountTodayShowAds, 1);
    // DailyDeals: the second view draws new deals.
    EXPECT_FALSE(Watch(AdsRewardType::DailyDeals));
    EXPECT_TRUE(Watch(AdsRewardType::DailyDeals));
    EXPECT_EQ(FiredCount("UpdateDailyDealsByRewardMetaSignal"), 1u);
}

TEST_F(AdsRewardsDirectorTest, AFailedShowGrantsNothingAndCountsNothing) {
    Ads().DailyQuestsSettings = Limits(1, 1, 0);
    provider.success = false;
    rig.fired.clear();
    bool claimed = false;
    auto task = director.ClaimAdsReward(AdsRewardType::DailyQuests, [&] { claimed = true; });
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(provider.shows, 1);
    EXPECT_FALSE(claimed);
    EXPECT_TRUE(quests.calls.empty());
    EXPECT_TRUE(rig.fired.empty());
    EXPECT_TRUE(watched->empty());
    EXPECT_EQ(Model().DailyQuests->CountTodayShowAds, 0);
}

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

TEST_F(AdsRewardsDirectorTest, AChestWithExtraViewsOpensOnItsThirdView) {
    rig.scriptedDraws = {0};
    director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);  // gold_big: 2 + 1 views, 1 h
    const auto type = AdsRewardType::VictoryChest;
    ASSERT_TRUE(director.HasActiveConstReward(type));
    EXPECT_TRUE(director.IsConstReward(type));
    EXPECT_FALSE(director.IsConstReward(AdsRewardType::DailyDeals));
    EXPECT_EQ(director.CountMaxViewedAdsRelativelyRewards(type), 3);
    EXPECT_EQ(director.GetRemainingTimeToSelfDestroy(type), TimeSpan::FromHours(1));
    const int32_t gold = rig.model->gameResources->Gold->Value;
    EXPECT_FALSE(Watch(type));
    EXPECT_FALSE(Watch(type));
    EXPECT_TRUE(director.CanShowAds(type));
    EXPECT_TRUE(Watch(type));
    EXPECT_EQ(rig.model->gameResources->Gold->Value, gold + 500);
    EXPECT_FALSE(director.HasActiveConstReward(type));
    EXPECT_EQ(director.GetRemainingTimeToSelfDestroy(type), TimeSpan::Zero);
    EXPECT_FALSE(director.CanShowAds(type));
}

TEST_F(AdsRewardsDirectorTest, ARunOutChestIsClosedToAdsAndGrantedForFree) {
    rig.scriptedDraws = {50};
    director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);  // gold_small, 600 s
    const auto type = AdsRewardType::VictoryChest;
    EXPECT_TRUE(director.CanShowAds(type));
    rig.clock.Advance(601);
    EXPECT_EQ(director.GetRemainingTimeToSelfDestroy(type), TimeSpan::FromSeconds(-1));
    EXPECT_FALSE(director.CanShowAds(type));
    const int32_t gold = rig.model->gameResources->Gold->Value;
    rig.fired.clear();
    director.ClaimConstReward();
    EXPECT_EQ(rig.Names(), (std::vector<std::string>{"ClaimAdsVictoryChestRewardMetaSignal", "DestroyVictoryChestMetaSignal"}));
    EXPECT_EQ(rig.model->gameResources->Gold->Value, gold + 100);
    EXPECT_FALSE(director.HasActiveConstReward(type));
}

TEST_F(AdsRewardsDirectorTest, AChestWhoseRewardLeftThePoolCountsAsRunOut) {
    rig.scriptedDraws = {50};
    director.CreateNewRandomConstReward(AdsRewardType::VictoryChest);
    (*Ads().VictoryChestConstSettings)[0]->Reward = BaseReward(RewardType::Gold, "gold_other", 1);
    EXPECT_LE(director.GetRemainingTimeToSelfDestroy(AdsRewardType::VictoryChest), TimeSpan::Zero);
    EXPECT_FALSE(director.CanShowAds(AdsRewardType::VictoryChest));
    EXPECT_EQ(director.CountMaxViewedAdsRelativelyRewards(AdsRewardType::VictoryChest), 2);
}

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
