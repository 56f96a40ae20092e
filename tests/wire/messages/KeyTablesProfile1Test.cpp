// The profile records, first of four files: the player profile.
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesProfileSample.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using ProfileRecords = ::testing::Types<PlayerProfileData>;
INSTANTIATE_TYPED_TEST_SUITE_P(Profile, EveryRecord, ProfileRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
