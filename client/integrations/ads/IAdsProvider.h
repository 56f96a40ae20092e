#pragma once
// The rewarded-ad provider behind AdsDirector.
#include <functional>
#include <string>

#include "client/integrations/ads/ShowAdResult.h"
#include "platform/rpc/Pending.h"

namespace Halvrek::Client::Integrations::Ads {

class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;
    // A rewarded ad is loaded and can be shown now.
    [[nodiscard]] virtual bool ReadyToWatchRewarded() const = 0;
    // Raised each time an ad has finished loading; the id is for unsubscribing.
    virtual int SubscribeOnReadyToWatch(std::function<void()> handler) = 0;
    virtual void UnsubscribeOnReadyToWatch(int id) = 0;
    virtual void InitSdk() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Completes on the main thread with the show's outcome.
    virtual Rpc::Pending<ShowAdResult> ShowRewardedAd() = 0;
    virtual void ShowDebugger() = 0;
};

}  // namespace Halvrek::Client::Integrations::Ads
