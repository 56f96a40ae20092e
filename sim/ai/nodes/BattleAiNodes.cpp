/*
 * Fills the table that ties each node class of the battle's state machines to a string key, so a
 * node named in content can be matched to its type. RegisterAll adds the entries to whatever table
 * it is handed, and Registry runs it once over an empty one and shares the result as a constant.
 * The entries run in blocks: squads, units, commanders and towers, then generic nodes.
 */
#include "sim/ai/nodes/BattleAiNodes.h"

#include "sim/ai/nodes/CommanderTowerNodes.h"
#include "sim/ai/nodes/SquadNodes.h"
#include "sim/ai/nodes/UnitNodes.h"

namespace Halvrek::Systems {

// The template argument and the literal are two separate spellings, and the compiler does not
// compare them: a typo in the string still builds, but the class then sits under a key nobody asks
// for. Renaming a class therefore means changing both halves here, as well as the content that
// uses the old key. The table is not cleared first, so entries already in r stay.
void BattleAiNodes::RegisterAll(BotAI::AiNodeRegistry& r) {
    r.Register<SquadAttackAction>("SquadAttackAction");
    r.Register<SquadCheckCancelOrderIfHasMeleeTargetAction>("SquadCheckCancelOrderIfHasMeleeTargetAction");
    r.Register<SquadClearMeleeTargetsAtCancelOrderAction>("SquadClearMeleeTargetsAtCancelOrderAction");
    r.Register<SquadFearMovementAction>("SquadFearMovementAction");
    r.Register<SquadFindTargetAttackAction>("SquadFindTargetAttackAction");
    r.Register<SquadMoveToTargetAttackAction>("SquadMoveToTargetAttackAction");
    r.Register<SquadOnStartMovementAction>("SquadOnStartMovementAction");
    r.Register<SquadOrderCancelAction>("SquadOrderCancelAction");
    r.Register<SquadOrderMovementAction>("SquadOrderMovementAction");
    r.Register<SquadReplaceOrderAttackToSoftOrderMovementAction>("SquadReplaceOrderAttackToSoftOrderMovementAction");
    r.Register<SquadResetMotorAction>("SquadResetMotorAction");
    r.Register<SquadRestoreFormationAction>("SquadRestoreFormationAction");
    r.Register<SquadRetreatFromTargetAttackAction>("SquadRetreatFromTargetAttackAction");
    r.Register<SquadSaveMeleeTargetsAtStartOrderAction>("SquadSaveMeleeTargetsAtStartOrderAction");
    r.Register<SquadSetUnitIsAttackAction>("SquadSetUnitIsAttackAction");
    r.Register<SquadSoftOrderCancelAction>("SquadSoftOrderCancelAction");
    r.Register<SquadSoftOrderMovementAction>("SquadSoftOrderMovementAction");
    r.Register<SquadStopMovementAction>("SquadStopMovementAction");
    // The key has no Action suffix because the class has none; adding one to the string for
    // symmetry would break the match.
    r.Register<SquadUpdateLastOrderAttackPosition>("SquadUpdateLastOrderAttackPosition");
    r.Register<SquadUpdateLookAtPointRestoreFormationAction>("SquadUpdateLookAtPointRestoreFormationAction");
    r.Register<SquadCanApproachDecision>("SquadCanApproachDecision");
    r.Register<SquadCanAttackDecision>("SquadCanAttackDecision");
    r.Register<SquadCanAttackFromDefenseDecision>("SquadCanAttackFromDefenseDecision");
    r.Register<SquadCanFollowSoftOrderDecision>("SquadCanFollowSoftOrderDecision");
    r.Register<SquadCanRetreatDecision>("SquadCanRetreatDecision");
    r.Register<SquadCanStopRetreatDecision>("SquadCanStopRetreatDecision");
    r.Register<SquadEntityReadyDecision>("SquadEntityReadyDecision");
    r.Register<SquadHasTargetAttackDecision>("SquadHasTargetAttackDecision");
    r.Register<SquadRestoreFormationCompletedDecision>("SquadRestoreFormationCompletedDecision");

    r.Register<UnitAttackAction>("UnitAttackAction");
    // Its static AimTo is also what CommanderAimToTargetAttackAction calls, so a change to the
    // turning code reaches commanders too.
    r.Register<UnitAimToTargetAttackAction>("UnitAimToTargetAttackAction");
    r.Register<UnitIdleRotateToEnemyAction>("UnitIdleRotateToEnemyAction");
    r.Register<UnitMoveToTargetAttackAction>("UnitMoveToTargetAttackAction");
    r.Register<UnitMoveToTargetPositionAction>("UnitMoveToTargetPositionAction");
    r.Register<UnitOnStartStopAttackAction>("UnitOnStartStopAttackAction");
    r.Register<UnitStopMovementAction>("UnitStopMovementAction");
    r.Register<UnitUpdateLookAtEnemyPositionAction>("UnitUpdateLookAtEnemyPositionAction");
    r.Register<UnitHitProceedDecision>("UnitHitProceedDecision");
    r.Register<UnitIsAttackDecision>("UnitIsAttackDecision");
    // Shares its angle test, InAngle, with CommanderTargetAttackInAimAngleDecision below.
    r.Register<UnitTargetAttackInAimAngleDecision>("UnitTargetAttackInAimAngleDecision");
    r.Register<UnitTargetAttackInMaxDistanceDecision>("UnitTargetAttackInMaxDistanceDecision");
    r.Register<UnitTargetPointReachedDecision>("UnitTargetPointReachedDecision");

    r.Register<CommanderFindTargetAttackAction>("CommanderFindTargetAttackAction");
    r.Register<CommanderAimToTargetAttackAction>("CommanderAimToTargetAttackAction");
    r.Register<CommanderUpdateIdAttackAction>("CommanderUpdateIdAttackAction");
    r.Register<CommanderCanAttackDecision>("CommanderCanAttackDecision");
    r.Register<CommanderTargetAttackInAimAngleDecision>("CommanderTargetAttackInAimAngleDecision");
    r.Register<TowerFindTargetAttackAction>("TowerFindTargetAttackAction");
    r.Register<TowerAttackAction>("TowerAttackAction");

    // Generic nodes take what they act on from their own fields, such as a key or a constant, and
    // so can serve squads, units and towers alike.
    r.Register<CommonDestroyEntityAction>("CommonDestroyEntityAction");
    r.Register<CommonMoveTransformAction>("CommonMoveTransformAction");
    r.Register<CommonSetBoolAction>("CommonSetBoolAction");
    r.Register<CommonSetCurrentTimeAction>("CommonSetCurrentTimeAction");
    r.Register<CommonSetFPAction>("CommonSetFPAction");
    r.Register<CommonFPVector2EqualsDecision>("CommonFPVector2EqualsDecision");
    r.Register<CommonHasEntityAndBodyIsAliveDecision>("CommonHasEntityAndBodyIsAliveDecision");
    r.Register<CommonHasEntityDecision>("CommonHasEntityDecision");
    r.Register<CommonIntegerEqualsDecision>("CommonIntegerEqualsDecision");
    r.Register<CommonIsTrueDecision>("CommonIsTrueDecision");
}

// A function-local static is built on the first call, and the language guarantees that concurrent
// first calls build it just once. Later calls return the same object, so callers may keep the
// reference while the program runs.
const BotAI::AiNodeRegistry& BattleAiNodes::Registry() {
    // The lambda gives RegisterAll a mutable table to fill while the shared one is const from the
    // moment it exists.
    static const BotAI::AiNodeRegistry registry = [] {
        BotAI::AiNodeRegistry r;
        RegisterAll(r);
        return r;
    }();
    return registry;
}

}  // namespace Halvrek::Systems
