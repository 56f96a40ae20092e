/*
 * Supplies the EveryRecord suite with the trophy road and war pass records, pairing each record's
 * expected keys with a sample. The small reward and level records come first because the larger
 * samples call their Sample methods, and a specialization must be declared before it is used. A
 * change to the trophy road reward sample therefore reaches the arena sample and, by two paths,
 * the TrophyRoadState sample.
 */
#include "tests/wire/messages/KeyTables.h"
#include "wire/messages/playerdata/BattlePassLevelState.h"
#include "wire/messages/playerdata/TrophyRoadArenaState.h"
#include "wire/messages/playerdata/TrophyRoadRewardState.h"
#include "wire/messages/playerdata/TrophyRoadState.h"
#include "wire/messages/playerdata/WarpassRewardState.h"
#include "wire/messages/playerdata/WarpassState.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

template <>
struct Spec<TrophyRoadRewardState> {
    static std::vector<std::string> Keys() { return {"code", "isClaimed", "isUnlocked"}; }
    static TrophyRoadRewardState Sample() { return TrophyRoadRewardState{std::string("chest"), true, true}; }
};
template <>
struct Spec<TrophyRoadArenaState> {
    static std::vector<std::string> Keys() { return {"code", "isUnlocked", "isNew", "rewardForArenaUnlock"}; }
    static TrophyRoadArenaState Sample() {
        // The reward is boxed because the member may be null; here it is present, so the nested
        // record is covered too.
        return TrophyRoadArenaState{std::string("arena2"), true, true, Boxed(Spec<TrophyRoadRewardState>::Sample())};
    }
};
template <>
struct Spec<TrophyRoadState> {
    static std::vector<std::string> Keys() {
        return {"trophyRoadVersion", "points", "maxPoints", "trophyRoadArenaStates", "trophyRoadRewardStates"};
    }
    static TrophyRoadState Sample() {
        // The three integers differ, so two of them swapped would give a different record.
        return TrophyRoadState{2, 310, 400, ListOf({Spec<TrophyRoadArenaState>::Sample()}),
                               ListOf({Spec<TrophyRoadRewardState>::Sample()})};
    }
};
template <>
struct Spec<BattlePassLevelState> {
    static std::vector<std::string> Keys() { return {"code", "isUnlocked", "isNew"}; }
    static BattlePassLevelState Sample() { return BattlePassLevelState{std::string("lvl1"), true, true}; }
};
template <>
struct Spec<WarpassRewardState> {
    static std::vector<std::string> Keys() { return {"rewardCode", "isClaimed"}; }
    static WarpassRewardState Sample() { return WarpassRewardState{std::string("wr"), true}; }
};
template <>
struct Spec<WarpassState> {
    static std::vector<std::string> Keys() {
        return {"isActivated", "seasonIndex", "points", "repeatableRewardPoints", "repeatableRewardState",
                "levelStates", "rewardStates", "freeRewardStates"};
    }
    static WarpassState Sample() {
        // Positional values must keep the order of the members; true, 4, 55 and 1000 fill the four
        // plain members before the boxed reward and the three lists.
        return WarpassState{true,
                            4,
                            55,
                            1000,
                            Boxed(Spec<WarpassRewardState>::Sample()),
                            ListOf({Spec<BattlePassLevelState>::Sample()}),
                            ListOf({Spec<WarpassRewardState>::Sample()}),
                            ListOf({WarpassRewardState{std::string("free"), false}})};
    }
};

using TrophyRoadRecords = ::testing::Types<TrophyRoadRewardState, TrophyRoadArenaState, TrophyRoadState, BattlePassLevelState, WarpassRewardState, WarpassState>;
INSTANTIATE_TYPED_TEST_SUITE_P(TrophyRoad, EveryRecord, TrophyRoadRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
