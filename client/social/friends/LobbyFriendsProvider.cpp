/*
 * Turns friends events into lobby UI. Initialize hooks the handlers up; an incoming request
 * restarts the banner that is showing or opens a new one, while battle invitations, cancellations
 * and revocations refresh the friends panel. The handlers capture this object, so Dispose has to
 * unhook them before it goes away, which the destructor sees to.
 */
#include "client/social/friends/LobbyFriendsProvider.h"

#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::Client::Social {

namespace M = SharedLogic::Messages;

void LobbyFriendsProvider::Initialize() {
    // Makes a repeated Initialize replace the old handlers; otherwise one invitation would be
    // handled twice.
    Dispose();
    battleRequest_ = friendsDirector_.OnFriendlyBattleRequest.Subscribe([this](const M::FriendlyBattleInvite& i) { OnFriendlyBattleRequest(i); });
    friendRequest_ = friendsDirector_.OnRequestFriendArrived.Subscribe([this](const M::FriendInvite& r) { OnRequestFriendArrived(r); });
    cancelled_ = friendsDirector_.OnFriendlyBattleCancelled.Subscribe([this](M::CancelFriendlyBattleReason) { screens_.RefreshActiveFriendsPanel(); });
    subscriptions_.push_back(signalBus_.Subscribe<M::RevokeBattleInviteSignal>(
        std::function<void(const M::RevokeBattleInviteSignal&)>([this](const auto&) { screens_.RefreshActiveFriendsPanel(); })));
}

void LobbyFriendsProvider::Dispose() {
    if (battleRequest_) friendsDirector_.OnFriendlyBattleRequest.Unsubscribe(battleRequest_);
    if (friendRequest_) friendsDirector_.OnRequestFriendArrived.Unsubscribe(friendRequest_);
    if (cancelled_) friendsDirector_.OnFriendlyBattleCancelled.Unsubscribe(cancelled_);
    // Zero means not subscribed, so a second Dispose, such as the destructor's, skips the
    // Unsubscribe calls.
    battleRequest_ = friendRequest_ = cancelled_ = 0;
    subscriptions_.clear();
}

// With no banner showing and a matchmaking screen active, no notification opens, but the friends
// panel is still refreshed.
void LobbyFriendsProvider::OnFriendlyBattleRequest(const M::FriendlyBattleInvite& invite) {
    if (IFriendNotificationPanel* banner = screens_.ActiveFriendNotification())
        banner->RestartPanel(invite);
    else if (!screens_.HasActiveMatchmakingScreen())
        screens_.OpenFriendlyBattleNotificationPanel(invite);
    screens_.RefreshActiveFriendsPanel();
}

// Unlike a battle invitation, a friend request opens its notification even over a matchmaking
// screen, and it leaves the friends panel alone.
void LobbyFriendsProvider::OnRequestFriendArrived(const M::FriendInvite& request) {
    if (IFriendNotificationPanel* banner = screens_.ActiveFriendNotification())
        banner->RestartPanel(request);
    else
        screens_.OpenFriendRequestNotificationPanel(request);
}

}  // namespace Halvrek::Client::Social
