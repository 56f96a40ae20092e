#pragma once
// A mediation service without an outside network: records what the provider asks and lets its
// driver (a test, the cheat panel, a headless build) deliver the service's notices. An ad is ready
// between a loaded notice and the next show.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/integrations/ads/IRewardedAdService.h"

namespace Halvrek::Client::Integrations::Ads {

class ScriptedRewardedAdService final : public IRewardedAdService {
public:
    void SetSdkKey(const std::string& sdkKey) override;
    void Initialize(std::function<void()> onInitialized) override;
    void SetUserId(const std::string& userId) override;
    void SetRewardedAdNotices(IRewardedAdNotices* listener) override { listener_ = listener; }
    [[nodiscard]] bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void ShowMediationDebugger() override { calls.push_back("ShowMediationDebugger"); }

    // Driving the service.
    void CompleteInitialization();
    void DeliverLoaded();
    void DeliverLoadFailed(AdServiceErrorCode code);
    void DeliverDisplayFailed(AdServiceErrorCode code);
    void DeliverDisplayed();
    void DeliverClicked();
    void DeliverHidden();
    void DeliverReward(const std::string& label = "reward", int32_t amount = 1);
    void DeliverRevenuePaid();
    // An ad watched to the end: displayed, reward, hidden.
    void WatchToTheEnd();

    [[nodiscard]] bool Initialized() const { return initialized_; }
    [[nodiscard]] bool HasUserId() const { return !userId_.empty(); }
    [[nodiscard]] bool UserIdEquals(const std::string& id) const { return userId_ == id; }
    [[nodiscard]] bool HasListener() const { return listener_ != nullptr; }

    // The calls in order, by name (the SDK key and the user id themselves are not kept in it).
    std::vector<std::string> calls;
    std::string sdkKey;
    std::string adUnit;  // of the last load or show

private:
    std::function<void()> onInitialized_;
    IRewardedAdNotices* listener_ = nullptr;
    bool initialized_ = false;
    bool ready_ = false;
    std::string userId_;
};

}  // namespace Halvrek::Client::Integrations::Ads
