/*
 * Runs the ad commands on a new player's model and compares the view counters, the victory chest
 * offer, the token pool and the paid resources with worked values. AdsSettings supplies rewards
 * and amounts, AdsRun ties them to a command run, and its SetAll and Counts write and read the six
 * counters. A test prepares the model or the settings directly, runs one or more commands and
 * reads the same model back. Tests that loop over cases build a new AdsRun for each case, so no
 * state passes between them. Failures on absent settings are checked by comparing the model's hash
 * before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/rules/commands/ads/AddViewAdsAutoBattleCommand.h"
#include "meta/rules/commands/ads/AddViewAdsDailyDealsCommand.h"
#include "meta/rules/commands/ads/AddViewAdsDailyQuestsCommand.h"
#include "meta/rules/commands/ads/AddViewAdsShopChestCommand.h"
#include "meta/rules/commands/ads/AddViewAdsTokenPoolCommand.h"
#include "meta/rules/commands/ads/AddViewAdsVictoryChestCommand.h"
#include "meta/rules/commands/ads/CheckAdsRewardsCommand.h"
#include "meta/rules/commands/ads/ClaimAdsVictoryChestRewardCommand.h"
#include "meta/rules/commands/ads/CreateNewVictoryChestCommand.h"
#include "meta/rules/commands/ads/DestroyVictoryChestCommand.h"
#include "meta/rules/commands/ads/RefreshCountTokensForAdsCommand.h"
#include "meta/rules/commands/ads/ResetAllAdsCommand.h"
#include "meta/rules/commands/ads/SkipAllRecoveryTimeCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::Commands::Ads;
using Halvrek::SharedLogic::MetaModels::Ads::AdsModel;
using Halvrek::SharedLogic::MetaModels::Commands::RefreshCountTokensForAdsCommand;
using Halvrek::SharedLogic::MetaModels::Ads::BaseAdsRewardState;
using Halvrek::SharedLogic::Source::RewardData::BaseReward;
using Halvrek::SharedLogic::Source::RewardData::RewardType;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Halvrek::Wire::DateTime;

namespace {

// Victory chests "small" (40 gold) and "big" (9 gems); the token-pool ad pays 12.9 tokens of a
// pool of 20.
GameSettingsModels::GameSettings AdsSettings() {
    auto settings = Testing::NewPlayerSettings();
    Source::GameSettings::Ads::AdsRewardSettings ads;
    ads.VictoryChestConstSettings.emplace();
    for (const auto& reward : {BaseReward(RewardType::Gold, "small", 40), BaseReward(RewardType::Gem, "big", 9)}) {
        Source::GameSettings::Ads::ConstBaseSettingsForAdsReward entry;
        entry.Reward = reward;
        ads.VictoryChestConstSettings->emplace_back(entry);
    }
    Source::GameSettings::Ads::BaseSettingsForAdsReward pool;
    // The fraction tells truncation from rounding: 12.9 has to give 12 tokens, not 13.
    pool.QuantitativeMeasureOfRemuneration = 12.9f;
    ads.TokenPoolSettings = pool;
    settings.adsRewardSettings = ads;
    // The pool's size sits in the war pass settings, apart from the ad's amount, and the
    // token-pool command needs both: the last test removes WarPassSettings alone and the command
    // throws.
    GameSettingsModels::WarPass::WarPassSettings pass;
    GameSettingsModels::WarPass::TokenPoolSettings poolSettings;
    poolSettings.BattleTokenPool = 20;
    pass.TokenPoolSettings = poolSettings;
    settings.WarPassSettings = pass;
    return settings;
}

struct AdsRun : RulesCommandRun {
    AdsRun() : RulesCommandRun(AdsSettings()) {}
    AdsModel& Ads() { return *model.adsModel; }
    // Every counter at `count` views, the last one at `last`.
    void SetAll(int32_t count, DateTime last) {
        // Each counter is dereferenced here, so all six must exist. A test that wants one missing
        // sets it to null after this call.
        for (auto* member : {&Ads().TokenPool, &Ads().DailyDeals, &Ads().DailyQuests, &Ads().ShopChest, &Ads().AutoBattle,
                             &Ads().VictoryChest}) {
            (*member)->CountTodayShowAds = count;
            (*member)->LastDateTimeShowAds = last;
        }
    }
    // Lists the view counts in the order TokenPool, DailyDeals, DailyQuests, ShopChest,
    // AutoBattle, VictoryChest, with -1 for a counter that does not exist, which keeps a missing
    // counter distinct from one at 0. The expected vectors and the case indices of the first test
    // depend on this order, so a change to it must be made there too.
    std::vector<int32_t> Counts() {
        std::vector<int32_t> out;
        for (auto* member : {&Ads().TokenPool, &Ads().DailyDeals, &Ads().DailyQuests, &Ads().ShopChest, &Ads().AutoBattle,
                             &Ads().VictoryChest})
            out.push_back(*member ? (*member)->CountTodayShowAds : -1);
        return out;
    }
};

}  // namespace

TEST(AdsCommandsTest, EachViewCountsOnItsOwnCounterCreatingAMissingOne) {
    using Member = Box<BaseAdsRewardState> AdsModel::*;
    struct Case {
        Member member;
        std::function<std::unique_ptr<MetaModels::BaseMetaCommand>(DateTime)> make;
    };
    // Listed in the order of Counts(), because others[i] below must address the counter of case i.
    const std::vector<Case> cases = {
        {&AdsModel::TokenPool, [](DateTime t) { return std::make_unique<AddViewAdsTokenPoolCommand>(t); }},
        {&AdsModel::DailyDeals, [](DateTime t) { return std::make_unique<AddViewAdsDailyDealsCommand>(t); }},
        {&AdsModel::DailyQuests, [](DateTime t) { return std::make_unique<AddViewAdsDailyQuestsCommand>(t); }},
        {&AdsModel::ShopChest, [](DateTime t) { return std::make_unique<AddViewAdsShopChestCommand>(t); }},
        {&AdsModel::AutoBattle, [](DateTime t) { return std::make_unique<AddViewAdsAutoBattleCommand>(t); }},
        {&AdsModel::VictoryChest, [](DateTime t) { return std::make_unique<AddViewAdsVictoryChestCommand>(t); }},
    };
    const DateTime when(2026, 7, 4, 9, 30, 0);
    for (size_t i = 0; i < cases.size(); ++i) {
        AdsRun run;
        run.Ads().*cases[i].member = nullptr;  // as read from the wire without it
        std::vector<int32_t> notified;
        run.model.gameStatistics->OnIncreaseAdsWatchCount.Subscribe([&](int32_t n) { notified.push_back(n); });
        // Setting the field directly raises no event, or the list would begin with 6. The single
        // entry expected is the new total, 6 + 1 = 7.
        run.model.gameStatistics->AdsWatchCount = 6;
        // The command's type differs from case to case and is known only inside make, so the
        // finished object goes to Execute instead of Run<Command>.
        auto command = cases[i].make(when);
        const auto t = run.Execute(*command);
        const auto& counter = run.Ads().*cases[i].member;
        ASSERT_TRUE(counter.HasValue()) << i;
        EXPECT_EQ(counter->CountTodayShowAds, 1) << i;
        EXPECT_EQ(counter->LastDateTimeShowAds, when) << i;
        EXPECT_EQ(notified, std::vector<int32_t>{7}) << i;
        EXPECT_EQ(*t->GetArgs(), MetaModels::CommandArgs{MetaModels::UntaggedValue(when)}) << i;
        std::vector<int32_t> others = run.Counts();
        // The counter of case i stands at 1 by now. Overwriting it with 0 lets one comparison show
        // that the other five exist and were left at 0.
        others[i] = 0;
        EXPECT_EQ(others, std::vector<int32_t>(6, 0)) << "only its own counter: " << i;
    }
}

// The reset compares calendar days, not elapsed time: two minutes across midnight reset the
// counters, while thirty seconds before midnight do not. The case a week apart would fail if only
// weekdays were compared.
TEST(AdsCommandsTest, DailyResetClearsCountersLastViewedOnAnEarlierDayButNotTheVictoryChest) {
    struct Case {
        DateTime last, check;
        bool reset;
    };
    const Case cases[] = {
        {DateTime(2026, 7, 4, 23, 59, 0), DateTime(2026, 7, 5, 0, 1, 0), true},
        {DateTime(2026, 7, 4, 23, 59, 0), DateTime(2026, 7, 4, 23, 59, 30), false},
        {DateTime(2026, 6, 27, 10, 0, 0), DateTime(2026, 7, 4, 11, 0, 0), true},   // a week on, same weekday
        {DateTime(2026, 7, 4, 10, 0, 0), DateTime(2026, 7, 4, 8, 0, 0), false},    // earlier the same day
    };
    for (const auto& c : cases) {
        AdsRun run;
        run.SetAll(3, c.last);
        // Removed after SetAll, which needs it. The -1 expected below shows that the daily check
        // neither fails on a missing counter nor creates it.
        run.Ads().ShopChest = nullptr;
        run.Run<CheckAdsRewardsCommand>(c.check);
        const int32_t daily = c.reset ? 0 : 3;
        EXPECT_EQ(run.Counts(), (std::vector<int32_t>{daily, daily, daily, -1, daily, 3})) << c.check.ToString();
        EXPECT_EQ(run.Ads().TokenPool->LastDateTimeShowAds, c.last) << "the time stays";
    }
}

// Skipping drops the time of day from the command's date: 6 July 18:45 is stored as 6 July 00:00,
// and the counts of 2 are kept.
TEST(AdsCommandsTest, SkippingMovesEveryLastViewToMidnightAndAFullResetClearsAll) {
    AdsRun run;
    const DateTime last(2026, 7, 4, 15, 20, 0);
    run.SetAll(2, last);
    run.Run<SkipAllRecoveryTimeCommand>(DateTime(2026, 7, 6, 18, 45, 0));
    EXPECT_EQ(run.Counts(), std::vector<int32_t>(6, 2)) << "the counts stay";
    EXPECT_EQ(run.Ads().VictoryChest->LastDateTimeShowAds, DateTime(2026, 7, 6));
    EXPECT_EQ(run.Ads().DailyDeals->LastDateTimeShowAds, DateTime(2026, 7, 6));

    // Fills the offer and removes one counter, so that the full reset has to clear an active
    // reward and its date and also bring back a missing counter to equal a new player's state.
    run.Ads().VictoryChestState->ActiveReward = BaseReward(RewardType::Gold, "small", 40);
    run.Ads().VictoryChestState->DateOfReceiving = last;
    run.Ads().DailyQuests = nullptr;
    run.Run<ResetAllAdsCommand>();
    AdsRun fresh;
    EXPECT_EQ(*run.model.adsModel, *fresh.model.adsModel) << "a full reset leaves a new player's ad state";
}

// Follows one model through offer, claim and withdrawal, so each step starts from what the
// previous one left. The expected totals count from a new player's 0 gold and 0 gems.
TEST(AdsCommandsTest, TheVictoryChestIsOfferedByCodeGrantedOnceAndWithdrawn) {
    AdsRun run;
    run.SetAll(4, DateTime(2026, 7, 4));
    const DateTime offered(2026, 7, 4, 12, 0, 0);
    const auto t = run.Run<CreateNewVictoryChestCommand>(offered, "big");
    EXPECT_EQ(run.Ads().VictoryChestState->ActiveReward->Code, "big");
    EXPECT_EQ(run.Ads().VictoryChestState->DateOfReceiving, offered);
    EXPECT_EQ(run.Ads().VictoryChest->CountTodayShowAds, 0) << "a new offer restarts its counter";
    EXPECT_EQ(run.Ads().VictoryChest->LastDateTimeShowAds, DateTime::MinValue);
    EXPECT_EQ(*t->GetArgs(), (MetaModels::CommandArgs{MetaModels::UntaggedValue(offered),
                                                      MetaModels::UntaggedValue(std::string("big"))}));

    // The first claim pays 9 gems and clears ActiveReward; the second finds no reward, so the
    // total stays at 9 instead of 18. The date of the offer survives the claim.
    run.Run<ClaimAdsVictoryChestRewardCommand>();
    run.Run<ClaimAdsVictoryChestRewardCommand>();
    EXPECT_EQ(run.model.gameResources->Gems->Value, 9) << "claiming twice grants once";
    EXPECT_FALSE(run.Ads().VictoryChestState->ActiveReward.HasValue());
    EXPECT_EQ(run.Ads().VictoryChestState->DateOfReceiving, offered);

    // The small chest would pay 40 gold. Destroying it before the claim leaves nothing to grant,
    // so gold stays at 0.
    run.Run<CreateNewVictoryChestCommand>(offered, "small");
    run.Run<DestroyVictoryChestCommand>();
    run.Run<ClaimAdsVictoryChestRewardCommand>();
    EXPECT_EQ(run.model.gameResources->Gold->Value, 0) << "a withdrawn chest pays nothing";

    // A count other than 0 is needed here, otherwise the reset made for an unknown code could not
    // be seen.
    run.Ads().VictoryChest->CountTodayShowAds = 5;
    run.Run<CreateNewVictoryChestCommand>(offered, "huge");
    EXPECT_FALSE(run.Ads().VictoryChestState->ActiveReward.HasValue()) << "an unknown code offers nothing";
    EXPECT_EQ(run.Ads().VictoryChest->CountTodayShowAds, 0) << "but the counter is reset";

    run.Ads().VictoryChestState = nullptr;
    run.Run<ClaimAdsVictoryChestRewardCommand>();
    EXPECT_TRUE(run.Ads().VictoryChestState.HasValue()) << "a missing state is created";
}

// The amount is cut to a whole number, limited to 0 and the pool size of 20, and assigned, not
// added: 12.9 gives 12 both from 3 and from 30, 40.0 gives 20, and -2.5 gives 0.
TEST(AdsCommandsTest, TheTokenPoolAdSetsThePoolToItsAmountAtMostTheSize) {
    struct Case {
        float quantity;
        int32_t before, after;
    };
    const DateTime now(2026, 7, 4, 8, 0, 0);
    for (const auto& c : {Case{12.9f, 3, 12}, Case{12.9f, 30, 12}, Case{40.0f, 0, 20}, Case{-2.5f, 5, 0}}) {
        AdsRun run;
        run.settings.adsRewardSettings->TokenPoolSettings->QuantitativeMeasureOfRemuneration = c.quantity;
        // This reference is held across the run, so the checks below count on the command changing
        // the existing pool object in place.
        auto& pool = *run.model.gameProgression->WarPassModel->TokenPool;
        pool.Tokens = c.before;
        run.Run<RefreshCountTokensForAdsCommand>(now);
        EXPECT_EQ(pool.Tokens, c.after) << c.quantity << " from " << c.before;
        EXPECT_EQ(pool.nextPoolRecoveryTime, now);
        EXPECT_EQ(run.queuedCount, 0u);
    }

    AdsRun bare;
    bare.settings.WarPassSettings = nullptr;
    // The hash is taken once and compared after both failures, although adsRewardSettings is
    // removed in between. The comparison works because the hash does not change with these
    // settings.
    const std::string hash = bare.Hash();
    EXPECT_THROW(bare.Run<RefreshCountTokensForAdsCommand>(now), NullReferenceError);
    bare.settings.adsRewardSettings = nullptr;
    EXPECT_THROW(bare.Run<CreateNewVictoryChestCommand>(now, "big"), NullReferenceError);
    EXPECT_EQ(bare.Hash(), hash);
}
