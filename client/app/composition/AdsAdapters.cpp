/*
 * Answers rewarded-ad requests without a network, and forwards the war pass token counts and the
 * daily quest refresh to their systems. The ad service posts its replies to the frame loop, so a
 * caller has returned from its request before the notice arrives.
 */
#include "client/app/composition/AdsAdapters.h"

#include "client/quests/QuestDirector.h"
#include "client/quests/WarPassSystem.h"

namespace Halvrek::Client {

void NoAdNetworkService::Initialize(std::function<void()> onInitialized) {
    std::weak_ptr<bool> alive = alive_;
    loop_.Post([alive, done = std::move(onInitialized)] {
        if (alive.lock() && done) done();
    });
}

void NoAdNetworkService::LoadRewardedAd(const std::string& adUnitId) {
    ++loads_;
    std::weak_ptr<bool> alive = alive_;
    loop_.Post([this, alive, adUnitId] {
        // The weak pointer is tested before any member is touched, as the service may be gone by
        // then. The listener is read when the task runs, not when it was posted.
        if (alive.lock() && listener_) listener_->OnRewardedAdLoadFailed(adUnitId, Integrations::Ads::AdServiceErrorCode::NoFill);
    });
}

void NoAdNetworkService::ShowRewardedAd(const std::string& adUnitId) {
    std::weak_ptr<bool> alive = alive_;
    loop_.Post([this, alive, adUnitId] {
        if (alive.lock() && listener_)
            listener_->OnRewardedAdDisplayFailed(adUnitId, Integrations::Ads::AdServiceErrorCode::FullscreenAdNotReady);
    });
}

int32_t WarPassTokenPool::TokenPool() const { return warPass_->TokenPool(); }

int32_t WarPassTokenPool::MaxTokenPool() const { return warPass_->MaxTokenPool(); }

void DailyQuestsRefresh::UpdateDailyQuest(bool considerTime) { quests_->UpdateDailyQuest(considerTime); }

} // namespace Halvrek::Client
