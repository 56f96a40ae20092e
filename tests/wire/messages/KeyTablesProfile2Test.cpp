// The profile records, second of four files: the battle card and player.
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesBattleSamples.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using ProfileRecords2 = ::testing::Types<CardBattleInfo, PlayerBattleData>;
INSTANTIATE_TYPED_TEST_SUITE_P(Profile, EveryRecord, ProfileRecords2, IndexFrom<1>);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
