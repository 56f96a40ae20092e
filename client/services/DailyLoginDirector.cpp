/*
 * Brings the player's daily-login cycle up to date and answers questions about it. A model update
 * stores the model pointer and runs UpdateDailyLoginRewardStates, which compares elapsed days with
 * obtained rewards and edits nothing itself: it fires meta signals whose commands do the work. The
 * query and claim methods read the same stored model, so they throw until the first update has
 * arrived.
 */
#include "client/services/DailyLoginDirector.h"

#include <stdexcept>

#include "client/shell/util/Logger.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Services {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;
}

DailyLoginDirector::DailyLoginDirector(IMetaModelFeed& models, IGameSettingsSource& settings, IMetaClock& timeDirector,
                                       IMetaSignalPort& metaSignals, ISharedRandom& random)
    : models_(models), settingsProvider_(settings), timeDirector_(timeDirector), metaSignals_(metaSignals), random_(random) {}

void DailyLoginDirector::Initialize() {
    // model_ has to be set before the update, which reads it through DailyLoginModel. The settings
    // must be present by then too, or DailyLoginSettings throws inside this handler.
    modelUpdated_ = models_.SubscribeMetaModelUpdated([this](MetaModel& m) {
        model_ = &m;
        UpdateDailyLoginRewardStates();
    });
}

DailyLoginDirector::DailyLoginModelType& DailyLoginDirector::DailyLoginModel() const {
    if (!model_) throw std::logic_error("daily login read before the first model");
    return *model_->dailyLogin;
}

const DailyLoginDirector::DailyLoginSettingsType& DailyLoginDirector::DailyLoginSettings() const {
    const auto* settings = settingsProvider_.CurrentGameSettings();
    if (!settings || !settings->dailyLoginSettings) throw std::logic_error("no daily-login settings");
    return *settings->dailyLoginSettings;
}

void DailyLoginDirector::UpdateDailyLoginRewardStates() {
    const Wire::DateTime now = timeDirector_.GetNow();
    auto& model = DailyLoginModel();
    // Days here are 24-hour spans counted from StartActivationDate, not calendar days.
    const double elapsedDays = (now - model.StartActivationDate).TotalDays();
    const int32_t length = model.ActiveRewards ? static_cast<int32_t>(model.ActiveRewards->size()) : 0;
    const auto& sets = DailyLoginSettings().DailyRewards;
    const int32_t setCount = sets ? static_cast<int32_t>(sets->size()) : 0;
    // Drawn on every run, used or not: the server receives the client's choice.
    const int32_t random = setCount > 0 ? random_.Range(0, setCount) : 0;

    // With 7 rewards, 6.9 elapsed days still belong to the cycle and 7.0 starts a new one. The
    // create signal goes first: its command has run on return, so the unlock of index 0 meets the
    // new cycle.
    if (length <= elapsedDays) {
        metaSignals_.FireMetaSignal("CreateNewDailyLoginRewardMetaSignal", Args(now, random));
        metaSignals_.FireMetaSignal("UnlockDailyLoginRewardMetaSignal", Args(0));
        return;
    }
    const auto days = static_cast<int32_t>(elapsedDays);
    int32_t obtained = 0;
    for (const auto& r : *model.ActiveRewards) obtained += r->IsObtained;
    // With 2.7 elapsed days, days is 2: 0 or 1 obtained means a missed day and restarts the cycle,
    // 2 unlocks index 2, and 3 fires nothing because today's reward is already taken.
    if (obtained <= days - 1) {
        metaSignals_.FireMetaSignal("ResetActiveDailyLoginRewardMetaSignal", Args(now));
        metaSignals_.FireMetaSignal("UnlockDailyLoginRewardMetaSignal", Args(0));
    } else if (obtained == days) {
        metaSignals_.FireMetaSignal("UnlockDailyLoginRewardMetaSignal", Args(days));
    }
}

void DailyLoginDirector::GetRewardsStateAndSettings(const RewardStates*& states, const RewardSet*& settings) const {
    const auto& model = DailyLoginModel();
    states = &model.ActiveRewards;
    const auto& all = DailyLoginSettings();
    // Iteration 0 has a reward set of its own, so CurrentSettingsIndex is not consulted.
    if (model.RewardIteration == 0) {
        settings = all.FirstDailyRewards.Get();
        return;
    }
    const int32_t index = model.CurrentSettingsIndex;
    settings = all.DailyRewards && index >= 0 && index < static_cast<int32_t>(all.DailyRewards->size())
                   ? (*all.DailyRewards)[static_cast<size_t>(index)].Get()
                   : nullptr;
}

bool DailyLoginDirector::HasReadyToClaimReward() const {
    const auto& rewards = DailyLoginModel().ActiveRewards;
    if (!rewards) return false;
    for (const auto& r : *rewards)
        if (r->IsUnlocked && !r->IsObtained) return true;
    return false;
}

int32_t DailyLoginDirector::GetLastObtainedRewardIndex() const {
    const auto& rewards = DailyLoginModel().ActiveRewards;
    // The scan runs to the end, so with 0, 1 and 3 obtained the result is 3; -1 means none.
    int32_t last = -1;
    if (rewards)
        for (size_t i = 0; i < rewards->size(); ++i)
            if ((*rewards)[i]->IsObtained) last = static_cast<int32_t>(i);
    return last;
}

bool DailyLoginDirector::CanViewRewardsToday() const {
    const Wire::DateTime now = timeDirector_.GetNow();
    const Wire::DateTime last = DailyLoginModel().LastViewRewardsDate;
    // The same weekday may be today or a week ago, and the elapsed time tells them apart: Monday
    // 09:00 to Monday 20:00 is under a day, to the next Monday 09:00 it is 7.
    if (now.DayOfWeek() != last.DayOfWeek()) return true;
    return (now - last).TotalDays() > 1.0;
}

void DailyLoginDirector::SaveViewRewardsToday() {
    if (!CanViewRewardsToday()) return;
    metaSignals_.FireMetaSignal("ViewDailyLoginRewardsMetaSignal", Args(timeDirector_.GetNow()));
}

void DailyLoginDirector::ClaimDailyLoginReward() {
    const auto& rewards = DailyLoginModel().ActiveRewards;
    if (rewards)
        for (size_t i = 0; i < rewards->size(); ++i)
            if ((*rewards)[i]->IsUnlocked && !(*rewards)[i]->IsObtained) {
                // One reward per call, the lowest ready index. Returning at once also avoids
                // walking on through a list the command may have changed.
                metaSignals_.FireMetaSignal("IssueDailyLoginRewardMetaSignal", Args(static_cast<int32_t>(i)));
                return;
            }
    Logger::Log("All items claim");
}

}  // namespace Halvrek::Client::Services
