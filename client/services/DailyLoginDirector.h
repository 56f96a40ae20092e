#pragma once
// Keeps the daily-login cycle of the installed model in step with the client clock whenever a model
// arrives (a new cycle, a restarted cycle or today's reward unlocked, each a bound meta signal),
// answers the lobby's questions and claims the ready reward.
#include <cstdint>

#include "client/services/MetaServicePorts.h"
#include "meta/model/dailylogin/DailyLoginModel.h"
#include "meta/rules/settings/dailylogin/DailyLoginSettings.h"

namespace Halvrek::Client::Services {

class DailyLoginDirector {
public:
    using DailyLoginModelType = SharedLogic::MetaModels::DailyLogins::DailyLoginModel;
    using DailyLoginSettingsType = SharedLogic::Source::GameSettings::DailyLogins::DailyLoginSettings;
    using RewardSet = SharedLogic::Source::GameSettings::DailyLogins::DailyLoginRewardSettings;
    using RewardStates = SharedLogic::RecordArray<SharedLogic::MetaModels::DailyLogins::DailyLoginRewardModel>;

    DailyLoginDirector(IMetaModelFeed& models, IGameSettingsSource& settings, IMetaClock& timeDirector,
                       IMetaSignalPort& metaSignals, ISharedRandom& random);

    void Initialize();
    [[nodiscard]] DailyLoginModelType& DailyLoginModel() const;
    [[nodiscard]] const DailyLoginSettingsType& DailyLoginSettings() const;

    void UpdateDailyLoginRewardStates();
    // The current cycle's states and reward set (none when the set index names no set).
    void GetRewardsStateAndSettings(const RewardStates*& states, const RewardSet*& settings) const;
    [[nodiscard]] bool HasReadyToClaimReward() const;
    [[nodiscard]] int32_t GetLastObtainedRewardIndex() const;
    [[nodiscard]] bool CanViewRewardsToday() const;
    void SaveViewRewardsToday();
    void ClaimDailyLoginReward();

private:
    IMetaModelFeed& models_;
    IGameSettingsSource& settingsProvider_;
    IMetaClock& timeDirector_;
    IMetaSignalPort& metaSignals_;
    ISharedRandom& random_;
    MetaModel* model_ = nullptr;
    Signals::SignalSubscription modelUpdated_;
};

}  // namespace Halvrek::Client::Services
