#pragma once
// The lobby scene's answer to the friends service's events: the top notification of an incoming
// friendly-battle invitation or friend request, and a refresh of an open friends panel when
// invitations change. It exists only while the lobby scene is loaded.
#include <memory>
#include <vector>

#include "client/social/friends/FriendsDirector.h"
#include "platform/signals/SignalHub.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"

namespace Halvrek::Client::Social {

// The friend notification banner that is showing (restarted with a new event).
class IFriendNotificationPanel {
public:
    virtual ~IFriendNotificationPanel() = default;
    virtual void RestartPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) = 0;
    virtual void RestartPanel(const SharedLogic::Messages::FriendInvite& request) = 0;
};

// What the bridge finds and opens on the lobby's and the top layer's conductors: their active panels of
// a type (the topmost active one of that type, not necessarily the top of the stack).
class IFriendsBridgeScreens {
public:
    virtual ~IFriendsBridgeScreens() = default;
    [[nodiscard]] virtual IFriendNotificationPanel* ActiveFriendNotification() = 0;
    [[nodiscard]] virtual bool HasActiveMatchmakingScreen() = 0;
    // Refreshes the lobby's active friends panel; false when there is none.
    virtual bool RefreshActiveFriendsPanel() = 0;
    virtual void OpenFriendlyBattleNotificationPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) = 0;
    virtual void OpenFriendRequestNotificationPanel(const SharedLogic::Messages::FriendInvite& request) = 0;
};

class LobbyFriendsProvider {
public:
    LobbyFriendsProvider(FriendsDirector& friendsDirector, IFriendsBridgeScreens& screens, Signals::SignalHub& signalBus)
        : friendsDirector_(friendsDirector), screens_(screens), signalBus_(signalBus) {}
    virtual ~LobbyFriendsProvider() { Dispose(); }
    LobbyFriendsProvider(const LobbyFriendsProvider&) = delete;
    LobbyFriendsProvider& operator=(const LobbyFriendsProvider&) = delete;

    virtual void Initialize();
    virtual void Dispose();

private:
    void OnFriendlyBattleRequest(const SharedLogic::Messages::FriendlyBattleInvite& invite);
    void OnRequestFriendArrived(const SharedLogic::Messages::FriendInvite& request);

    FriendsDirector& friendsDirector_;
    IFriendsBridgeScreens& screens_;
    Signals::SignalHub& signalBus_;
    int battleRequest_ = 0, friendRequest_ = 0, cancelled_ = 0;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Social
