// The lobby's friends ports: apart from the other lobby adapters so that the friends screens' and the
// room side's headers are compiled only here.
#include "client/app/composition/LobbyFriendsAdapters.h"

#include "client/connection/HubsDirector.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/room/GameDirector.h"
#include "client/social/friends/FriendNotifications.h"
#include "client/social/friends/FriendsPanelMediatorUI.h"
#include "client/ui/top/TopUIConductor.h"

namespace Halvrek::Client {

using Banner = ::Halvrek::UI::Common::FriendlyNotificationPanelMediatorUI;

namespace {
// Each keeps what it runs on alive until it ends: the panel may close, and the lobby end, meanwhile.
Tasks::Task<void> Refresh(std::shared_ptr<Social::FriendsPanelMediatorUI> panel) { co_await panel->UpdateView(); }
Tasks::Task<void> Join(std::shared_ptr<GameDirector> game, std::string roomId) { co_await game->JoinPrivateRoom(std::move(roomId), Guid::NewGuid()); }
} // namespace

Social::IFriendNotificationPanel* LobbyFriendsScreens::ActiveFriendNotification() {
    return dynamic_cast<Social::IFriendNotificationPanel*>(top_->GetActivePanel<Banner>().get());
}

bool LobbyFriendsScreens::HasActiveMatchmakingScreen() { return lobby_->GetActivePanel<Lobby::INetworkLobbyPanel>() != nullptr; }

bool LobbyFriendsScreens::RefreshActiveFriendsPanel() {
    auto panel = lobby_->GetActivePanel<Social::FriendsPanelMediatorUI>();
    if (!panel) return false;
    Refresh(std::move(panel)).Forget();
    return true;
}

void LobbyFriendsScreens::OpenFriendlyBattleNotificationPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) {
    top_->OpenFriendlyBattleNotificationPanel(invite);
}

void LobbyFriendsScreens::OpenFriendRequestNotificationPanel(const SharedLogic::Messages::FriendInvite& request) {
    top_->OpenFriendRequestNotificationPanel(request);
}

void LobbyFriendsScreens::CloseFriendNotification() {
    if (auto banner = top_->GetActivePanel<Banner>()) top_->ClosePanel(banner);
}

void FriendlyBattleRooms::JoinPrivateRoom(const std::string& roomId) {
    Join(game_, roomId).Forget();
}

void FriendlyBattleRooms::CancelFriendlyBattle(const std::string& userId, SharedLogic::Messages::CancelFriendlyBattleReason reason) {
    hubs_->CancelFriendlyBattle(userId, reason);
}

} // namespace Halvrek::Client
