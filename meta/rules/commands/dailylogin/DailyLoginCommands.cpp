/*
 * Carries out the daily-login commands against the player's login model and the reward rows in the
 * settings. The check command decides whether the current cycle has run out and, if so, issues the
 * create command, which picks a row and has the model build its reward states. Issuing a reward
 * finds that same row again through the stored iteration and settings index, so both commands must
 * agree on how a row is chosen.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "meta/model/MetaModel.h"
#include "meta/model/common/RewardSource.h"
#include "meta/rules/commands/dailylogin/CheckDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/CreateNewDailyLoginRewardsCommand.h"
#include "meta/rules/commands/dailylogin/IssueDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ResetActiveDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/UnlockDailyLoginRewardCommand.h"
#include "meta/rules/commands/dailylogin/ViewDailyLoginRewardsCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins {

namespace {

using DailyLoginModel = ::Halvrek::SharedLogic::MetaModels::DailyLogins::DailyLoginModel;
using DailyLoginSettings = Source::GameSettings::DailyLogins::DailyLoginSettings;
using DailyLoginRewardSettings = Source::GameSettings::DailyLogins::DailyLoginRewardSettings;

// The first cycle's row, or a later row by index; an index outside the rows fails the command.
const DailyLoginRewardSettings& Row(const DailyLoginSettings& settings, bool firstCycle, int32_t index) {
    // The index is ignored for the first cycle, so it may then hold a value that would be rejected
    // below.
    if (firstCycle) return *settings.FirstDailyRewards;
    if (!settings.DailyRewards) throw NullReferenceError("null daily-login rows");
    const auto& rows = *settings.DailyRewards;
    // The negative test comes first because the cast to size_t would turn -1 into a huge number.
    if (index < 0 || static_cast<size_t>(index) >= rows.size())
        throw std::out_of_range("daily-login row " + std::to_string(index) + " outside the settings");
    return *rows[static_cast<size_t>(index)];
}

// A row without a reward list counts as 0 rewards, so an index check against it rejects every
// index.
int32_t RewardCount(const DailyLoginRewardSettings& row) {
    return row.Rewards ? static_cast<int32_t>(row.Rewards->size()) : 0;
}

}  // namespace

void CheckDailyLoginRewardsCommand::Execute() {
    if (!metaModel().dailyLogin || !gameSettings().dailyLoginSettings) return;
    const DailyLoginModel& login = *metaModel().dailyLogin;
    // With no active rewards the count is 0, so the test below lets a cycle start as soon as
    // checkTime is not before the start date.
    const int32_t rewards = login.ActiveRewards ? static_cast<int32_t>(login.ActiveRewards->size()) : 0;
    // A cycle of n rewards started at 00:00 of day D runs until 00:00 of day D + n.
    if (static_cast<double>(rewards) > (checkTime - login.StartActivationDate).TotalDays()) return;
    executioner().ExecuteCommand(std::make_unique<CreateNewDailyLoginRewardsCommand>(checkTime, randomNotFirstIndex));
}

void CreateNewDailyLoginRewardsCommand::Execute() {
    if (!metaModel().dailyLogin || !gameSettings().dailyLoginSettings) return;
    DailyLoginModel& login = *metaModel().dailyLogin;
    const DailyLoginSettings& settings = *gameSettings().dailyLoginSettings;
    int32_t index = randomNotFirstIndex;
    const int32_t rows = settings.DailyRewards ? static_cast<int32_t>(settings.DailyRewards->size()) : 0;
    // With 3 rows, an index of 5 becomes 2, the last row.
    if (index >= rows) index = rows - 1;
    // The row is chosen before the iteration is raised: -1 means the first cycle is starting.
    const DailyLoginRewardSettings& row = Row(settings, login.RewardIteration == -1, index);
    login.CreateNewRewardsStates(checkTime, RewardCount(row), index, *this);
}

// Needs the login model and the settings to be present. The first cycle is iteration 0 here but -1
// in the create command, because creation has raised the number since then.
void IssueDailyLoginRewardCommand::Execute() {
    DailyLoginModel& login = *metaModel().dailyLogin;
    const DailyLoginRewardSettings& row =
        Row(*gameSettings().dailyLoginSettings, login.RewardIteration == 0, login.CurrentSettingsIndex);
    // Both indices are checked before anything changes.
    if (rewardIndex < 0 || rewardIndex >= RewardCount(row))
        throw std::out_of_range("daily-login reward " + std::to_string(rewardIndex) + " outside the row");
    const Source::RewardData::BaseReward& reward = *(*row.Rewards)[static_cast<size_t>(rewardIndex)];
    // The reward is marked obtained first and applied second, through a command of its own.
    login.ObtainReward(rewardIndex, *this);
    executioner().ExecuteCommand(std::make_unique<ApplyRewardCommand>(reward, -1, RewardSource::WarPass));
}

void UnlockDailyLoginRewardCommand::Execute() { metaModel().dailyLogin->UnlockReward(rewardIndex, *this); }

void ResetActiveDailyLoginRewardCommand::Execute() {
    // A player without a login model, or settings without daily logins, makes this a no-op.
    if (!metaModel().dailyLogin || !gameSettings().dailyLoginSettings) return;
    DailyLoginModel& login = *metaModel().dailyLogin;
    // Before the first cycle there is nothing to restart.
    if (!login.ActiveRewards) return;
    login.ResetActiveRewardsStates(restartDate, *this);
}

void ViewDailyLoginRewardsCommand::Execute() { metaModel().dailyLogin->ViewRewards(time); }

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::DailyLogins
