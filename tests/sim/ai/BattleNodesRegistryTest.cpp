// The battle's node names against the registry: each is registered with its kind, and the
// settings bind by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/botai/AiLoadError.h"
#include "platform/botai/AiNode.h"
#include "sim/ai/nodes/BattleAiNodes.h"

namespace Halvrek::Systems::Test {
namespace {

// The check runs from the lists to the registry: a name that is gone, renamed or registered under
// the other kind fails, while a registered node missing from both lists is not looked at. A new
// node therefore needs its name added to the list of its kind.
TEST(BattleNodes, EveryNodeIsRegisteredWithItsKind) {
    const char* actions[] = {
        "SquadAttackAction", "SquadCheckCancelOrderIfHasMeleeTargetAction", "SquadClearMeleeTargetsAtCancelOrderAction",
        "SquadFearMovementAction", "SquadFindTargetAttackAction", "SquadMoveToTargetAttackAction", "SquadOnStartMovementAction",
        "SquadOrderCancelAction", "SquadOrderMovementAction", "SquadReplaceOrderAttackToSoftOrderMovementAction",
        "SquadResetMotorAction", "SquadRestoreFormationAction", "SquadRetreatFromTargetAttackAction",
        "SquadSaveMeleeTargetsAtStartOrderAction", "SquadSetUnitIsAttackAction", "SquadSoftOrderCancelAction",
        "SquadSoftOrderMovementAction", "SquadStopMovementAction", "SquadUpdateLastOrderAttackPosition",
        "SquadUpdateLookAtPointRestoreFormationAction", "UnitAttackAction", "UnitAimToTargetAttackAction",
        "UnitIdleRotateToEnemyAction", "UnitMoveToTargetAttackAction", "UnitMoveToTargetPositionAction",
        "UnitOnStartStopAttackAction", "UnitStopMovementAction", "UnitUpdateLookAtEnemyPositionAction",
        "CommanderFindTargetAttackAction", "CommanderAimToTargetAttackAction", "CommanderUpdateIdAttackAction",
        "TowerFindTargetAttackAction", "TowerAttackAction", "CommonDestroyEntityAction", "CommonMoveTransformAction",
        "CommonSetBoolAction", "CommonSetCurrentTimeAction", "CommonSetFPAction"};
    const char* decisions[] = {
        "SquadCanApproachDecision", "SquadCanAttackDecision", "SquadCanAttackFromDefenseDecision", "SquadCanFollowSoftOrderDecision",
        "SquadCanRetreatDecision", "SquadCanStopRetreatDecision", "SquadEntityReadyDecision", "SquadHasTargetAttackDecision",
        "SquadRestoreFormationCompletedDecision", "UnitHitProceedDecision", "UnitIsAttackDecision",
        "UnitTargetAttackInAimAngleDecision", "UnitTargetAttackInMaxDistanceDecision", "UnitTargetPointReachedDecision",
        "CommanderCanAttackDecision", "CommanderTargetAttackInAimAngleDecision", "CommonFPVector2EqualsDecision",
        "CommonHasEntityAndBodyIsAliveDecision", "CommonHasEntityDecision", "CommonIntegerEqualsDecision", "CommonIsTrueDecision"};
    const auto& registry = BattleAiNodes::Registry();
    for (const char* name : actions) {
        const auto* entry = registry.Find(name);
        // A missing name ends the test here, because the next line reads through the pointer. A
        // wrong kind is softer: the loop goes on and reports further mismatches by node name.
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->Kind, BotAI::AiNodeKind::Action) << name;
    }
    for (const char* name : decisions) {
        // The same lookup with the other kind expected: an action listed here by mistake, such as
        // SquadAttackAction, would be found but fail on its kind.
        const auto* entry = registry.Find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->Kind, BotAI::AiNodeKind::Decision) << name;
    }
    // Settings are bound by name: a misspelt one refuses the node.
    const nlohmann::json bad = nlohmann::json::parse(R"({"RateFindTargetAttak": 1})");
    // The node name is one the first loop has already found, so the exception comes from the
    // settings and not from an unknown node. The cast to void drops the result, since the throw is
    // what matters.
    EXPECT_THROW((void)registry.Create("SquadFindTargetAttackAction", &bad, "test"), BotAI::AiLoadError);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
