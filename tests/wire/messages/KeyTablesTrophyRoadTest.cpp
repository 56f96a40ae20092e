#include "tests/wire/messages/KeyTables.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using TrophyRoadRecords = ::testing::Types<TrophyRoadRewardState, TrophyRoadArenaState, TrophyRoadState, BattlePassLevelState, WarpassRewardState,
                         WarpassState>;
INSTANTIATE_TYPED_TEST_SUITE_P(TrophyRoad, EveryRecord, TrophyRoadRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
