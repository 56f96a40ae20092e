#pragma once
// When the player may watch a rewarded ad for a purpose, and the watch itself: the purpose's daily
// allowance (R rewards of V views each, a waiting time between views, a reset at midnight of the
// client clock) or the victory chest's offer; the reward granted when a view completes a block and
// every successful view counted, all through bound meta signals. It reads the installed model and
// keeps nothing of its own. WatchAdsSignal must be declared on the hub.
#include <cstdint>
#include <functional>
#include <optional>

#include "client/integrations/ads/AdsDirector.h"
#include "client/integrations/ads/AdsRewardType.h"
#include "client/integrations/ads/AdsRewardsServices.h"
#include "client/services/MetaServicePorts.h"
#include "meta/model/ads/AdsModel.h"
#include "meta/rules/settings/ads/AdsRewardSettings.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::Integrations::Ads {

class AdsRewardsDirector {
public:
    using BaseAdsRewardState = SharedLogic::MetaModels::Ads::BaseAdsRewardState;
    using ConstAdsRewardState = SharedLogic::MetaModels::Ads::ConstAdsRewardState;
    using BaseSettingsForAdsReward = SharedLogic::Source::GameSettings::Ads::BaseSettingsForAdsReward;
    using ConstBaseSettingsForAdsReward = SharedLogic::Source::GameSettings::Ads::ConstBaseSettingsForAdsReward;
    using BaseReward = SharedLogic::Source::RewardData::BaseReward;

    AdsRewardsDirector(Signals::SignalHub& signalBus, Services::IGameSettingsSource& settingsProvider,
                       Services::IMetaClock& timeDirector, Services::IMetaModelFeed& models,
                       Services::IMetaSignalPort& metaSignals, Services::ISharedRandom& random,
                       IWarPassSystem& warPassSystem, IQuestDirector& questDirector, AdsDirector& adsDirector,
                       IAutoBattleTokens& autoBattleDirector);

    void Initialize();

    [[nodiscard]] bool CanShowAds(AdsRewardType type);
    // The whole watch flow; `onClaimAction` runs when this view granted the reward.
    Tasks::Task<void> ClaimAdsReward(AdsRewardType type, std::function<void()> onClaimAction = {});
    void ClaimConstReward();
    [[nodiscard]] Wire::TimeSpan GetRemainingTimeToAccessAds(AdsRewardType type);
    [[nodiscard]] Wire::TimeSpan GetRemainingTimeToSelfDestroy(AdsRewardType type);
    [[nodiscard]] bool HasActiveConstReward(AdsRewardType type);
    [[nodiscard]] std::optional<BaseReward> GetActiveConstReward(AdsRewardType type) const;
    [[nodiscard]] bool IsConstReward(AdsRewardType type) const;
    void CreateNewRandomConstReward(AdsRewardType type);
    [[nodiscard]] int32_t CountClaimToday(AdsRewardType type) const;
    [[nodiscard]] int32_t MaxCountClaimToday(AdsRewardType type) const;
    [[nodiscard]] int32_t CountViewedAdsRelativelyRewards(AdsRewardType type) const;
    [[nodiscard]] int32_t CountMaxViewedAdsRelativelyRewards(AdsRewardType type) const;
    [[nodiscard]] bool RewardsWillBeClaimed(AdsRewardType type) const;
    void LogAdsInfo(AdsRewardType type);

private:
    [[nodiscard]] BaseAdsRewardState* GetModel(AdsRewardType type, bool log = true) const;
    [[nodiscard]] ConstAdsRewardState* GetConstModel(AdsRewardType type) const;
    [[nodiscard]] const BaseSettingsForAdsReward* GetSettings(AdsRewardType type, bool log = true) const;
    [[nodiscard]] const ConstBaseSettingsForAdsReward* GetConstBaseSettingsForAdsReward(AdsRewardType type) const;
    [[nodiscard]] int64_t ViewsPerReward(AdsRewardType type) const;  // V
    [[nodiscard]] uint64_t GetMaxView(AdsRewardType type) const;     // M
    [[nodiscard]] bool AllTodayAdsViewed(AdsRewardType type) const;
    void CheckRewardAdsModelToday(AdsRewardType type);
    void UpdateAdsRewardsStates();
    [[nodiscard]] bool AdsIsAvailableForViewing(AdsRewardType type);
    [[nodiscard]] bool CanClaimReward(AdsRewardType type) const;
    void ClaimReward(AdsRewardType type);
    void AddViewToModelAfterSuccessShowAds(AdsRewardType type);
    [[nodiscard]] std::optional<BaseReward> GetRandomReward();

    Signals::SignalHub& signalBus_;
    Services::IGameSettingsSource& settingsProvider_;
    Services::IMetaClock& timeDirector_;
    Services::IMetaModelFeed& models_;
    Services::IMetaSignalPort& metaSignals_;
    Services::ISharedRandom& random_;
    IWarPassSystem& warPassSystem_;
    IQuestDirector& questDirector_;
    AdsDirector& adsDirector_;
    IAutoBattleTokens& autoBattleDirector_;
    Services::MetaModel* metaModel_ = nullptr;
    Signals::SignalSubscription modelUpdated_;
};

}  // namespace Halvrek::Client::Integrations::Ads
