// The friend-state records, first of three files: a friend's state.
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesFriendStateSample.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using FriendStatesRecords = ::testing::Types<FriendState>;
INSTANTIATE_TYPED_TEST_SUITE_P(FriendStates, EveryRecord, FriendStatesRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
