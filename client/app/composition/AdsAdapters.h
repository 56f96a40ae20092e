#pragma once
// The rewarded ads' ports: the mediation service this machine has (no ad network), and the war pass's and the
// quests' views the reward rules read.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "client/integrations/ads/AdsRewardsServices.h"
#include "client/integrations/ads/IAdsProvider.h"
#include "client/integrations/ads/IRewardedAdService.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client {

namespace WarPass {
class WarPassSystem;
}
namespace Quests {
class QuestDirector;
}

// The rewarded-ad mediation service of this machine, which reaches no ad network: initialisation ends at
// once, every load fails for lack of fill and a show fails as not ready, each notice arriving on the
// next frame as a network's would. The user id it is given is not kept.
class NoAdNetworkService final : public Integrations::Ads::IRewardedAdService {
public:
    explicit NoAdNetworkService(Tasks::FrameLoop& loop) : loop_(loop) {}
    void SetSdkKey(const std::string&) override {}
    void Initialize(std::function<void()> onInitialized) override;
    void SetUserId(const std::string&) override {}
    void SetRewardedAdNotices(Integrations::Ads::IRewardedAdNotices* listener) override { listener_ = listener; }
    [[nodiscard]] bool IsRewardedAdReady(const std::string&) const override { return false; }
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void ShowMediationDebugger() override {}
    [[nodiscard]] int32_t LoadRequests() const { return loads_; }

private:
    Tasks::FrameLoop& loop_;
    Integrations::Ads::IRewardedAdNotices* listener_ = nullptr;
    int32_t loads_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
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
