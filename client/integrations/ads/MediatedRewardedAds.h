#pragma once
// The rewarded-ad provider over the mediation service: initialises it, keeps one rewarded ad loaded
// (reloading after every show, retrying failed loads after 2, 4, 8 ... 64 seconds of frame time) and
// turns the service's notices into the outcome of a show. Lines go to the engine's plain log; the SDK
// key and the user id are never written.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "client/integrations/ads/IAdsProvider.h"
#include "client/integrations/ads/IRewardedAdService.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Integrations::Ads {

// Build settings of the rewarded placement (chosen per build kind, never constants of the code).
struct RewardedAdsSettings {
    std::string sdkKey;    // 86 characters of the URL-safe Base64 alphabet
    std::string adUnitId;  // 16 hexadecimal digits

    [[nodiscard]] bool IsValid() const;
};

class MediatedRewardedAds final : public IAdsProvider, private IRewardedAdNotices {
public:
    // Initialises the service at once (nothing when the settings are not valid: no ad is ever ready).
    MediatedRewardedAds(IRewardedAdService& service, Tasks::FrameLoop& loop, RewardedAdsSettings settings);
    ~MediatedRewardedAds() override;
    MediatedRewardedAds(const MediatedRewardedAds&) = delete;
    MediatedRewardedAds& operator=(const MediatedRewardedAds&) = delete;

    [[nodiscard]] bool ReadyToWatchRewarded() const override;
    int SubscribeOnReadyToWatch(std::function<void()> handler) override;
    void UnsubscribeOnReadyToWatch(int id) override;
    void InitSdk() override;
    void SetUserId(const std::string& userId) override;
    Rpc::Pending<ShowAdResult> ShowRewardedAd() override;
    void ShowDebugger() override;

    [[nodiscard]] int32_t RewardedRetryAttempt() const { return rewardedRetryAttempt_; }
    [[nodiscard]] bool ShowPending() const { return pendingShow_.has_value(); }

private:
    void LoadRewardedAd();
    Tasks::Task<void> LoadAfter(int64_t seconds);

    void OnRewardedAdLoaded(const std::string& adUnitId) override;
    void OnRewardedAdLoadFailed(const std::string& adUnitId, AdServiceErrorCode code) override;
    void OnRewardedAdDisplayFailed(const std::string& adUnitId, AdServiceErrorCode code) override;
    void OnRewardedAdDisplayed(const std::string& adUnitId) override;
    void OnRewardedAdClicked(const std::string& adUnitId) override;
    void OnRewardedAdHidden(const std::string& adUnitId) override;
    void OnRewardedAdReceivedReward(const std::string& adUnitId, const std::string& label, int32_t amount) override;
    void OnRewardedAdRevenuePaid(const std::string& adUnitId) override;

    IRewardedAdService& service_;
    Tasks::FrameLoop& loop_;
    RewardedAdsSettings settings_;
    bool initStarted_ = false;
    int32_t rewardedRetryAttempt_ = 0;
    std::optional<Rpc::Promise<ShowAdResult>> pendingShow_;
    Tasks::Task<void> retry_;
    std::map<int, std::function<void()>> onReadyToWatch_;
    int nextHandlerId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Integrations::Ads
