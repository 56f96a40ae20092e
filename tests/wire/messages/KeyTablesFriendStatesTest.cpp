#include "tests/wire/messages/KeyTables.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using FriendStatesRecords = ::testing::Types<FriendState, FriendStates, FriendlyBattleInvite, CancelBattleInviteSignal, RevokeBattleInviteSignal>;
INSTANTIATE_TYPED_TEST_SUITE_P(FriendStates, EveryRecord, FriendStatesRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
