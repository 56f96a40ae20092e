/*
 * Runs the daily-login commands against a fixture model and checks the cycle they leave behind:
 * its start day, iteration, settings row and per-reward flags. The settings helper gives the first
 * cycle and the later rows different reward types and lengths, so a balance or a reward count
 * tells which row was used. Times are built as offsets from one midnight, which puts the turnover
 * minutes in plain sight. Where a command must do nothing, the model hash is compared before and
 * after.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "meta/rules/commands/dailylogin/CheckDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/CreateNewDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/IssueDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ResetActiveDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/UnlockDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ViewDailyLoginRewardsCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Halvrek::Wire::DateTime;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

namespace {

using Source::GameSettings::DailyLogins::DailyLoginRewardSettings;

// Makes one reward of the given type per value, in order, so a reward's index in the cycle is its
// position in the list: index 2 of {10, 20, 30, ...} pays 30.
DailyLoginRewardSettings Row(RewardType type, std::vector<int32_t> values) {
    DailyLoginRewardSettings row;
    for (int32_t v : values) row.Rewards->emplace_back(BaseReward(type, v));
    return row;
}

// The first cycle: seven gold rewards 10..70; later rows: seven gem rewards (row 0) and three gold
// rewards of 100, 200, 300 (row 1).
GameSettingsModels::GameSettings DailyLoginGameSettings() {
    auto settings = Testing::NewPlayerSettings();
    Source::GameSettings::DailyLogins::DailyLoginSettings login;
    login.FirstDailyRewards = Row(RewardType::Gold, {10, 20, 30, 40, 50, 60, 70});
    login.DailyRewards->emplace_back(Row(RewardType::Gem, {1, 2, 3, 4, 5, 6, 7}));
    login.DailyRewards->emplace_back(Row(RewardType::Gold, {100, 200, 300}));
    settings.dailyLoginSettings = login;
    return settings;
}

// (unlocked, obtained) per reward of the cycle.
std::vector<std::pair<bool, bool>> States(const MetaModels::MetaModel& model) {
    std::vector<std::pair<bool, bool>> out;
    for (const auto& r : *model.dailyLogin->ActiveRewards) out.emplace_back(r->IsUnlocked, r->IsObtained);
    return out;
}

const DateTime DayD(2026, 3, 10);

// Offsets add up from midnight of DayD: At(6, 23, 59) is one minute before At(7).
DateTime At(int32_t days, int32_t hour = 0, int32_t minute = 0) {
    return DayD.AddTicks(days * Halvrek::Wire::TimeSpan::TicksPerDay + hour * Halvrek::Wire::TimeSpan::TicksPerHour +
                         minute * Halvrek::Wire::TimeSpan::TicksPerMinute);
}

}  // namespace

// The cycle lasts as many days as it has rewards. Seven rewards from DayD end at At(7); three
// rewards from At(7) end at At(10).
TEST(DailyLoginCommandsTest, ANewPlayersFirstCheckStartsTheFirstCycleAndTheNextTurnsOverAtDayDPlus7) {
    RulesCommandRun run(DailyLoginGameSettings());
    int updates = 0;
    // Subscribed before the first check, so the notice for creating the cycle is counted.
    run.model.dailyLogin->OnUpdateDailyLoginModel.Subscribe([&] { ++updates; });
    run.Run<CheckDailyLoginRewardsCommand>(At(0, 13, 30), 1);
    // This reference is read again after later checks, so it relies on the commands updating the
    // same model object in place.
    const auto& login = *run.model.dailyLogin;
    EXPECT_EQ(login.RewardIteration, 0);
    EXPECT_EQ(login.StartActivationDate, DayD) << "00:00 of the check's day";
    EXPECT_EQ(login.StartActivationDate.Kind(), Halvrek::Wire::DateTimeKind::Unspecified);
    // Row 1 was asked for, yet seven rewards appear instead of its three: the first cycle comes
    // from FirstDailyRewards whatever row number is passed.
    EXPECT_EQ(States(run.model), (std::vector<std::pair<bool, bool>>(7, {false, false})));
    EXPECT_EQ(updates, 1);

    const std::string hash = run.Hash();
    run.Run<CheckDailyLoginRewardsCommand>(At(6, 23, 59), 1);
    EXPECT_EQ(run.Hash(), hash) << "the seventh day is still part of the cycle";

    // Midnight of the eighth day is already outside the cycle, so the turnover needs no extra
    // minute.
    run.Run<CheckDailyLoginRewardsCommand>(At(7), 1);
    EXPECT_EQ(login.RewardIteration, 1);
    EXPECT_EQ(login.StartActivationDate, At(7));
    EXPECT_EQ(login.CurrentSettingsIndex, 1);
    EXPECT_EQ(login.ActiveRewards->size(), 3u) << "row 1 of the later rows";

    // A row number past the rows takes the last row; the three-day cycle turns over at D + 10.
    run.Run<CheckDailyLoginRewardsCommand>(At(9, 23, 59), 5);
    EXPECT_EQ(login.RewardIteration, 1);
    // Row 5 is past the two later rows and becomes index 1, the last one.
    run.Run<CheckDailyLoginRewardsCommand>(At(10, 0, 1), 5);
    EXPECT_EQ(login.RewardIteration, 2);
    EXPECT_EQ(login.CurrentSettingsIndex, 1);
}

// Unlocking and obtaining are separate flags. Issuing sets the second without looking at the
// first.
TEST(DailyLoginCommandsTest, IssuingAppliesTheCurrentRowsRewardEvenWhenItWasNeverUnlocked) {
    RulesCommandRun run(DailyLoginGameSettings());
    run.Run<CheckDailyLoginRewardsCommand>(At(0), 0);
    run.Run<UnlockDailyLoginRewardCommand>(0);
    run.Run<IssueDailyLoginRewardCommand>(2);
    EXPECT_EQ(States(run.model)[0], (std::pair{true, false}));
    EXPECT_EQ(States(run.model)[2], (std::pair{false, true}));
    // The balance equals the reward itself, so this relies on the new player starting without
    // gold.
    EXPECT_EQ(run.model.gameResources->Gold->Value, 30) << "first-cycle row";

    // Starts the next cycle directly, without a check first. Index 3 now pays 4 gems; the first
    // cycle's index 3 would have paid 40 gold, which is why gold must stay at 30.
    run.Run<CreateNewDailyLoginRewardsCommand>(At(7), 0);
    run.Run<IssueDailyLoginRewardCommand>(3);
    EXPECT_EQ(run.model.gameResources->Gems->Value, 4) << "later row 0";
    EXPECT_EQ(run.model.gameResources->Gold->Value, 30);

    // An index outside the cycle fails before anything changes.
    const std::string hash = run.Hash();
    // Seven rewards have indices 0 to 6, so 7 is the first one outside.
    IssueDailyLoginRewardCommand outside(7);
    EXPECT_THROW(run.Execute(outside), std::out_of_range);
    EXPECT_EQ(run.Hash(), hash);
}

TEST(DailyLoginCommandsTest, AResetRestartsTheSameRowFromThatDayAndViewingRecordsTheTime) {
    RulesCommandRun run(DailyLoginGameSettings());
    run.Run<CheckDailyLoginRewardsCommand>(At(0), 1);
    run.Run<CheckDailyLoginRewardsCommand>(At(7), 1);
    run.Run<UnlockDailyLoginRewardCommand>(1);
    run.Run<IssueDailyLoginRewardCommand>(1);
    EXPECT_EQ(run.model.gameResources->Gold->Value, 200);

    // The start is cut down to midnight, At(8, 15) becoming At(8). The iteration and row stay,
    // while the unlocked and obtained flags are cleared.
    run.Run<ResetActiveDailyLoginRewardCommand>(At(8, 15));
    const auto& login = *run.model.dailyLogin;
    EXPECT_EQ(login.StartActivationDate, At(8));
    EXPECT_EQ(login.RewardIteration, 1);
    EXPECT_EQ(login.CurrentSettingsIndex, 1);
    EXPECT_EQ(States(run.model), (std::vector<std::pair<bool, bool>>(3, {false, false})));

    run.Run<ViewDailyLoginRewardsCommand>(At(8, 16, 5));
    // Unlike the cycle's start, the view time keeps its hour and minute.
    EXPECT_EQ(login.LastViewRewardsDate, At(8, 16, 5));
}

TEST(DailyLoginCommandsTest, WithoutSettingsOrACycleNothingChanges) {
    RulesCommandRun run;  // no daily-login settings
    const std::string hash = run.Hash();
    run.Run<CheckDailyLoginRewardsCommand>(At(0), 0);
    run.Run<CreateNewDailyLoginRewardsCommand>(At(0), 0);
    run.Run<ResetActiveDailyLoginRewardCommand>(At(0));
    EXPECT_EQ(run.Hash(), hash);

    // Here the settings exist but no check has run, so the reset has no active cycle to restart.
    RulesCommandRun fresh(DailyLoginGameSettings());
    const std::string freshHash = fresh.Hash();
    fresh.Run<ResetActiveDailyLoginRewardCommand>(At(0));
    EXPECT_EQ(fresh.Hash(), freshHash) << "before the first cycle there is nothing to reset";
}
