/*
 * A started show is settled through one promise, pendingShow_: ShowRewardedAd creates it, and the
 * service's reward, hidden or display-failed notice gives it its value. Control starts in the
 * constructor, which calls InitSdk; once the service reports that it is initialised, this object
 * becomes its listener and asks for the first load. From then on the notices drive the cycle: a
 * hidden or undisplayed ad asks for the next load at once, a failed load after a delay. The state
 * has no lock and relies on notices arriving on the main thread.
 */
#include "client/integrations/ads/MediatedRewardedAds.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Integrations::Ads {

namespace {
using Log::EngineLog;

bool IsUrlSafeBase64(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
}  // namespace

// all_of holds for an empty string, so the length checks are what refuse a setting left blank.
bool RewardedAdsSettings::IsValid() const {
    return sdkKey.size() == 86 && std::all_of(sdkKey.begin(), sdkKey.end(), IsUrlSafeBase64) && adUnitId.size() == 16 &&
           std::all_of(adUnitId.begin(), adUnitId.end(), IsHex);
}

MediatedRewardedAds::MediatedRewardedAds(IRewardedAdService& service, Tasks::FrameLoop& loop, RewardedAdsSettings settings)
    : service_(service), loop_(loop), settings_(std::move(settings)) {
    InitSdk();
}

MediatedRewardedAds::~MediatedRewardedAds() {
    *alive_ = false;
    // Stops notices from reaching a destroyed object. The callback given to Initialize is guarded
    // separately, by the weak pointer in InitSdk.
    if (initStarted_) service_.SetRewardedAdNotices(nullptr);
}

void MediatedRewardedAds::InitSdk() {
    if (initStarted_) return;
    if (!settings_.IsValid()) {
        // Normal where no ads network is set up (as in this build): information, not a fault.
        EngineLog::Info("Rewarded ads are off: the SDK key or the ad unit setting is not valid");
        return;
    }
    // Set before the service answers, so a second InitSdk cannot start it twice. It means started,
    // not finished: ReadyToWatchRewarded and SetUserId already call the service in the meantime.
    initStarted_ = true;
    std::weak_ptr<bool> alive = alive_;
    service_.SetSdkKey(settings_.sdkKey);
    service_.Initialize([this, alive] {
        // The service may finish after this object is gone. alive_ is the only strong owner of the
        // flag, so the weak pointer has expired by then and `this` is not touched.
        if (alive.expired()) return;
        EngineLog::Info("Rewarded ads service initialized");
        // Listening comes before the load, or the outcome of this first load could be missed.
        service_.SetRewardedAdNotices(this);
        LoadRewardedAd();
    });
}

bool MediatedRewardedAds::ReadyToWatchRewarded() const {
    return initStarted_ && service_.IsRewardedAdReady(settings_.adUnitId);
}

int MediatedRewardedAds::SubscribeOnReadyToWatch(std::function<void()> handler) {
    const int id = nextHandlerId_++;
    onReadyToWatch_.emplace(id, std::move(handler));
    return id;
}
void MediatedRewardedAds::UnsubscribeOnReadyToWatch(int id) { onReadyToWatch_.erase(id); }

void MediatedRewardedAds::SetUserId(const std::string& userId) {
    // With invalid settings the id is dropped, not kept for later.
    if (initStarted_) service_.SetUserId(userId);
}

Rpc::Pending<ShowAdResult> MediatedRewardedAds::ShowRewardedAd() {
    // One show at a time: a second request while one is on screen fails at once instead of
    // replacing the first, whose caller would then never hear back.
    if (pendingShow_) {
        EngineLog::Info("Show refused: another rewarded ad is showing");
        return Rpc::Pending<ShowAdResult>::FromValue(ShowAdResult{false, "Ad is already showing", std::nullopt, {}});
    }
    if (ReadyToWatchRewarded()) {
        pendingShow_.emplace();
        // Taken before the service is called: a display-failed notice delivered inside
        // ShowRewardedAd empties pendingShow_, and the caller must still get its result.
        auto pending = pendingShow_->GetPending();
        EngineLog::Info("Showing");
        service_.ShowRewardedAd(settings_.adUnitId);
        return pending;
    }
    EngineLog::Info(AdNotReadyError);
    return Rpc::Pending<ShowAdResult>::FromValue(ShowAdResult{false, AdNotReadyError, std::nullopt, {}});
}

void MediatedRewardedAds::ShowDebugger() {
    if (initStarted_) service_.ShowMediationDebugger();
}

void MediatedRewardedAds::LoadRewardedAd() {
    EngineLog::Info("Loading rewarded ad");
    service_.LoadRewardedAd(settings_.adUnitId);
}

Tasks::Task<void> MediatedRewardedAds::LoadAfter(int64_t seconds) {
    co_await loop_.Delay(std::chrono::seconds(seconds), Tasks::DelayType::UnscaledDeltaTime);
    LoadRewardedAd();
}

void MediatedRewardedAds::OnRewardedAdLoaded(const std::string&) {
    EngineLog::Info("Rewarded ad loaded");
    // A success starts the waiting times over, so the next failure waits 2 seconds again.
    rewardedRetryAttempt_ = 0;
    // A handler may unsubscribe itself.
    std::vector<std::function<void()>> handlers;
    // Erasing from the map while looping over it would break the iteration, so copies are called.
    // A handler removed by an earlier one in the same round still runs.
    for (const auto& [id, h] : onReadyToWatch_) handlers.push_back(h);
    for (auto& h : handlers) h();
}

void MediatedRewardedAds::OnRewardedAdLoadFailed(const std::string&, AdServiceErrorCode code) {
    rewardedRetryAttempt_ += 1;
    // The shift is the attempt count held at 6: the first failure waits 1 << 1 = 2 seconds, the
    // third 8, the sixth and later ones 64.
    const int64_t delay = int64_t{1} << std::min(6, rewardedRetryAttempt_);
    const std::string name = AdServiceErrorName(code);
    EngineLog::Info(name + ": next load in " + std::to_string(delay) + " s");
    EngineLog::Info("Rewarded ad failed to load with error code: " + name);
    // Kept in a member because this method returns before the delay has passed.
    retry_ = LoadAfter(delay);
}

void MediatedRewardedAds::OnRewardedAdDisplayFailed(const std::string& adUnitId, AdServiceErrorCode code) {
    const std::string name = AdServiceErrorName(code);
    EngineLog::Info("Rewarded ad failed to display with error code: " + name);
    // The waiting caller hears of the failure instead of waiting for a hidden notice that never comes.
    if (pendingShow_) {
        // Moved out and cleared before the value is set, so a caller that resumes inside SetValue
        // and asks for another show is not refused as already showing.
        auto show = std::move(*pendingShow_);
        pendingShow_.reset();
        show.SetValue(ShowAdResult{false, "Display failed: " + name, adUnitId, {}});
    }
    LoadRewardedAd();
}

void MediatedRewardedAds::OnRewardedAdDisplayed(const std::string&) { EngineLog::Info("Rewarded ad displayed"); }
void MediatedRewardedAds::OnRewardedAdClicked(const std::string&) { EngineLog::Info("Rewarded ad clicked"); }

void MediatedRewardedAds::OnRewardedAdHidden(const std::string& adUnitId) {
    EngineLog::Info("Rewarded ad dismissed");
    // After a reward the promise already has its value, and this notice only frees pendingShow_
    // for the next show. Without a reward the show ends here as dismissed.
    if (pendingShow_) {
        auto show = std::move(*pendingShow_);
        pendingShow_.reset();
        show.SetValue(ShowAdResult{false, DismissedError, adUnitId, {}});  // ignored after a reward
    }
    LoadRewardedAd();
}

void MediatedRewardedAds::OnRewardedAdReceivedReward(const std::string& adUnitId, const std::string&, int32_t) {
    // pendingShow_ stays filled because the ad is still on screen: new shows are refused until the
    // hidden notice arrives.
    if (pendingShow_) pendingShow_->SetValue(ShowAdResult{true, std::nullopt, adUnitId, {}});
    EngineLog::Info("Rewarded ad received reward");
}

void MediatedRewardedAds::OnRewardedAdRevenuePaid(const std::string&) { EngineLog::Info("Rewarded ad revenue paid"); }

}  // namespace Halvrek::Client::Integrations::Ads
