/*
 * Subscribes to the provider on construction and unsubscribes on destruction, since the callback
 * holds `this`; a show fires status on, awaits the ad, then fires status off and the completion
 * signal.
 */
#include "client/integrations/ads/AdsDirector.h"

#include "client/connection/ConnectionTypes.h"
#include "client/integrations/ads/ShowAdResult.h"

namespace Halvrek::Client::Integrations::Ads {

AdsDirector::AdsDirector(Signals::SignalHub& signalBus, IAdsProvider& provider) : signalBus_(signalBus), provider_(provider) {
    readySubscription_ = provider_.SubscribeOnReadyToWatch([this] {
        // Looping over a copy lets a handler add or remove entries in the list without
        // invalidating the loop.
        auto handlers = OnReadyToWatchRewarded;
        for (auto& h : handlers)
            if (h) h();
    });
}

AdsDirector::~AdsDirector() { provider_.UnsubscribeOnReadyToWatch(readySubscription_); }

Tasks::Task<ShowAdResult> AdsDirector::ShowRewardedAds(AdsRewardType place) {
    signalBus_.Fire(Network::OnAdsStatusChangeSignal{true});
    ShowAdResult result = co_await provider_.ShowRewardedAd();
    signalBus_.Fire(Network::OnAdsStatusChangeSignal{false});
    signalBus_.Fire(WatchAdsCompleteSignal{place, result});
    co_return result;
}

}  // namespace Halvrek::Client::Integrations::Ads
