/*
 * Requests are noted and change only local state; nothing is answered until the driver calls
 * CompleteInitialization or one of the Deliver methods. Each Deliver method passes its notice to
 * the registered listener, naming the ad unit of the last load or show; without a listener the
 * notice is lost. A typical run is CompleteInitialization, DeliverLoaded, a show, then
 * WatchToTheEnd.
 */
#include "client/integrations/ads/ScriptedRewardedAdService.h"

namespace Halvrek::Client::Integrations::Ads {

void ScriptedRewardedAdService::SetSdkKey(const std::string& key) {
    calls.push_back("SetSdkKey");
    sdkKey = key;
}
void ScriptedRewardedAdService::Initialize(std::function<void()> onInitialized) {
    calls.push_back("Initialize");
    onInitialized_ = std::move(onInitialized);
}
void ScriptedRewardedAdService::SetUserId(const std::string& userId) {
    calls.push_back("SetUserId");
    userId_ = userId;
}
bool ScriptedRewardedAdService::IsRewardedAdReady(const std::string& adUnitId) const {
    // True only for the unit last loaded or shown; the query itself leaves no entry in calls.
    return ready_ && adUnitId == adUnit;
}
void ScriptedRewardedAdService::LoadRewardedAd(const std::string& adUnitId) {
    calls.push_back("LoadRewardedAd");
    adUnit = adUnitId;
}
void ScriptedRewardedAdService::ShowRewardedAd(const std::string& adUnitId) {
    calls.push_back("ShowRewardedAd");
    adUnit = adUnitId;
    // One loaded ad serves one show, even a show that then fails to display.
    ready_ = false;
}

void ScriptedRewardedAdService::CompleteInitialization() {
    initialized_ = true;
    // Moved to a local first, so a callback that calls Initialize again does not replace the
    // function being run.
    if (auto done = std::move(onInitialized_)) done();
}
void ScriptedRewardedAdService::DeliverLoaded() {
    // Set before the notice, so a listener can show the ad from inside it.
    ready_ = true;
    if (listener_) listener_->OnRewardedAdLoaded(adUnit);
}
void ScriptedRewardedAdService::DeliverLoadFailed(AdServiceErrorCode code) {
    if (listener_) listener_->OnRewardedAdLoadFailed(adUnit, code);
}
void ScriptedRewardedAdService::DeliverDisplayFailed(AdServiceErrorCode code) {
    if (listener_) listener_->OnRewardedAdDisplayFailed(adUnit, code);
}
void ScriptedRewardedAdService::DeliverDisplayed() {
    if (listener_) listener_->OnRewardedAdDisplayed(adUnit);
}
void ScriptedRewardedAdService::DeliverClicked() {
    if (listener_) listener_->OnRewardedAdClicked(adUnit);
}
void ScriptedRewardedAdService::DeliverHidden() {
    if (listener_) listener_->OnRewardedAdHidden(adUnit);
}
void ScriptedRewardedAdService::DeliverReward(const std::string& label, int32_t amount) {
    if (listener_) listener_->OnRewardedAdReceivedReward(adUnit, label, amount);
}
void ScriptedRewardedAdService::DeliverRevenuePaid() {
    if (listener_) listener_->OnRewardedAdRevenuePaid(adUnit);
}
// The reward must come before the hidden notice: the other way round, the provider would settle
// the show as dismissed.
void ScriptedRewardedAdService::WatchToTheEnd() {
    DeliverDisplayed();
    DeliverReward();
    DeliverHidden();
}

}  // namespace Halvrek::Client::Integrations::Ads
