// The friends screens' stand-ins' coroutines, compiled once for the friends tests.
#include "tests/client/social/friends/FriendsRig.h"

namespace Halvrek::Testing::FriendsRig {

// Returns a copy of what the test has set by the time the coroutine runs, or no value if nothing
// was set.
Tasks::Task<std::optional<M::FriendStates>> Hub::GetFriends() { co_return friends; }

Tasks::Task<std::optional<M::FriendInvites>> Hub::GetFriendInvites() { co_return invites; }

Tasks::Task<M::FriendInviteResult> Hub::InviteFriend(std::string userId) {
    invited.push_back(userId);
    co_return M::FriendInviteResult::Success;
}

Tasks::Task<bool> Hub::RemoveFriend(std::string userId) {
    removed.push_back(userId);
    co_return true;
}

// The sign keeps the answer next to the id: "A+" for accepted, "A-" for declined.
Tasks::Task<void> Hub::AcceptFriend(std::string userId, bool isAccepted) {
    accepted.push_back(userId + (isAccepted ? "+" : "-"));
    co_return;
}

Tasks::Task<bool> Hub::InviteFriendlyBattle(std::string userId, std::string room, SharedLogic::PlayerData::CardsData::BattleMode,
                                            std::string, int32_t) {
    battles.push_back(userId + "@" + room);
    co_return true;
}

// The name is recorded before the wait, so a test can check it while creation is still pending.
// The condition reads this object on the loop, so it must outlive the wait.
Tasks::Task<void> Rooms::CreateFriendlyBattleRoom(std::string roomName, std::string) {
    rooms.push_back(roomName);
    co_await loop.WaitUntil([this] { return open; });
}

}  // namespace Halvrek::Testing::FriendsRig
