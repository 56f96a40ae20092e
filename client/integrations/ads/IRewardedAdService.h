#pragma once
// The outside rewarded-ad mediation service as the provider uses it (a platform interface: a device
// build adapts the service's own library; tests and headless builds use ScriptedRewardedAdService).
// Notices arrive on the main thread.
#include <cstdint>
#include <functional>
#include <string>

namespace Halvrek::Client::Integrations::Ads {

// The service's error codes; written to the log by name.
enum class AdServiceErrorCode : int32_t {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
};

[[nodiscard]] std::string AdServiceErrorName(AdServiceErrorCode code);

// The eight rewarded-ad notices, each naming the ad unit.
class IRewardedAdNotices {
public:
    virtual ~IRewardedAdNotices() = default;
    virtual void OnRewardedAdLoaded(const std::string& adUnitId) = 0;
    virtual void OnRewardedAdLoadFailed(const std::string& adUnitId, AdServiceErrorCode code) = 0;
    virtual void OnRewardedAdDisplayFailed(const std::string& adUnitId, AdServiceErrorCode code) = 0;
    virtual void OnRewardedAdDisplayed(const std::string& adUnitId) = 0;
    virtual void OnRewardedAdClicked(const std::string& adUnitId) = 0;
    virtual void OnRewardedAdHidden(const std::string& adUnitId) = 0;
    virtual void OnRewardedAdReceivedReward(const std::string& adUnitId, const std::string& label, int32_t amount) = 0;
    virtual void OnRewardedAdRevenuePaid(const std::string& adUnitId) = 0;
};

class IRewardedAdService {
public:
    virtual ~IRewardedAdService() = default;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Starts the initialisation; `onInitialized` runs once it is complete.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Subscribes (or, with null, unsubscribes) the one notice listener.
    virtual void SetRewardedAdNotices(IRewardedAdNotices* listener) = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    // No placement name, no custom data.
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace Halvrek::Client::Integrations::Ads
