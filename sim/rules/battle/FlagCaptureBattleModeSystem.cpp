/*
 * Ends a flag battle by flags, army defeat or time. Update needs the armies first, then picks the
 * rule by the clock: control of every flag or a beaten army before the limit, a comparison of flag
 * counts after it. StartSetupBattleMode raises the signal that spawns the flags.
 */
#include "sim/rules/battle/FlagCaptureBattleModeSystem.h"

#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/battle/BattleModeRules.h"
#include "sim/schema/frame/signals/ISignalSpawnFlags.h"

namespace Halvrek::Systems {

void FlagCaptureBattleModeSystem::Update(SimKit::Frame& frame) {
    BattleArmies armies;
    if (!BattleModeRules::TryGetArmiesForRule(frame, armies, Id)) return;
    BattleResultInfo result = BattleResultInfo::Undecided();
    int32_t all = 0;
    int32_t team0 = 0;
    int32_t team1 = 0;
    if (!BattleModeRules::IsTimeOver(frame)) {
        BattleHelper::GetFlagOwnersData(frame, all, team0, team1, false);
        // A map without flags cannot be won by holding them all.
        if (all > 0 && team0 == all) {
            result.IdWinner = 0;
            result.FinishType = BattleFinishType::Flags;
        } else if (all > 0 && team1 == all) {
            result.IdWinner = 1;
            result.FinishType = BattleFinishType::Flags;
        } else {
            // Reached only when neither side holds every flag, so full flag control takes
            // precedence over an army defeat in the same tick.
            result.IdWinner = BattleHelper::GetArmyWinnerByDefeat(armies.army0, armies.army1);
            result.FinishType = BattleFinishType::Extermination;
        }
    } else {
        BattleHelper::GetFlagOwnersData(frame, all, team0, team1, true);
        result.FinishType = BattleFinishType::Time;
        // Two flags against one win for the side with two; equal counts, none held included, are a
        // draw.
        result.IdWinner = team0 > team1 ? 0 : (team1 > team0 ? 1 : BattleResultInfo::Draw);
    }
    if (!result.IsDecided()) return;
    BattleModeRules::EndBattle(frame, result, Id);
}

void FlagCaptureBattleModeSystem::StartSetupBattleMode(SimKit::Frame& frame) {
    frame.Signals().Raise(&ISignalSpawnFlags::SpawnFlags);
}

}  // namespace Halvrek::Systems
