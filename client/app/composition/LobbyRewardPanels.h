#pragma once
// The chest screens a reward presentation opens, through the lobby conductor: free or on top of the
// stack; the war pass's purchase animation opens the war pass on top and plays there.
#include <memory>
#include <string>

#include "client/services/RewardAnimationDirector.h"

namespace Halvrek::Client {
namespace Lobby {
class LobbyConductorUI;
}

class LobbyRewardPanels final : public IRewardPanels {
public:
    explicit LobbyRewardPanels(std::shared_ptr<Lobby::LobbyConductorUI> conductor) : conductor_(std::move(conductor)) {}
    std::shared_ptr<IChestPanel> OpenChestPanel(const RewardGroup& group, bool hideHeader) override;
    std::shared_ptr<IChestPanel> OpenChestPanel(const BaseReward& reward, bool autoHideInEnd) override;
    std::shared_ptr<IChestPanel> OpenChestPanelOnTop(const RewardGroup& group, bool hideHeader) override;
    void ShowBuyWarPassAnimation(const std::string& warpassCode, int delayMs) override;

private:
    std::shared_ptr<Lobby::LobbyConductorUI> conductor_;
};

} // namespace Halvrek::Client
