/*
 * Freezes and resumes the battle by switching systems off and on: the one that runs the current
 * mode's rule and a fixed list of others. The paused flag and the length of the pause live in the
 * frame globals, where the per-tick update advances the length. This system must itself stay
 * enabled during a pause, or that length would stop growing.
 */
#include "sim/rules/battle/BattlePauseSystem.h"

#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

// FlagCapture and KingOfTheHill share one system. A new mode needs a case here, otherwise false is
// returned, id stays unchanged and a pause leaves that mode's system running.
bool BattlePauseSystem::TryGetModeSystem(BattleMode mode, SystemId& id) {
    switch (mode) {
        case BattleMode::FlagCapture:
        case BattleMode::KingOfTheHill: id = SystemId::FlagCaptureBattleModeSystem; return true;
        case BattleMode::WinPoints: id = SystemId::WinPointsBattleModeSystem; return true;
        case BattleMode::FlagPoints: id = SystemId::FlagPointsBattleModeSystem; return true;
        case BattleMode::EndlessDeck: id = SystemId::EndlessDeckBattleModeSystem; return true;
        case BattleMode::AutoBattle: id = SystemId::AutoBattleBattleModeSystem; return true;
    }
    return false;
}

void BattlePauseSystem::Update(SimKit::Frame& frame) {
    FrameGlobals& globals = Globals(frame);
    // Adds the tick length, so PauseTime is measured in simulation time and follows the battle
    // speed.
    if (globals.IsPaused) globals.PauseTime += frame.DeltaTime();
}

// Pausing again while already paused restarts PauseTime from zero.
void BattlePauseSystem::PauseBattle(SimKit::Frame& frame) {
    SystemId mode{};
    if (TryGetModeSystem(Globals(frame).BattleMode, mode)) SystemDisable(frame, mode);
    for (SystemId id : PausedSystems) SystemDisable(frame, id);
    FrameGlobals& globals = Globals(frame);
    globals.PauseTime = SimKit::FixedPoint::Zero;
    globals.IsPaused = true;
}

// Enables every listed system and the mode's system without a record of which ones were running
// before the pause.
void BattlePauseSystem::ResumeBattle(SimKit::Frame& frame) {
    SystemId mode{};
    if (TryGetModeSystem(Globals(frame).BattleMode, mode)) SystemEnable(frame, mode);
    // Re-enabled systems may still read the length of the pause that ends, so it is reset last.
    for (SystemId id : PausedSystems) SystemEnable(frame, id);
    FrameGlobals& globals = Globals(frame);
    globals.PauseTime = SimKit::FixedPoint::Zero;
    globals.IsPaused = false;
}

}  // namespace Halvrek::Systems
