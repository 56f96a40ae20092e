#pragma once
// The daily-login reward cycle. Every notification is OnUpdateDailyLoginModel, queued.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/dailylogin/DailyLoginRewardModel.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::DailyLogins {

class DailyLoginModel {
public:
    // Wire members, in order.
    int32_t RewardIteration = -1;  // -1 before the first cycle
    int32_t CurrentSettingsIndex = 0;
    Wire::DateTime StartActivationDate;
    Wire::DateTime LastViewRewardsDate;
    RecordArray<DailyLoginRewardModel> ActiveRewards;  // none before the first cycle

    Event<> OnUpdateDailyLoginModel;

    // A new cycle from the creation date's calendar day (00:00, unspecified kind).
    void CreateNewRewardsStates(Wire::DateTime dateCreation, int32_t countRewards, int32_t settingsIndex,
                                IPostExecutionEvents& events) {
        if (countRewards < 0) throw std::length_error("negative reward count");
        StartActivationDate = Midnight(dateCreation);
        RewardIteration = static_cast<int32_t>(static_cast<uint32_t>(RewardIteration) + 1u);
        CurrentSettingsIndex = settingsIndex;
        std::vector<Box<DailyLoginRewardModel>> states;
        for (int32_t i = 0; i < countRewards; ++i) states.emplace_back(DailyLoginRewardModel{});
        ActiveRewards = std::move(states);
        Queue(events);
    }
    // Fresh states within the same cycle; a cycle must exist (ActiveRewards present).
    void ResetActiveRewardsStates(Wire::DateTime restartDate, IPostExecutionEvents& events) {
        if (!ActiveRewards) throw NullReferenceError("no daily-login cycle yet");
        StartActivationDate = Midnight(restartDate);
        for (auto& r : *ActiveRewards) r = DailyLoginRewardModel{};
        Queue(events);
    }
    // The index must name a state of the current cycle; anything else throws before any change.
    void UnlockReward(int32_t rewardIndex, IPostExecutionEvents& events) {
        At(rewardIndex).IsUnlocked = true;
        Queue(events);
    }
    void ObtainReward(int32_t rewardIndex, IPostExecutionEvents& events) {
        At(rewardIndex).IsObtained = true;
        Queue(events);
    }
    void ViewRewards(Wire::DateTime time) { LastViewRewardsDate = time; }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"RewardIteration">(&DailyLoginModel::RewardIteration),
                         Key<"CurrentSettingsIndex">(&DailyLoginModel::CurrentSettingsIndex),
                         Key<"StartActivationDate">(&DailyLoginModel::StartActivationDate),
                         Key<"LastViewRewardsDate">(&DailyLoginModel::LastViewRewardsDate),
                         Key<"ActiveRewards">(&DailyLoginModel::ActiveRewards));
    }

    friend bool operator==(const DailyLoginModel&, const DailyLoginModel&) = default;

private:
    static Wire::DateTime Midnight(Wire::DateTime d) {
        return Wire::DateTime(d.Ticks() - d.Ticks() % Wire::TimeSpan::TicksPerDay, Wire::DateTimeKind::Unspecified);
    }
    DailyLoginRewardModel& At(int32_t index) {
        if (!ActiveRewards) throw NullReferenceError("no daily-login cycle yet");
        if (index < 0 || static_cast<size_t>(index) >= ActiveRewards->size())
            throw std::out_of_range("daily-login reward index");
        return *(*ActiveRewards)[static_cast<size_t>(index)];
    }
    void Queue(IPostExecutionEvents& events) {
        events.AddPostExecutionEvents([this] { OnUpdateDailyLoginModel.Invoke(); });
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::DailyLogins
