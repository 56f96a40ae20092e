#include "tests/wire/messages/KeyTables.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using ProfileRecords = ::testing::Types<PlayerProfileData, CardBattleInfo, PlayerBattleData, BattleResultData, BattleResults, LeaderboardEntry,
                         LeaderboardEntries>;
INSTANTIATE_TYPED_TEST_SUITE_P(Profile, EveryRecord, ProfileRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
