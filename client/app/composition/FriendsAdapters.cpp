/*
 * Forwards the friends service's calls to the hub connection and the profile, adding no caching,
 * checks or error handling. Tasks are returned as the connection made them, so a result or an
 * empty optional reaches the friends service unchanged.
 */
#include "client/app/composition/FriendsAdapters.h"

#include "client/connection/HubsDirector.h"
#include "client/services/PlayerData.h"

namespace Halvrek::Client {

// Each call hands its arguments to the hub connection's own task, which keeps its copies.
Tasks::Task<std::optional<Social::Messages::FriendStates>> FriendsHub::GetFriends() { return hubs_->GetFriends(); }
Tasks::Task<std::optional<Social::Messages::FriendInvites>> FriendsHub::GetFriendInvites() { return hubs_->GetFriendInvites(); }
Tasks::Task<Social::Messages::FriendInviteResult> FriendsHub::InviteFriend(std::string userId) {
    // The id is owned by this call, so it is moved on instead of being copied again.
    return hubs_->InviteFriend(std::move(userId));
}
Tasks::Task<bool> FriendsHub::RemoveFriend(std::string userId) { return hubs_->RemoveFriend(std::move(userId)); }
Tasks::Task<void> FriendsHub::AcceptFriend(std::string userId, bool isAccepted) { return hubs_->AcceptFriend(std::move(userId), isAccepted); }
Tasks::Task<bool> FriendsHub::InviteFriendlyBattle(std::string userId, std::string roomId,
                                                   SharedLogic::PlayerData::CardsData::BattleMode battleMode, std::string locationCode,
                                                   int32_t timeout) {
    return hubs_->InviteFriendlyBattle(std::move(userId), std::move(roomId), battleMode, std::move(locationCode), timeout);
}
// Returns no task, so the caller has nothing to wait for and learns no outcome from this call.
void FriendsHub::CancelFriendlyBattle(const std::string& userId, Social::Messages::CancelFriendlyBattleReason reason) {
    hubs_->CancelFriendlyBattle(userId, reason);
}

// Asks the profile on every call instead of storing the id, so a changed id is seen at once.
std::string FriendsPlayerIdentity::GetUserId() const { return data_->GetUserId(); }

} // namespace Halvrek::Client
