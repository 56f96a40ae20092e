/*
 * Connects the automatic battle mode to the shared win-points rules: ticks and point rewards go
 * straight to BattleModeRules, and the set-up signal is answered by asking for the flags to be
 * spawned.
 */
#include "sim/rules/battle/AutoBattleBattleModeSystem.h"

#include "sim/rules/battle/BattleModeRules.h"
#include "sim/schema/frame/signals/ISignalSpawnFlags.h"

namespace Halvrek::Systems {

void AutoBattleBattleModeSystem::Update(SimKit::Frame& frame) { BattleModeRules::UpdateWinPointsMode(frame, Id); }

void AutoBattleBattleModeSystem::StartSetupBattleMode(SimKit::Frame& frame) {
    frame.Signals().Raise(&ISignalSpawnFlags::SpawnFlags);
}

void AutoBattleBattleModeSystem::RewardWinPoints(SimKit::Frame& frame, int32_t opponentPlayerIndex, SimKit::FixedPoint value) {
    BattleModeRules::RewardWinPoints(frame, opponentPlayerIndex, value);
}

}  // namespace Halvrek::Systems
