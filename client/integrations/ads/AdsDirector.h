#pragma once
// The application's rewarded-ad service: shows an ad through its provider and tells the client that
// an ad is on screen (OnAdsStatusChangeSignal) and that a show has finished (WatchAdsCompleteSignal).
// Both signals must be declared on the hub.
#include <functional>
#include <string>
#include <vector>

#include "client/integrations/ads/AdsRewardType.h"
#include "client/integrations/ads/IAdsProvider.h"
#include "client/shell/startup/StartSceneServices.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Integrations::Ads {

class AdsDirector final : public IAdsDirector {
public:
    AdsDirector(Signals::SignalHub& signalBus, IAdsProvider& provider);
    ~AdsDirector() override;
    AdsDirector(const AdsDirector&) = delete;
    AdsDirector& operator=(const AdsDirector&) = delete;

    [[nodiscard]] bool ReadyToWatchRewarded() const { return provider_.ReadyToWatchRewarded(); }
    // A failure of the provider ends the task with it; the closing signals are then not fired.
    Tasks::Task<ShowAdResult> ShowRewardedAds(AdsRewardType place);
    void SetUserId(const std::string& userId) override { provider_.SetUserId(userId); }
    void ShowDebugger() { provider_.ShowDebugger(); }

    // Re-raised whenever the provider has loaded an ad.
    std::vector<std::function<void()>> OnReadyToWatchRewarded;

private:
    Signals::SignalHub& signalBus_;
    IAdsProvider& provider_;
    int readySubscription_ = 0;
};

}  // namespace Halvrek::Client::Integrations::Ads
