/*
 * Fills the points of the winner after a wipe-out, a share each tick, then switches itself off and
 * resumes the battle.
 */
#include "sim/rules/battle/WinPointsDeterminingWinnerSystem.h"

#include "platform/simkit/FixedMath.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/battle/BattleModeRules.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalResumeBattle.h"

namespace Halvrek::Systems {

using SimKit::FixedMath;
using SimKit::FixedPoint;

void WinPointsDeterminingWinnerSystem::Update(SimKit::Frame& frame) {
    BattleArmies armies;
    if (!BattleModeRules::TryGetArmies(frame, armies)) return;
    BattleFinishType finish = BattleFinishType::Points;
    // The winner is worked out anew each tick, so the filling stops by itself once the finish is
    // no longer Extermination.
    const int32_t winner = BattleHelper::GetArmyWinnerForPointsMode(armies.army0, armies.army1, finish);
    if (finish == BattleFinishType::Extermination && (winner == 0 || winner == 1)) {
        Army& army = winner == 0 ? armies.army0 : armies.army1;
        const SimKit::EntityHandle entity = winner == 0 ? armies.entity0 : armies.entity1;
        // With a target of 100 and a tick of 0.1, each tick adds about 2 points; the Min below
        // cuts the last step to what is missing.
        const FixedPoint rate = frame.DeltaTime() * army.TargetWinPoints / timeDeterminingWinner;
        army.WinPoints += FixedMath::Min(FixedMath::Max(rate, FixedPoint::Zero), army.TargetWinPoints - army.WinPoints);
        frame.Set(entity, army);
        return;
    }
    // Decided (the winner reached the target), or no single winner left to fill up: the mode ends
    // the battle on its next tick.
    SystemDisable(frame, Id);
    frame.Signals().Raise(&ISignalResumeBattle::ResumeBattle);
}

}  // namespace Halvrek::Systems
