/*
 * Opens reward screens through the lobby conductor and gives the chest screens their content as a
 * callback, so callers get a panel handle without dealing with the conductor. The chest openings
 * differ in the open way and in the Show overload that the callback picks. The war pass opening
 * passes no callback: it plays its animation directly on the mediator that Open returns.
 */
#include "client/app/composition/LobbyRewardPanels.h"

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"

namespace Halvrek::Client {

namespace {
// The result is null when the mediator is null or is not an IChestPanel, so callers must test it.
std::shared_ptr<IChestPanel> AsChestPanel(const std::shared_ptr<UI::IMediatorUI>& opened) {
    return std::dynamic_pointer_cast<IChestPanel>(opened);
}
} // namespace

// The rewards are copied into the set-up: a screen whose template is still loading is set up later.
std::shared_ptr<IChestPanel> LobbyRewardPanels::OpenChestPanel(const RewardGroup& group, bool hideHeader) {
    return AsChestPanel(conductor_->Open<Lobby::IOpenChestLobbyPanel>(
        Lobby::OpenWay::Free, [group, hideHeader](Lobby::IOpenChestLobbyPanel& p) { p.Show(group, hideHeader); }));
}
std::shared_ptr<IChestPanel> LobbyRewardPanels::OpenChestPanel(const BaseReward& reward, bool autoHideInEnd) {
    return AsChestPanel(conductor_->Open<Lobby::IOpenChestLobbyPanel>(
        Lobby::OpenWay::Free, [reward, autoHideInEnd](Lobby::IOpenChestLobbyPanel& p) { p.Show(reward, autoHideInEnd); }));
}
std::shared_ptr<IChestPanel> LobbyRewardPanels::OpenChestPanelOnTop(const RewardGroup& group, bool hideHeader) {
    return AsChestPanel(conductor_->Open<Lobby::IOpenChestLobbyPanel>(
        Lobby::OpenWay::OnTop, [group, hideHeader](Lobby::IOpenChestLobbyPanel& p) { p.Show(group, hideHeader); }));
}
void LobbyRewardPanels::ShowBuyWarPassAnimation(const std::string& warpassCode, int delayMs) {
    auto opened = conductor_->Open<Lobby::WarPassLobbyPanel>(Lobby::OpenWay::OnTop);
    // Nothing is played when Open gives null or another mediator type.
    if (auto* pass = dynamic_cast<WarPass::WarPassLobbyPanelMediatorUI*>(opened.get())) pass->ShowBuyBattlePassAnimation(warpassCode, delayMs);
}

} // namespace Halvrek::Client
