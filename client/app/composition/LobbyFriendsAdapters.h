#pragma once
// The lobby's friends ports over the real services: the screens the friends provider finds and opens on
// the lobby's two layers, and the friendly-battle rooms over the game director and the hub connection.
#include <memory>
#include <string>

#include "client/lobby/conductor/LobbyServices.h"
#include "client/social/friends/LobbyFriendsProvider.h"
#include "platform/tasks/Task.h"

namespace Halvrek::UI::Common {
class TopUIConductor;
}

namespace Halvrek::Client {

class GameDirector;
namespace Network {
class HubsDirector;
}
namespace Lobby {
class LobbyConductorUI;
} // namespace Lobby

// The friend banner lives on the application's top layer; the friends panel and the match search on the lobby's.
class LobbyFriendsScreens final : public Social::IFriendsBridgeScreens {
public:
    LobbyFriendsScreens(std::shared_ptr<::Halvrek::UI::Common::TopUIConductor> top, std::shared_ptr<Lobby::LobbyConductorUI> lobby)
        : top_(std::move(top)), lobby_(std::move(lobby)) {}
    [[nodiscard]] Social::IFriendNotificationPanel* ActiveFriendNotification() override;
    [[nodiscard]] bool HasActiveMatchmakingScreen() override;
    bool RefreshActiveFriendsPanel() override;
    void OpenFriendlyBattleNotificationPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) override;
    void OpenFriendRequestNotificationPanel(const SharedLogic::Messages::FriendInvite& request) override;
    // Closes the friend banner when it is open.
    void CloseFriendNotification();

private:
    std::shared_ptr<::Halvrek::UI::Common::TopUIConductor> top_;
    std::shared_ptr<Lobby::LobbyConductorUI> lobby_;
};

// An accepted invitation joins its private room through the game director; a refused one is reported to
// the inviting player through the hub.
class FriendlyBattleRooms final : public Lobby::IFriendlyBattleRooms {
public:
    FriendlyBattleRooms(std::shared_ptr<GameDirector> game, std::shared_ptr<Network::HubsDirector> hubs)
        : game_(std::move(game)), hubs_(std::move(hubs)) {}
    void JoinPrivateRoom(const std::string& roomId) override;
    void CancelFriendlyBattle(const std::string& userId, SharedLogic::Messages::CancelFriendlyBattleReason reason) override;

private:
    std::shared_ptr<GameDirector> game_;
    std::shared_ptr<Network::HubsDirector> hubs_;
};

} // namespace Halvrek::Client
