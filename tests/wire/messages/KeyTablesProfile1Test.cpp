// The profile records, part 1 of 3: the player profile and the battle card and player.
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesBattleSamples.h"
#include "tests/wire/messages/KeyTablesProfileSample.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using ProfileRecords = ::testing::Types<PlayerProfileData, CardBattleInfo, PlayerBattleData>;
INSTANTIATE_TYPED_TEST_SUITE_P(Profile, EveryRecord, ProfileRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
