/*
 * Answers the rewarded ad rules without an ad network: a show request comes back as an already
 * finished failure, while token pool and quest refresh calls pass straight to systems the adapters
 * point at but do not own.
 */
#include "client/shell/composition/AdsAdapters.h"

#include "client/quests/QuestDirector.h"
#include "client/quests/WarPassSystem.h"

namespace Halvrek::Client {

Rpc::Pending<Integrations::Ads::ShowAdResult> UnavailableAdsProvider::ShowRewardedAd() {
    return Rpc::Pending<Integrations::Ads::ShowAdResult>::FromValue(
        Integrations::Ads::ShowAdResult{false, std::string(Integrations::Ads::AdNotReadyError), std::nullopt, {}});
}

int32_t WarPassTokenPool::TokenPool() const { return warPass_->TokenPool(); }

int32_t WarPassTokenPool::MaxTokenPool() const { return warPass_->MaxTokenPool(); }

void DailyQuestsRefresh::UpdateDailyQuest(bool considerTime) { quests_->UpdateDailyQuest(considerTime); }

} // namespace Halvrek::Client
