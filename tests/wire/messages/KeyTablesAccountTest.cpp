#include "tests/wire/messages/KeyTables.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using AccountRecords = ::testing::Types<AuthData, SharedPlayerData, UserData, Account, AccountsList>;
INSTANTIATE_TYPED_TEST_SUITE_P(Account, EveryRecord, AccountRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
