#pragma once
// The main panel's model events, rewarded ads and reward animations over the lobby's real services: a
// reward the model applies and the purchase it reports reach the panel, which plays them through the
// reward animations and the chest screen.
#include <functional>
#include <memory>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/app/composition/ShopScreenAdapters.h"

namespace Halvrek::Client {
namespace Integrations::Ads {
class AdsDirector;
}

// The events of whichever model is installed: each subscription follows a replaced model.
class MainLobbyModelEvents final : public Lobby::IMainLobbyModelEvents {
public:
    explicit MainLobbyModelEvents(std::shared_ptr<IMetaModelHolder> models) : models_(std::move(models)) {}
    [[nodiscard]] std::shared_ptr<void> SubscribeRewardGroupApplied(
        std::function<void(const std::vector<Lobby::RewardGroupData>&, int32_t visualId)> handler) override;
    [[nodiscard]] std::shared_ptr<void> SubscribeBuyProduct(
        std::function<void(const SharedLogic::Shop::PurchasableProduct&, int32_t visualId)> handler) override;
    [[nodiscard]] std::shared_ptr<void> SubscribeAutoBattleTokensUpdated(std::function<void()> handler) override;

private:
    std::shared_ptr<IMetaModelHolder> models_;
};

class MainLobbyAds final : public Lobby::IAdsRewards {
public:
    MainLobbyAds(std::shared_ptr<Integrations::Ads::AdsRewardsDirector> rewards, std::shared_ptr<Integrations::Ads::AdsDirector> ads)
        : rewards_(std::move(rewards)), ads_(std::move(ads)) {}
    [[nodiscard]] bool ReadyToWatchRewarded() const override;
    [[nodiscard]] bool HasActiveConstReward(AdsRewardType type) const override;
    [[nodiscard]] std::string GetActiveConstRewardCode(AdsRewardType type) const override;
    [[nodiscard]] Wire::TimeSpan GetRemainingTimeToAccessAds(AdsRewardType type) const override;
    [[nodiscard]] Wire::TimeSpan GetRemainingTimeToSelfDestroy(AdsRewardType type) const override;
    [[nodiscard]] int32_t CountViewedAdsRelativelyRewards(AdsRewardType type) const override;
    [[nodiscard]] int32_t CountMaxViewedAdsRelativelyRewards(AdsRewardType type) const override;
    Tasks::Task<void> ClaimAdsReward(AdsRewardType type, std::function<void()> onClaim) override;
    void ClaimConstReward() override;

private:
    std::shared_ptr<Integrations::Ads::AdsRewardsDirector> rewards_;
    std::shared_ptr<Integrations::Ads::AdsDirector> ads_;
};

// The reward sequence of the panel: chests in the chest screen on top, then the currency fly-ins.
class MainLobbyRewardAnimations final : public Lobby::IRewardAnimations {
public:
    MainLobbyRewardAnimations(std::shared_ptr<Lobby::LobbyConductorUI> conductor, Signals::SignalHub& hub, Tasks::FrameLoop& loop)
        : panels_(std::move(conductor)), animations_(panels_, hub, loop) {}
    Tasks::Task<void> PlayRewardsAnimation(Mathf::Vector3 startPosition, std::vector<Lobby::RewardGroupData> groups) override {
        return animations_.PlayRewardsAnimation(startPosition, std::move(groups));
    }

private:
    LobbyRewardPanels panels_;
    RewardAnimationDirector animations_;
};

} // namespace Halvrek::Client
