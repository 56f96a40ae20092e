/*
 * Updates the flag win points, then ends the battle through the shared rules: the timer rule is
 * tried first, army defeat only if that does not decide, and EndBattle takes the result.
 */
#include "sim/rules/battle/FlagPointsBattleModeSystem.h"

#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/battle/BattleModeRules.h"
#include "sim/schema/frame/signals/ISignalSpawnFlags.h"

namespace Halvrek::Systems {

void FlagPointsBattleModeSystem::Update(SimKit::Frame& frame) {
    // Runs before the armies are fetched, so the points are updated even on a tick that returns
    // below.
    BattleHelper::UpdateFlagWinPoints(frame);
    BattleArmies armies;
    if (!BattleModeRules::TryGetArmiesForRule(frame, armies, Id)) return;
    BattleResultInfo result = BattleResultInfo::Undecided();
    if (!BattleModeRules::TryEndBattleByTimer(frame, armies, result) &&
        !BattleModeRules::TryEndBattleByArmyDefeat(armies, result)) {
        return;
    }
    BattleModeRules::EndBattle(frame, result, Id);
}

void FlagPointsBattleModeSystem::StartSetupBattleMode(SimKit::Frame& frame) {
    frame.Signals().Raise(&ISignalSpawnFlags::SpawnFlags);
}

}  // namespace Halvrek::Systems
