#pragma once
// The daily login rewards panel's tiles and reward items, and the consolation prize's chest animation,
// over the lobby's reward factory, templates and chest screens.
#include <memory>

// First: the trophy road's views name the platform's widgets as UI:: inside their own namespace.
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/lobby/popups/RewardPanels.h"
#include "client/app/composition/ShopScreenAdapters.h"

namespace Halvrek::Client {
class TemplatesFactory;
namespace Shop {
class UIRewardFactory;
}

// A day's reward item from the reward factory's daily-login items; the day's tile from its template.
class LobbyDailyLoginItems final : public Progression::IDailyLoginItems {
public:
    LobbyDailyLoginItems(std::shared_ptr<Shop::UIRewardFactory> rewards, std::shared_ptr<TemplatesProvider> templates,
                         std::shared_ptr<TemplatesFactory> factory)
        : rewards_(std::move(rewards)), templates_(std::move(templates)), factory_(std::move(factory)) {}
    bool TryGetUIItemForDailyLoginReward(const SharedLogic::Source::RewardData::BaseReward& reward, Engine::Transform* root,
                                         Progression::ProgressRewardItemUI*& item) override;
    Progression::DailyLoginRewardsItemUI* InstantiateTile() override;

private:
    std::shared_ptr<Shop::UIRewardFactory> rewards_;
    std::shared_ptr<TemplatesProvider> templates_;
    std::shared_ptr<TemplatesFactory> factory_;
};

// One reward group in the chest screen on top of the lobby's stack, through the reward animations.
class ChestRewardAnimation final : public Lobby::IChestRewardAnimation {
public:
    ChestRewardAnimation(std::shared_ptr<Lobby::LobbyConductorUI> conductor, Signals::SignalHub& hub, Tasks::FrameLoop& loop)
        : panels_(std::move(conductor)), animations_(panels_, hub, loop) {}
    void PlayChestRewardAnimation(const Lobby::RewardGroupData& rewardGroup, std::function<void()> onComplete) override {
        animations_.PlayChestRewardAnimation(rewardGroup, std::move(onComplete));
    }

private:
    LobbyRewardPanels panels_;
    RewardAnimationDirector animations_;
};

} // namespace Halvrek::Client
