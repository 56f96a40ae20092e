/*
 * Connects the win-points mode to the frame: ticks and reward signals go on to the shared
 * BattleModeRules, and the setup signal is answered with a request to spawn the flags.
 */
#include "sim/rules/battle/WinPointsBattleModeSystem.h"

#include "sim/rules/battle/BattleModeRules.h"
#include "sim/schema/frame/signals/ISignalSpawnFlags.h"

namespace Halvrek::Systems {

// Id tells the shared rules which mode system is calling.
void WinPointsBattleModeSystem::Update(SimKit::Frame& frame) { BattleModeRules::UpdateWinPointsMode(frame, Id); }

void WinPointsBattleModeSystem::StartSetupBattleMode(SimKit::Frame& frame) {
    frame.Signals().Raise(&ISignalSpawnFlags::SpawnFlags);
}

void WinPointsBattleModeSystem::RewardWinPoints(SimKit::Frame& frame, int32_t opponentPlayerIndex, SimKit::FixedPoint value) {
    BattleModeRules::RewardWinPoints(frame, opponentPlayerIndex, value);
}

}  // namespace Halvrek::Systems
