#pragma once
// The pieces of the battle-mode end rules that several modes share: the two armies, the time rule
// and the defeat-and-points rule of the point modes, and ending the battle.
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

struct BattleArmies {
    Army army0;
    Army army1;
    SimKit::EntityHandle entity0;
    SimKit::EntityHandle entity1;
};

class BattleModeRules {
public:
    // Copies of the Army of team 0 and of team 1 (a later army of a team overwrites an earlier one);
    // true only when both exist.
    static bool TryGetArmies(SimKit::Frame& frame, BattleArmies& armies);
    // The same for a mode's rule. Without both armies (a participant's start data was never read, or
    // its army never spawned) the mode decides nothing while an army may still come, logging "not all
    // armies!"; once the battle's time is over the battle ends with the Error finish,
    // BattleNotStartedCorrectly set, the side that has its army as the winner (none when both lack
    // one), and a log line naming the missing side. False in both cases.
    static bool TryGetArmiesForRule(SimKit::Frame& frame, BattleArmies& armies, SystemId modeSystem);

    // At the battle's length: Time, the army with more whole win points, 2 when equal.
    static bool TryEndBattleByTimer(SimKit::Frame& frame, const BattleArmies& armies, BattleResultInfo& result);
    // Defeat and points together (Extermination or Points).
    static bool TryEndBattleByArmyDefeat(const BattleArmies& armies, BattleResultInfo& result);
    // Whether the battle timer has reached the battle's length.
    [[nodiscard]] static bool IsTimeOver(const SimKit::Frame& frame);

    // Raises OnBattleEnded with the result and switches the mode system off.
    static void EndBattle(SimKit::Frame& frame, const BattleResultInfo& result, SystemId modeSystem);

    // The army of the other player than opponentPlayerIndex gains value (clamped to its target).
    static void RewardWinPoints(SimKit::Frame& frame, int32_t opponentPlayerIndex, SimKit::FixedPoint value);

    // The WinPoints and AutoBattle rule; a wipe-out enters the determining phase instead of ending.
    static void UpdateWinPointsMode(SimKit::Frame& frame, SystemId modeSystem);
};

}  // namespace Halvrek::Systems
