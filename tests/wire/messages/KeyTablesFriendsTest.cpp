#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesProfileSample.h"
#include "wire/messages/friends/Friend.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendRequest.h"
#include "wire/messages/friends/FriendRequestResult.h"
#include "wire/messages/friends/Friends.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

template <>
struct Spec<Friend> {
    static std::vector<std::string> Keys() { return {"userId"}; }
    static Friend Sample() { return Friend{std::string("f1")}; }
};
template <>
struct Spec<Friends> {
    static std::vector<std::string> Keys() { return {"friends"}; }
    static Friends Sample() { return Friends{ListOf({Spec<Friend>::Sample()})}; }
};
template <>
struct Spec<FriendRequest> {
    static std::vector<std::string> Keys() { return {"userId"}; }
    static FriendRequest Sample() { return FriendRequest{std::string("f2")}; }
};
template <>
struct Spec<FriendRequestResult> {
    static std::vector<std::string> Keys() { return {"isAccepted"}; }
    static FriendRequestResult Sample() { return FriendRequestResult{true}; }
};
template <>
struct Spec<FriendInvite> {
    static std::vector<std::string> Keys() { return {"requestUserId", "profileData", "isOnline", "lastPlayedTime"}; }
    static FriendInvite Sample() {
        return FriendInvite{std::string("f3"), Boxed(Spec<PlayerProfileData>::Sample()), true, kWhen};
    }
};
template <>
struct Spec<FriendInvites> {
    static std::vector<std::string> Keys() { return {"friendInvites"}; }
    static FriendInvites Sample() { return FriendInvites{ListOf({Spec<FriendInvite>::Sample()})}; }
};

using FriendsRecords = ::testing::Types<Friend, Friends, FriendRequest, FriendRequestResult, FriendInvite, FriendInvites>;
INSTANTIATE_TYPED_TEST_SUITE_P(Friends, EveryRecord, FriendsRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
