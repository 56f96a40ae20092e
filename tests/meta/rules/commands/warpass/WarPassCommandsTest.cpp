/*
 * Tests the war pass from the start of a season to its last reward: battles draw tokens from a
 * refilling pool, tokens raise the season count, and the count opens levels and allows claims.
 * PassSettings provides three seasons with round numbers, and PassRun logs the pass events and
 * gives short access to the current season. Most tests call StartFirstSeason first, because season
 * and statistics can't be read before a season has started. Two kinds of failure are kept apart: a
 * condition not yet met leaves the model's hash unchanged, while an unknown season or level
 * throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/commands/warpass/ActivatePremiumPassWarPassCommand.h"
#include "meta/rules/commands/warpass/AddTokensCommandWarPass.h"
#include "meta/rules/commands/warpass/AddTokensForBattleWarPassCommand.h"
#include "meta/rules/commands/warpass/BuyWarPassLevelCommand.h"
#include "meta/rules/commands/warpass/CheckCurrentSeasonLevelUnlockedCommand.h"
#include "meta/rules/commands/warpass/CheckSeasonAvailabilityWarPassCommand.h"
#include "meta/rules/commands/warpass/IssueFreeRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssuePremiumRewardCommandBaseIssueRewardCommandWarPass.h"
#include "meta/rules/commands/warpass/IssueRepeatableRewardCommandWarpass.h"
#include "meta/rules/commands/warpass/ProceedTokenPoolRecoveryWarPassCommand.h"
#include "meta/rules/commands/warpass/UpdateAddTokenPoolTimeWarPassCommand.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::Commands;
using Halvrek::SharedLogic::Source::RewardData::BaseReward;
using Halvrek::SharedLogic::Source::RewardData::RewardType;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::TimeSpan;
namespace WarPass = Halvrek::SharedLogic::GameSettingsModels::WarPass;

namespace {

// Shifts a time by whole seconds, converted to ticks; a negative count moves it back.
DateTime Seconds(DateTime t, int64_t s) { return t.AddTicks(s * TimeSpan::TicksPerSecond); }

// Seasons 1 (from 1 January), 2 (from 1 February) and 3 (from 5 February), 30 days each. Levels at
// 0, 50 and 120 tokens (skips for 5, 20 and 30 gems; free gold 10, 20, 30; premium gems 1, 2, 3);
// above the last level 40 tokens buy 99 gold. Pool of 200, 20 tokens a portion, full in 24 hours;
// 10 tokens for a win, 7 for a loss, 8 for a draw.
GameSettingsModels::GameSettings PassSettings() {
    auto settings = Testing::NewPlayerSettings();
    WarPass::WarPassSettings pass;
    // The fields set here are the battle payouts. The pool size of 200, the portion of 20 and the
    // 24 hours come from the type's defaults, and the expected times below depend on them.
    WarPass::TokenPoolSettings pool;
    pool.TokensForWin = 10;
    pool.TokensForLose = 7;
    pool.TokensForDraw = 8;
    pass.TokenPoolSettings = pool;
    pass.Seasons.emplace();
    // With 30 days each, season 1 ends on 31 January, season 2 on 3 March and season 3 on 7 March.
    // Seasons 2 and 3 overlap, which the test of the starting order needs.
    for (const auto& [id, month, day] : {std::tuple{1, 1, 1}, std::tuple{2, 2, 1}, std::tuple{3, 2, 5}}) {
        WarPass::SeasonSettings season;
        season.SeasonId = id;
        season.StartDate = DateTime(2026, month, day);
        season.Duration = 30;
        season.LevelsSettings.emplace();
        for (int32_t level = 0; level < 3; ++level) {
            WarPass::WarPassLevelSettings l;
            // The number equals the place in the list. Claims pass this number, so the two must
            // agree.
            l.Level = level;
            l.MinTokens = level == 0 ? 0 : (level == 1 ? 50 : 120);
            l.SkipLevePrice = level == 0 ? 5 : (level == 1 ? 20 : 30);
            l.FreeRewardCode = BaseReward(RewardType::Gold, "gold", 10 * (level + 1));
            l.PremiumRewardCode = BaseReward(RewardType::Gem, "gems", level + 1);
            season.LevelsSettings->emplace_back(l);
        }
        WarPass::RepeatableRewardSettings repeatable;
        repeatable.RewardCode = BaseReward(RewardType::Gold, "gold", 99);
        repeatable.MinPoints = 40;
        season.RepeatableRewardSettings = repeatable;
        pass.Seasons->emplace_back(season);
    }
    settings.WarPassSettings = pass;
    GameSettingsModels::AutoBattleSettings autoBattle;
    // Each activation of the premium pass adds this many auto battle tokens.
    autoBattle.TokensForWarPass = 2;
    settings.AutoBattleSettings = autoBattle;
    return settings;
}

// A run that turns five pass events into text lines, in firing order. The handlers capture `this`,
// so the object must not be moved after construction.
struct PassRun : RulesCommandRun {
    PassRun() : RulesCommandRun(PassSettings()) {
        Pass().OnSeasonStart.Subscribe([this](int32_t id) { log.push_back("season " + std::to_string(id)); });
        Pass().OnWarPassLevelUnlocked.Subscribe(
            [this](int32_t s, int32_t l) { log.push_back("level " + std::to_string(s) + "/" + std::to_string(l)); });
        Pass().OnTokensAdded.Subscribe(
            [this](int32_t s, int32_t n) { log.push_back("tokens " + std::to_string(s) + " " + std::to_string(n)); });
        Pass().OnTokensForBattleAdded.Subscribe(
            [this](int32_t p, int32_t d) { log.push_back("battle " + std::to_string(p) + " " + std::to_string(d)); });
        Pass().OnActivatePremiumPass.Subscribe([this](int32_t id) { log.push_back("premium " + std::to_string(id)); });
    }
    MetaModels::GameProgressionModel::WarPassModel::WarPassModel& Pass() { return *model.gameProgression->WarPassModel; }
    MetaModels::GameProgressionModel::WarPassModel::TokenPoolModel& Pool() { return *Pass().TokenPool; }
    // Dereferences the current season, so it may be called only once a season has started;
    // Statistics() below also goes by the current season id.
    MetaModels::GameProgressionModel::WarPassModel::SeasonModel& Season() { return *Pass().GetCurrentSeason(); }
    MetaModels::GameStatisticsModel::WarPassSeasonStatistics& Statistics() {
        return *model.gameStatistics->WarPassStatistics->GetSeasonStatistics(Pass().CurrenSeasonId);
    }
    // Season 1 running, the pool full with no recovery pending.
    void StartFirstSeason() {
        // Starting the season also adds one portion to the empty pool. The next lines therefore
        // set the pool to its full 200 and drop the "season 1" entry, giving tests a known start.
        Run<CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 1, 2));
        Pool().Tokens = 200;
        log.clear();
    }
    // The progress of the season, which is separate from the tokens waiting in the pool.
    int32_t Tokens() { return Season().Tokens->Value; }
    std::vector<std::string> log;
};

}  // namespace

TEST(WarPassCommandsTest, SeasonsStartAtTheirDatesInSettingsOrderAndOnlyAfterTheCurrentOneEnds) {
    PassRun run;
    std::string hash = run.Hash();
    // One second before season 1 starts; the next call uses the exact start, so the start date
    // itself counts as inside.
    run.Run<CheckSeasonAvailabilityWarPassCommand>(DateTime(2025, 12, 31, 23, 59, 59));
    EXPECT_EQ(run.Hash(), hash) << "before the first start date";

    const auto t = run.Run<CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 1, 1));
    EXPECT_EQ(run.Pass().CurrenSeasonId, 1);
    EXPECT_EQ(run.Season().Levels->size(), 3u);
    EXPECT_EQ(run.model.gameStatistics->WarPassStatistics->WarPassSeasonStatisticses->size(), 1u);
    EXPECT_EQ(run.log, std::vector<std::string>{"season 1"});
    EXPECT_EQ(run.Pool().Tokens, 20) << "one recovery portion of the empty pool";
    // A portion takes 24 h * 20 / 200 = 2.4 h, or 8640 seconds. The clock moves on from its
    // initial MinValue rather than from the current date, and one portion is added however long
    // ago that was.
    EXPECT_EQ(run.Pool().nextPoolRecoveryTime, Seconds(DateTime::MinValue, 8640));
    EXPECT_EQ((*t->GetArgs())[0], MetaModels::UntaggedValue(DateTime(2026, 1, 1)));

    hash = run.Hash();
    // An hour before the 30 days are over. The pool isn't touched either, although its recovery
    // time has long passed.
    run.Run<CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 1, 30, 23, 0, 0));
    EXPECT_EQ(run.Hash(), hash) << "the current season still runs";

    // Season 1 ended on 31 January, so a new one may start.
    run.Run<CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 2, 10));
    EXPECT_EQ(run.Pass().CurrenSeasonId, 2) << "seasons 2 and 3 have both started: the first in settings order wins";
    // Season 2 ended on 3 March, while season 3 runs until 7 March and can still be entered late.
    run.Run<CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 3, 4));
    EXPECT_EQ(run.Pass().CurrenSeasonId, 3);
    EXPECT_EQ(run.Pass().Seasons->size(), 3u) << "earlier seasons stay";

    hash = run.Hash();
    // All three seasons are over by June, and the current id is not reset.
    run.Run<CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 6, 1));
    EXPECT_EQ(run.Hash(), hash) << "past the end with no later season the ended one stays current";
}

TEST(WarPassCommandsTest, AWinTakesPoolTokensAndDoublesEachWithOneDoubler) {
    PassRun run;
    run.StartFirstSeason();
    // Less than the 10 tokens a win pays, so the pool limits the payout to 4.
    run.Pool().Tokens = 4;
    // Moves the next recovery far past the battle, so no refill can disturb the pool count.
    run.Pool().nextPoolRecoveryTime = DateTime(2027, 1, 1);
    run.model.gameResources->TokenDoublers->Value = 7;
    const auto t = run.Run<AddTokensForBattleWarPassCommand>(0, DateTime(2026, 1, 3));
    EXPECT_EQ(run.Pool().Tokens, 0);
    // One doubler is spent per paid token: 7 - 4 = 3. The season then gains 4 + 4 = 8.
    EXPECT_EQ(run.model.gameResources->TokenDoublers->Value, 3);
    EXPECT_EQ(run.Tokens(), 8);
    EXPECT_EQ(run.Statistics().WarTokensFromBattles, 4);
    EXPECT_EQ(run.Statistics().WarTokensDoubledFromBattles, 4);
    // The battle event gives the paid and the doubled part, the token event the season and the
    // sum. Level 0 opens here because its threshold is 0.
    EXPECT_EQ(run.log, (std::vector<std::string>{"battle 4 4", "tokens 1 8", "level 1/0"}));
    EXPECT_EQ((*t->GetArgs())[0].AsInteger(), 0) << "battleResult, addTime";

    run.log.clear();
    // The events still fire, with zeros, when there is nothing to pay, and no doublers are spent.
    run.Run<AddTokensForBattleWarPassCommand>(1, DateTime(2026, 1, 3));
    EXPECT_EQ(run.Tokens(), 8) << "an empty pool gives nothing";
    EXPECT_EQ(run.model.gameResources->TokenDoublers->Value, 3);
    EXPECT_EQ(run.Statistics().WarTokensFromBattles, 4);
    EXPECT_EQ(run.log, (std::vector<std::string>{"battle 0 0", "tokens 1 0"}));
}

// Each result pays its own amount from the pool, never more than the pool holds: a win 10, a loss 7,
// a draw 8, anything else nothing.
TEST(WarPassCommandsTest, EachBattleResultPaysItsOwnTokensUpToThePool) {
    struct Case {
        int32_t result;
        int32_t pool;
        int32_t paid;
    };
    // Three pools per result: 200 covers any payout, 9 is short for a win but enough for a loss or
    // a draw, and 0 pays nothing. Result 3 stands for an unknown code.
    const Case cases[] = {
        {0, 200, 10}, {1, 200, 7}, {2, 200, 8}, {3, 200, 0},
        {0, 9, 9},    {1, 9, 7},   {2, 9, 8},   {3, 9, 0},
        {0, 0, 0},    {1, 0, 0},   {2, 0, 0},   {3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "result " << c.result << ", pool " << c.pool);
        PassRun run;
        run.StartFirstSeason();
        run.Pool().Tokens = c.pool;
        run.Pool().nextPoolRecoveryTime = DateTime(2027, 1, 1);
        // Without doublers the season's gain equals what leaves the pool, so both can be compared
        // with the same number.
        run.model.gameResources->TokenDoublers->Value = 0;
        const int32_t before = run.Tokens();
        run.Run<AddTokensForBattleWarPassCommand>(c.result, DateTime(2026, 1, 3));
        EXPECT_EQ(run.Tokens() - before, c.paid);
        EXPECT_EQ(run.Pool().Tokens, c.pool - c.paid);
        EXPECT_EQ(run.Statistics().WarTokensFromBattles, c.paid);
    }
}

TEST(WarPassCommandsTest, DrawingFromAFullPoolStartsTheRecoveryClockOnce) {
    PassRun run;
    run.StartFirstSeason();
    const DateTime t(2026, 1, 5, 10, 0, 0);
    // The win takes 10 tokens from the full 200, and that is the moment the clock starts.
    run.Run<AddTokensForBattleWarPassCommand>(0, t);
    EXPECT_EQ(run.Pool().Tokens, 190);
    // Fewer tokens are missing than a portion of 20 holds, so the wait is shorter: 24 h * 10 / 200
    // = 1.2 h, or 4320 seconds.
    EXPECT_EQ(run.Pool().nextPoolRecoveryTime, Seconds(t, 4320)) << "the portion is the 10 missing tokens";
    // Ten minutes later another 8 tokens leave the pool. Restarting the clock at this point would
    // push the refill back with every battle.
    run.Run<AddTokensForBattleWarPassCommand>(2, Seconds(t, 600));
    EXPECT_EQ(run.Pool().Tokens, 182);
    EXPECT_EQ(run.Pool().nextPoolRecoveryTime, Seconds(t, 4320)) << "a pool that was not full keeps its time";
}

TEST(WarPassCommandsTest, ThePoolRefillsOnePortionPerRecoveryTimeUpToItsSize) {
    PassRun run;
    run.StartFirstSeason();
    const DateTime r(2026, 1, 6);
    run.Pool().Tokens = 0;
    run.Pool().nextPoolRecoveryTime = r;
    // One second early gives nothing, and the exact time in the next call gives the portion.
    run.Run<ProceedTokenPoolRecoveryWarPassCommand>(Seconds(r, -1));
    EXPECT_EQ(run.Pool().Tokens, 0);
    run.Run<ProceedTokenPoolRecoveryWarPassCommand>(r);
    EXPECT_EQ(run.Pool().Tokens, 20);
    EXPECT_EQ(run.Pool().nextPoolRecoveryTime, Seconds(r, 8640));
    // 77760 seconds are 9 * 8640, so nine portions are due at once: 20 + 9 * 20 = 200.
    run.Run<ProceedTokenPoolRecoveryWarPassCommand>(Seconds(r, 77760));
    EXPECT_EQ(run.Pool().Tokens, 200);
    // Filling the pool ends the loop before the time moves on; otherwise it would stand at 86400
    // seconds.
    EXPECT_EQ(run.Pool().nextPoolRecoveryTime, Seconds(r, 77760)) << "a full pool keeps its last time";

    run.Pool().Tokens = 0;
    // The pool is empty and its recovery time lies years back, so just the zero setting can hold
    // the refill off.
    run.settings.WarPassSettings->TokenPoolSettings->PartsOfAccrual = 0;
    const std::string hash = run.Hash();
    run.Run<ProceedTokenPoolRecoveryWarPassCommand>(DateTime(2030, 1, 1));
    EXPECT_EQ(run.Hash(), hash) << "no portion: no recovery rather than an endless loop";
}

TEST(WarPassCommandsTest, LevelRewardsArePaidByTheTokenThresholdAndThePremiumPass) {
    PassRun run;
    run.StartFirstSeason();
    // 60 tokens reach the thresholds 0 and 50 but not 120, so levels 0 and 1 open from a single
    // addition.
    run.Run<AddTokensCommandWarPass>(1, 60);
    EXPECT_EQ(run.log, (std::vector<std::string>{"tokens 1 60", "level 1/0", "level 1/1"}));
    EXPECT_FALSE(run.Season().Levels->at(2)->IsUnlocked);

    const auto t = run.Run<IssueFreeRewardCommandBaseIssueRewardCommandWarPass>(1, 1);
    EXPECT_EQ(run.model.gameResources->Gold->Value, 20);
    EXPECT_TRUE(run.Season().Levels->at(1)->freeRewardModel->IsObtained);
    EXPECT_EQ((*t->GetArgs())[0].AsInteger(), 1) << "SeasonId, Level";
    EXPECT_EQ((*t->GetArgs())[1].AsInteger(), 1);

    std::string hash = run.Hash();
    // Level 2 needs 120 tokens. The command returns without paying or throwing, since this is an
    // ordinary state of play.
    run.Run<IssueFreeRewardCommandBaseIssueRewardCommandWarPass>(1, 2);
    run.Run<IssuePremiumRewardCommandBaseIssueRewardCommandWarPass>(1, 1);
    EXPECT_EQ(run.Hash(), hash) << "below the threshold; premium pass off";

    run.Run<ActivatePremiumPassWarPassCommand>(77);
    // The same claim that was ignored above now pays, since the pass is active: 2 gems for level
    // 1.
    run.Run<IssuePremiumRewardCommandBaseIssueRewardCommandWarPass>(1, 1);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 2);
    EXPECT_TRUE(run.Season().Levels->at(1)->premiumRewardModel->IsObtained);

    hash = run.Hash();
    // Levels run from 0 to 2 and season 9 does not exist. Season 2 in the last call is in the
    // settings, but the model has no state for it until it starts.
    EXPECT_THROW(run.Run<IssueFreeRewardCommandBaseIssueRewardCommandWarPass>(1, 3), std::out_of_range);
    EXPECT_THROW(run.Run<IssuePremiumRewardCommandBaseIssueRewardCommandWarPass>(1, -1), std::out_of_range);
    EXPECT_THROW(run.Run<IssueFreeRewardCommandBaseIssueRewardCommandWarPass>(9, 0), std::out_of_range);
    EXPECT_THROW(run.Run<IssueRepeatableRewardCommandWarpass>(2), std::out_of_range) << "never started";
    EXPECT_EQ(run.Hash(), hash);
}

TEST(WarPassCommandsTest, TokensAboveTheLastLevelBuyTheRepeatableRewardInChunks) {
    PassRun run;
    run.StartFirstSeason();
    // The last level needs 120 tokens and a chunk costs 40, so the first claim is possible at 160.
    // At 159 it is one short.
    run.Run<AddTokensCommandWarPass>(1, 159);
    std::string hash = run.Hash();
    run.Run<IssueRepeatableRewardCommandWarpass>(1);
    EXPECT_EQ(run.Hash(), hash) << "39 above the last level";

    run.Run<AddTokensCommandWarPass>(1, 1);
    run.Run<IssueRepeatableRewardCommandWarpass>(1);
    EXPECT_EQ(run.Tokens(), 120) << "exactly last + MinPoints leaves the last level's tokens";
    EXPECT_EQ(run.model.gameResources->Gold->Value, 99);
}

TEST(WarPassCommandsTest, ALevelIsBoughtForGemsUpToTheNextThreshold) {
    PassRun run;
    run.StartFirstSeason();
    std::vector<Shop::PaymentData> payments;
    run.model.gameResources->OnCurrencyPayment.Subscribe([&](const Shop::PaymentData& p) { payments.push_back(p); });
    // 60 tokens put the player on level 1, so the level on sale is 2, priced at 30 gems.
    run.Run<AddTokensCommandWarPass>(1, 60);
    run.model.gameResources->Gems->Value = 29;
    std::string hash = run.Hash();
    run.Run<BuyWarPassLevelCommand>();
    EXPECT_EQ(run.Hash(), hash) << "level 2 costs 30 gems";

    run.model.gameResources->Gems->Value = 30;
    // Sets the count to the level's threshold of 120 instead of adding a fixed amount, so the 60
    // tokens already earned count towards it.
    run.Run<BuyWarPassLevelCommand>();
    EXPECT_EQ(run.Tokens(), 120);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 0);
    // Buying moves tokens and gems but leaves the level closed. A caller has to run the level
    // check afterwards to open it and fire its event.
    EXPECT_FALSE(run.Season().Levels->at(2)->IsUnlocked) << "opened by the next level check";
    EXPECT_EQ(run.Statistics().WarpassLevelSkipCount, 1);
    // An ASSERT, because the lines below index the list. It also shows that the refused attempt
    // with 29 gems reported no payment.
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].Price, 30);
    EXPECT_EQ(payments[0].Amount, 1);
    // The product id ends in the number of the level bought, not of the level the player was on.
    EXPECT_EQ(payments[0].ProductId, "BuyWarPassLevel_2");
    EXPECT_EQ(payments[0].PurchaseType, Shop::PurchaseType::BuyWarPassLevel);
    EXPECT_EQ(payments[0].CurrencyType, Shop::CurrencyType::Gems);

    run.Run<AddTokensCommandWarPass>(1, 80);
    run.model.gameResources->Gems->Value = 30;
    run.Run<BuyWarPassLevelCommand>();
    EXPECT_EQ(run.Tokens(), 120) << "at the last level the tokens fall back to its threshold";
    EXPECT_EQ(payments.back().ProductId, "BuyWarPassLevel_2");
}

TEST(WarPassCommandsTest, ThePremiumPassIsActivatedForTheCurrentSeasonEachTimeItIsAsked) {
    PassRun run;
    run.StartFirstSeason();
    const auto t = run.Run<ActivatePremiumPassWarPassCommand>(42);
    // A repeated call is not ignored: it counts as a second purchase and adds auto battle tokens
    // again, 2 + 2 = 4.
    run.Run<ActivatePremiumPassWarPassCommand>(42);
    EXPECT_TRUE(run.Season().PremiumPassIsActive);
    EXPECT_EQ(run.model.gameStatistics->WarPassStatistics->WarpassBoughtTimes, 2);
    EXPECT_EQ(run.model.autoBattle->Tokens, 4);
    // Both events name the current season 1, although 42 was passed. The returned arguments still
    // keep the 42.
    EXPECT_EQ(run.log, (std::vector<std::string>{"premium 1", "premium 1"})) << "the argument is not used";
    EXPECT_EQ((*t->GetArgs())[0].AsInteger(), 42);
}

TEST(WarPassCommandsTest, BeforeTheFirstSeasonBattlesAndPurchasesChangeNothing) {
    PassRun run;
    // Gems and doublers are supplied so that the absent season, not an empty balance, is what
    // stops the commands.
    run.model.gameResources->Gems->Value = 100;
    run.model.gameResources->TokenDoublers->Value = 3;
    const std::string hash = run.Hash();
    run.Run<AddTokensForBattleWarPassCommand>(0, DateTime(2026, 1, 3));
    run.Run<BuyWarPassLevelCommand>();
    run.Run<ActivatePremiumPassWarPassCommand>(1);
    // Season 1 exists in the settings but has no state yet, so its tokens are dropped without an
    // error.
    run.Run<AddTokensCommandWarPass>(1, 10);
    run.Run<CheckCurrentSeasonLevelUnlockedCommand>();
    EXPECT_EQ(run.Hash(), hash);

    // Absent pass settings are treated differently from an absent season: these commands throw
    // instead of returning quietly.
    run.settings.WarPassSettings = nullptr;
    EXPECT_THROW(run.Run<CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 1, 3)), NullReferenceError);
    EXPECT_THROW(run.Run<UpdateAddTokenPoolTimeWarPassCommand>(DateTime(2026, 1, 3)), NullReferenceError);
    EXPECT_EQ(run.Hash(), hash);
}

// The shipped season 1 has levels that differ in every number (0 and 100 tokens, skips for 50 and
// 60 gems, free gold 100 then a chest): a level's number is its place in the list, which the claims,
// the unlock events and the skip all take, so a table numbered from 1 would skip or pay the wrong row.
TEST(WarPassCommandsTest, TheShippedSeasonNumbersItsLevelsByTheirPlace) {
    auto loaded = Halvrek::SharedLogic::Settings::BuiltInGameSettings::Load();
    // Stops the test if the settings failed to load, because the loop below dereferences them.
    ASSERT_TRUE(loaded.Settings);
    for (const auto& season : *loaded.Settings->WarPassSettings->Seasons)
        for (size_t i = 0; i < season->LevelsSettings->size(); ++i)
            EXPECT_EQ((*season->LevelsSettings)[i]->Level, static_cast<int32_t>(i)) << "season " << season->SeasonId;

    RulesCommandRun run(*loaded.Settings);
    std::vector<std::string> unlocked;
    run.model.gameProgression->WarPassModel->OnWarPassLevelUnlocked.Subscribe(
        [&](int32_t s, int32_t l) { unlocked.push_back(std::to_string(s) + "/" + std::to_string(l)); });
    std::vector<Shop::PaymentData> payments;
    run.model.gameResources->OnCurrencyPayment.Subscribe([&](const Shop::PaymentData& p) { payments.push_back(p); });
    // A date on which the shipped season 1 is running; the ASSERT on the season id below fails if
    // that ever changes.
    run.Run<CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 12, 10));
    auto& season = *run.model.gameProgression->WarPassModel->GetCurrentSeason();
    ASSERT_EQ(season.SeasonId, 1);
    // Exactly the price of the second row. Charging the first row's 50 would leave 10 gems, so the
    // zero balance below proves which row was used.
    run.model.gameResources->Gems->Value = 60;
    run.Run<BuyWarPassLevelCommand>();
    EXPECT_EQ(season.Tokens->Value, 100) << "the skip reaches the second row's threshold";
    EXPECT_EQ(run.model.gameResources->Gems->Value, 0) << "at the second row's price";
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].ProductId, "BuyWarPassLevel_1");

    // Neither the season start nor the purchase opened a level, so this check opens both: 0 tokens
    // for the first and 100 for the second.
    run.Run<CheckCurrentSeasonLevelUnlockedCommand>();
    EXPECT_EQ(unlocked, (std::vector<std::string>{"1/0", "1/1"}));
    // Read before the claim, so the test doesn't depend on how much gold the run already has.
    const int32_t gold = run.model.gameResources->Gold->Value;
    run.Run<IssueFreeRewardCommandBaseIssueRewardCommandWarPass>(1, 0);
    EXPECT_EQ(run.model.gameResources->Gold->Value, gold + 100) << "the first row's free gold";
    EXPECT_TRUE(season.Levels->at(0)->freeRewardModel->IsObtained);
}
