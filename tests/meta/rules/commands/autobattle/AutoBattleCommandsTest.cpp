/*
 * Runs the auto-battle commands and checks how the token counter is spent, refilled, bought and
 * bounded. AutoBattleSettings supplies the daily amounts, the price and the ad factor, while
 * AutoRun listens to the model's two events and collects what they report. Tests set the counter
 * or settings directly, run commands in sequence on one model, and compare the tokens or, where
 * nothing may change, the model's hash. Several expected values build on the command before, so
 * the order of the runs within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/commands/autobattle/ActivateAutoBattleMetaCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattleTokensForActivatePremiumWarPassMetaCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesByAdsCommand.h"
#include "meta/rules/commands/autobattle/AddAutoBattlesInBattlesCommand.h"
#include "meta/rules/commands/autobattle/CheatSetAutoBattleTokensMetaCommand.h"
#include "meta/rules/commands/autobattle/CheckStateAutoBattleMetaCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::Commands::Battle;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::DateTimeKind;
using Halvrek::SharedLogic::Testing::RulesCommandRun;

namespace {

// 3 tokens a day, 2 more with the premium pass, 15 gems a token, 1.9 tokens an ad.
GameSettingsModels::GameSettings AutoBattleSettings() {
    auto settings = Testing::NewPlayerSettings();
    GameSettingsModels::AutoBattleSettings autoBattle;
    autoBattle.TokensDaily = 3;
    autoBattle.TokensForWarPass = 2;
    autoBattle.TokenPrice = 15;
    settings.AutoBattleSettings = autoBattle;
    Source::GameSettings::Ads::AdsRewardSettings ads;
    Source::GameSettings::Ads::BaseSettingsForAdsReward ad;
    // 1.9 must pay 1 token, so the fraction shows that the amount is truncated and not rounded to
    // 2.
    ad.QuantitativeMeasureOfRemuneration = 1.9f;
    ads.AutoBattleSettings = ad;
    settings.adsRewardSettings = ads;
    return settings;
}

// Subscribes in the constructor, so events are recorded from the first command on. The handlers
// capture this, which ties them to the object's address: an AutoRun must not be copied or moved.
// They are attached to the state the model has at that moment.
struct AutoRun : RulesCommandRun {
    AutoRun() : RulesCommandRun(AutoBattleSettings()) {
        model.autoBattle->OnCanActivate.Subscribe([this](bool b) { answers.push_back(b); });
        model.autoBattle->OnAddAutoBattlesInBattles.Subscribe([this](int32_t p) { prices.push_back(p); });
    }
    int32_t Tokens() const { return model.autoBattle->Tokens; }
    // Adds season 4 and makes it the current one; both are needed for the refill to find its
    // premium flag. With premium false the season exists but grants no extra share, which differs
    // from having no season.
    void StartPremiumSeason(bool premium) {
        MetaModels::GameProgressionModel::WarPassModel::SeasonModel season;
        season.SeasonId = 4;
        season.PremiumPassIsActive = premium;
        model.gameProgression->WarPassModel->Seasons->emplace_back(season);
        model.gameProgression->WarPassModel->CurrenSeasonId = 4;
    }
    std::vector<bool> answers;
    std::vector<int32_t> prices;
};

}  // namespace

// The battle's id decides whether a token is due. The first run takes the counter from 1 to 0 and
// records battle-a, the second matches the recorded id and is allowed without a token, and
// battle-b needs a token that is no longer there.
TEST(AutoBattleCommandsTest, ABattleHoldsOneTokenAndAnEmptyCounterRefuses) {
    AutoRun run;
    run.model.autoBattle->Tokens = 1;
    const auto t = run.Run<ActivateAutoBattleMetaCommand>("battle-a");
    run.Run<ActivateAutoBattleMetaCommand>("battle-a");
    EXPECT_EQ(run.Tokens(), 0) << "the same battle takes one token, also when the counter is 0 by then";
    EXPECT_EQ(run.model.autoBattle->ActiveBattleGuid, "battle-a");
    EXPECT_EQ(*t->GetArgs(), MetaModels::CommandArgs{MetaModels::UntaggedValue(std::string("battle-a"))});

    run.Run<ActivateAutoBattleMetaCommand>("battle-b");
    EXPECT_EQ(run.answers, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(run.Tokens(), 0) << "never below 0";
    EXPECT_EQ(run.model.autoBattle->ActiveBattleGuid, "battle-a") << "a refused battle is not recorded";
}

TEST(AutoBattleCommandsTest, TheDailyRefillSetsTheCounterOnceADayWithThePremiumShare) {
    AutoRun run;
    // 9 is above the daily amount, so a result of 3 proves that the refill assigns the counter;
    // adding would give 12.
    run.model.autoBattle->Tokens = 9;
    run.Run<CheckStateAutoBattleMetaCommand>(DateTime(2026, 3, 10, 23, 59, 0, DateTimeKind::Utc));
    EXPECT_EQ(run.Tokens(), 3) << "the first check of a new model always refills, leftovers are dropped";
    EXPECT_EQ(run.model.autoBattle->DateLastUpdateDailyTokens, DateTime(2026, 3, 10));

    // 1 differs from the daily 3, so a wrong second refill would show in the hash. The day before
    // is tried too: a refill needs a later day, not just a different one.
    run.model.autoBattle->Tokens = 1;
    std::string hash = run.Hash();
    run.Run<CheckStateAutoBattleMetaCommand>(DateTime(2026, 3, 10, 23, 59, 59, DateTimeKind::Utc));
    run.Run<CheckStateAutoBattleMetaCommand>(DateTime(2026, 3, 9, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(run.Hash(), hash) << "the same day, and a clock moved back, change nothing";

    run.StartPremiumSeason(true);
    // One second into the next day is enough. The counter goes from 1 to 3 + 2 = 5, and not to 6,
    // since what was left is replaced.
    run.Run<CheckStateAutoBattleMetaCommand>(DateTime(2026, 3, 11, 0, 0, 1, DateTimeKind::Utc));
    EXPECT_EQ(run.Tokens(), 5) << "daily tokens plus the premium pass's share";

    AutoRun plain;
    plain.StartPremiumSeason(false);
    plain.Run<CheckStateAutoBattleMetaCommand>(DateTime(2026, 3, 11));
    EXPECT_EQ(plain.Tokens(), 3);
}

// The counter runs on through the whole test: 0 + 1 bought = 1, + 1 for the ad = 2, + 2 for the
// premium pass = 4. A command inserted in between shifts the later values.
TEST(AutoBattleCommandsTest, TokensAreBoughtForGemsAddedForAdsAndForThePremiumPass) {
    AutoRun run;
    run.model.gameResources->Gems->Value = 15;
    run.Run<AddAutoBattlesInBattlesCommand>();
    EXPECT_EQ(run.Tokens(), 1);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 0) << "exactly the price is enough";
    EXPECT_EQ(run.prices, std::vector<int32_t>{15});

    // The purchase used up the 15 gems, so this second attempt has 0 and must leave both gems and
    // tokens as they are.
    const std::string hash = run.Hash();
    run.Run<AddAutoBattlesInBattlesCommand>();
    EXPECT_EQ(run.Hash(), hash) << "short of gems";

    run.Run<AddAutoBattlesByAdsCommand>();
    EXPECT_EQ(run.Tokens(), 2) << "an ad factor of 1.9 gives 1 token";
    run.Run<AddAutoBattleTokensForActivatePremiumWarPassMetaCommand>();
    EXPECT_EQ(run.Tokens(), 4);

    // Truncation would give -3 and take the counter from 4 to 1; the amount is held at 0 or more,
    // so it stays at 4.
    run.settings.adsRewardSettings->AutoBattleSettings->QuantitativeMeasureOfRemuneration = -3.5f;
    run.Run<AddAutoBattlesByAdsCommand>();
    EXPECT_EQ(run.Tokens(), 4) << "an ad never takes tokens away";
}

// The lower bound is 0, also when the counter is already negative. The upper bound moves with the
// counter: from 2, a request for 5000 ends at 1002, which is 1000 above the start, while 7 lies
// within reach and is taken as it is.
TEST(AutoBattleCommandsTest, TheDeveloperCommandMovesTheCounterWithinItsBounds) {
    struct Case {
        int32_t before, value, after;
    };
    for (const auto& c : {Case{4, -5, 0}, Case{2, 5000, 1002}, Case{2, 7, 7}, Case{-3, -5, 0}}) {
        AutoRun run;
        run.model.autoBattle->Tokens = c.before;
        const auto t = run.Run<CheatSetAutoBattleTokensMetaCommand>(c.value);
        EXPECT_EQ(run.Tokens(), c.after) << c.before << " to " << c.value;
        // The transaction carries the requested value, not the bounded one: 5000 is sent although
        // 1002 is stored.
        EXPECT_EQ((*t->GetArgs())[0].AsInteger(), c.value);
    }
}

// Separates two kinds of absence: a missing auto-battle state is created on demand, while missing
// settings or a missing season list throw before anything is written.
TEST(AutoBattleCommandsTest, AMissingStateIsCreatedAndMissingSettingsFailWithNoChange) {
    AutoRun run;
    run.model.autoBattle = nullptr;
    run.Run<ActivateAutoBattleMetaCommand>("x");
    ASSERT_TRUE(run.model.autoBattle.HasValue()) << "a model from old data gets a new state";
    EXPECT_EQ(run.model.autoBattle->Tokens, 0);

    // The state is removed again so that the hash can reveal a command that creates it before
    // reading the season list.
    run.model.autoBattle = nullptr;
    run.model.gameProgression->WarPassModel->Seasons = std::nullopt;
    std::string hash = run.Hash();
    EXPECT_THROW(run.Run<CheckStateAutoBattleMetaCommand>(DateTime(2026, 1, 1)), NullReferenceError);
    EXPECT_EQ(run.Hash(), hash) << "a war pass without its season list fails before the state is created";

    run.settings.AutoBattleSettings = nullptr;
    hash = run.Hash();
    EXPECT_THROW(run.Run<CheckStateAutoBattleMetaCommand>(DateTime(2026, 1, 1)), NullReferenceError);
    EXPECT_THROW(run.Run<AddAutoBattlesInBattlesCommand>(), NullReferenceError);
    EXPECT_THROW(run.Run<AddAutoBattleTokensForActivatePremiumWarPassMetaCommand>(), NullReferenceError);
    // The ad command takes its amount from adsRewardSettings, so that part is removed before its
    // run. The hash from above still serves, as it does not change with the settings.
    run.settings.adsRewardSettings = nullptr;
    EXPECT_THROW(run.Run<AddAutoBattlesByAdsCommand>(), NullReferenceError);
    EXPECT_EQ(run.Hash(), hash) << "not even the missing state is created";
}
