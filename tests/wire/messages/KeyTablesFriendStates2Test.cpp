// The friend-state records, second of three files: the list of friend states.
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesFriendStateSample.h"
#include "wire/messages/friends/FriendStates.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

template <>
struct Spec<FriendStates> {
    static std::vector<std::string> Keys() { return {"friendStates"}; }
    static FriendStates Sample() { return FriendStates{ListOf({Spec<FriendState>::Sample()})}; }
};

using FriendStatesRecords2 = ::testing::Types<FriendStates>;
INSTANTIATE_TYPED_TEST_SUITE_P(FriendStates, EveryRecord, FriendStatesRecords2, IndexFrom<1>);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
