#include "tests/wire/messages/KeyTables.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using FriendsRecords = ::testing::Types<Friend, Friends, FriendRequest, FriendRequestResult, FriendInvite, FriendInvites>;
INSTANTIATE_TYPED_TEST_SUITE_P(Friends, EveryRecord, FriendsRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
