/*
 * Decides when a battle in a point mode is over and who has won. A rule first needs snapshots of
 * both armies, then tests the time limit, then defeat and points together, and passes the outcome
 * on through the battle-ended signal. The snapshots are copies, so they must be taken after the
 * tick's points are paid. A win by wiping out the opponent does not end the battle directly: a
 * flag in the shared battle controller marks the extra phase and is read again when the rule next
 * runs.
 */
#include "sim/rules/battle/BattleModeRules.h"

#include "platform/simkit/SimLog.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalPauseBattle.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::Frame;

bool BattleModeRules::TryGetArmies(Frame& frame, BattleArmies& armies) {
    // The reset matters to TryGetArmiesForRule, which tells the missing side by its empty entity
    // handle even when this method returns false.
    armies = BattleArmies{};
    bool found0 = false;
    bool found1 = false;
    for (auto& f : frame.Filter<Army, Team>()) {
        const int32_t id = f.Get<Team>()->ID;
        if (id == 0) {
            armies.army0 = *f.Get<Army>();
            armies.entity0 = f.Entity;
            found0 = true;
        } else if (id == 1) {
            armies.army1 = *f.Get<Army>();
            armies.entity1 = f.Entity;
            found1 = true;
        }
    }
    return found0 && found1;
}

bool BattleModeRules::TryGetArmiesForRule(Frame& frame, BattleArmies& armies, SystemId modeSystem) {
    if (TryGetArmies(frame, armies)) return true;
    // Before the time is up a missing army may still spawn, so the rule just skips this tick.
    if (!IsTimeOver(frame)) {
        SimKit::SimLog::Info("Battle", "not all armies!");
        return false;
    }
    const bool has0 = !armies.entity0.IsNone();
    const bool has1 = !armies.entity1.IsNone();
    BattleResultInfo result = BattleResultInfo::Undecided();
    result.FinishType = BattleFinishType::Error;
    result.BattleNotStartedCorrectly = SimKit::FrameBool(true);
    // The only army present wins. If only team 1 has one, has0 is false and has1 true, which gives
    // winner 1.
    result.IdWinner = has0 ? 0 : (has1 ? 1 : BattleResultInfo::NoWinner);
    if (!has0 && !has1) {
        SimKit::SimLog::Warning("Battle", "not all armies! neither player has an army: the battle ends without a winner");
    } else {
        SimKit::SimLog::Warning("Battle", "not all armies! player {} has no army (its start data was not read): player {} wins",
                                has0 ? 1 : 0, result.IdWinner);
    }
    EndBattle(frame, result, modeSystem);
    return false;
}

// The comparison includes the limit itself: with a length of 180 the battle is over at exactly
// 180.
bool BattleModeRules::IsTimeOver(const Frame& frame) {
    const BattleController& controller = Globals(frame).BattleController;
    return controller.BattleTimer >= FixedPoint::FromInt(controller.TotalBattleTime);
}

bool BattleModeRules::TryEndBattleByTimer(Frame& frame, const BattleArmies& armies, BattleResultInfo& result) {
    if (!IsTimeOver(frame)) return false;
    // Fractions are dropped before comparing, so 12.9 against 12.1 is a draw while 13.0 against
    // 12.9 is a win for player 0.
    const int32_t points0 = armies.army0.WinPoints.FloorToInt();
    const int32_t points1 = armies.army1.WinPoints.FloorToInt();
    result.FinishType = BattleFinishType::Time;
    result.IdWinner = points0 > points1 ? 0 : (points1 > points0 ? 1 : BattleResultInfo::Draw);
    return true;
}

// Overwrites result even when it returns false; the finish type is then Points with no winner.
bool BattleModeRules::TryEndBattleByArmyDefeat(const BattleArmies& armies, BattleResultInfo& result) {
    BattleFinishType finish = BattleFinishType::Points;
    result.IdWinner = BattleHelper::GetArmyWinnerForPointsMode(armies.army0, armies.army1, finish);
    result.FinishType = finish;
    return result.IsDecided();
}

// Switching the mode system off keeps its rule from running again and ending the same battle
// twice.
void BattleModeRules::EndBattle(Frame& frame, const BattleResultInfo& result, SystemId modeSystem) {
    frame.Signals().Raise(&ISignalOnBattleEnded::OnBattleEnded, result);
    SystemDisable(frame, modeSystem);
}

// The index names the player who does not get the points: 0 rewards player 1, and any other value
// rewards player 0. Without an army for the rewarded player the points are dropped.
void BattleModeRules::RewardWinPoints(Frame& frame, int32_t opponentPlayerIndex, FixedPoint value) {
    SimKit::EntityHandle entity;
    Army army;
    if (!ArmyHelper::TryGetArmy(frame, opponentPlayerIndex == 0 ? 1 : 0, entity, army)) return;
    army.AddWinPoints(frame, entity, value);
}

void BattleModeRules::UpdateWinPointsMode(Frame& frame, SystemId modeSystem) {
    // Paid before the armies are copied, so points earned this tick already count for the time
    // limit and the target.
    BattleHelper::UpdateFlagWinPoints(frame);
    BattleArmies armies;
    if (!TryGetArmiesForRule(frame, armies, modeSystem)) return;
    BattleResultInfo result = BattleResultInfo::Undecided();
    // Time is tested first, so a wipe-out on the tick that reaches the limit is settled by win
    // points.
    if (!TryEndBattleByTimer(frame, armies, result)) {
        if (!TryEndBattleByArmyDefeat(armies, result)) return;
        // A draw by extermination (both wiped out alike) has no winner to fill up: it ends at once.
        if (result.FinishType == BattleFinishType::Extermination && result.IdWinner != BattleResultInfo::Draw) {
            BattleController& controller = Globals(frame).BattleController;
            controller.IsDeterminingWinnerForExtermination = true;
            frame.Signals().Raise(&ISignalPauseBattle::PauseBattle);
            // These switches follow the pause signal, so the determining system is turned on after
            // the pause has turned systems off.
            SystemDisable(frame, SystemId::LimitedHandSystem);
            SystemEnable(frame, SystemId::WinPointsDeterminingWinnerSystem);
            return;
        }
    }
    // Once the winner's points are filled to the target, defeat and points agree and the merged
    // rule answers Points. The flag restores Extermination as the reported reason, and it does so
    // for a finish by time as well.
    if (Globals(frame).BattleController.IsDeterminingWinnerForExtermination) result.FinishType = BattleFinishType::Extermination;
    EndBattle(frame, result, modeSystem);
}

}  // namespace Halvrek::Systems
