// The friend-state records, part 1 of 2: a friend's state and the list of them.
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesProfileSample.h"
#include "wire/messages/friends/FriendState.h"
#include "wire/messages/friends/FriendStates.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

template <>
struct Spec<FriendState> {
    static std::vector<std::string> Keys() {
        return {"userId", "isOnline", "gameStatus", "lastTimePlayed", "profileData"};
    }
    static FriendState Sample() {
        return FriendState{std::string("f4"), true, PlayerGameStatus::Offline, kLater,
                           Boxed(Spec<PlayerProfileData>::Sample())};
    }
};
template <>
struct Spec<FriendStates> {
    static std::vector<std::string> Keys() { return {"friendStates"}; }
    static FriendStates Sample() { return FriendStates{ListOf({Spec<FriendState>::Sample()})}; }
};
using FriendStatesRecords = ::testing::Types<FriendState, FriendStates>;
INSTANTIATE_TYPED_TEST_SUITE_P(FriendStates, EveryRecord, FriendStatesRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
