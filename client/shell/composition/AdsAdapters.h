#pragma once
// The rewarded ads' ports: the provider this headless client has (none), and the war pass's and the
// quests' views the reward rules read.
#include <functional>
#include <map>
#include <string>

#include "client/integrations/ads/AdsRewardsServices.h"
#include "client/integrations/ads/IAdsProvider.h"

namespace Halvrek::Client {

namespace WarPass {
class WarPassSystem;
}
namespace Quests {
class QuestDirector;
}

// No ad network is on this machine: no ad is ever loaded, so none is ready, and a show request ends at
// once as not watched ("Ad not ready!"). The user id it is given is not kept.
class UnavailableAdsProvider final : public Integrations::Ads::IAdsProvider {
public:
    [[nodiscard]] bool ReadyToWatchRewarded() const override { return false; }
    // Nothing ever loads, so a subscriber is never called.
    int SubscribeOnReadyToWatch(std::function<void()>) override { return ++subscriptions_; }
    void UnsubscribeOnReadyToWatch(int) override {}
    void InitSdk() override {}
    void SetUserId(const std::string&) override {}
    Rpc::Pending<Integrations::Ads::ShowAdResult> ShowRewardedAd() override;
    void ShowDebugger() override {}

private:
    int subscriptions_ = 0;
};

class WarPassTokenPool final : public Integrations::Ads::IWarPassSystem {
public:
    explicit WarPassTokenPool(const WarPass::WarPassSystem& warPass) : warPass_(&warPass) {}
    [[nodiscard]] int32_t TokenPool() const override;
    [[nodiscard]] int32_t MaxTokenPool() const override;

private:
    const WarPass::WarPassSystem* warPass_;
};

class DailyQuestsRefresh final : public Integrations::Ads::IQuestDirector {
public:
    explicit DailyQuestsRefresh(Quests::QuestDirector& quests) : quests_(&quests) {}
    void UpdateDailyQuest(bool considerTime) override;

private:
    Quests::QuestDirector* quests_;
};

} // namespace Halvrek::Client
