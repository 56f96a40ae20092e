/*
 * Declares the nodes that steer a single soldier: actions change its motor, rotation or attack
 * state, and decisions report on them. SquadNodes.h supplies the node base classes, the using
 * declarations and the settings macro, so its include is needed even though no squad node is used
 * here. Keys ending in Ref have the same type as those ending in Key and are read in the same way.
 */
#pragma once
// The unit state-machine nodes: one soldier walks to its formation place or its target, turns to its
// target and runs the attack its squad chose for it. The entity is the unit; keys name entries of the
// unit's own blackboard.
#include "sim/ai/nodes/SquadNodes.h"

namespace Halvrek::Systems {

class UnitAttackAction final : public AiActionNode {
public:
    BlackboardKey TargetAttackKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(UnitAttackAction, TargetAttackKey)}; }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class UnitAimToTargetAttackAction final : public AiActionNode {
public:
    BlackboardKey TargetAttackRef;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(UnitAimToTargetAttackAction, TargetAttackRef)}; }
    // Takes the turning speed from the unit's motor and passes it to AimTo. That helper is static
    // and gets target and speed as arguments, so it can also turn an entity without a motor or a
    // configured node.
    void Update(Frame& frame, EntityHandle entity) const override;
    // Turns the entity's yaw towards target by at most degreesPerSecond x the tick length.
    static void AimTo(Frame& frame, EntityHandle entity, EntityHandle target, FixedPoint degreesPerSecond);
};

// Only sets HasTargetRotation on the motor; the rotation itself is not changed here.
// UnitUpdateLookAtEnemyPositionAction writes the motor's look-at point separately.
class UnitIdleRotateToEnemyAction final : public AiActionNode {
public:
    void Update(Frame& frame, EntityHandle entity) const override;
};

class UnitMoveToTargetAttackAction final : public AiActionNode {
public:
    BlackboardKey TargetAttackRef;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(UnitMoveToTargetAttackAction, TargetAttackRef)}; }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class UnitMoveToTargetPositionAction final : public AiActionNode {
public:
    // Flag and position are separate entries. Update acts only while the flag is true and then
    // sets it to false; the position itself stays in the blackboard.
    BlackboardKey HasTargetPositionKey;
    BlackboardKey TargetPositionKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(UnitMoveToTargetPositionAction, HasTargetPositionKey),
                                  HALVREK_NODE_SETTING(UnitMoveToTargetPositionAction, TargetPositionKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class UnitOnStartStopAttackAction final : public AiActionNode {
public:
    // Picks the side: true enters the attack state, false leaves it, so a full attack takes one
    // node of each kind.
    bool IsStart = false;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(UnitOnStartStopAttackAction, IsStart)}; }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class UnitStopMovementAction final : public AiActionNode {
public:
    void Update(Frame& frame, EntityHandle entity) const override;
};

class UnitUpdateLookAtEnemyPositionAction final : public AiActionNode {
public:
    void Update(Frame& frame, EntityHandle entity) const override;
};

class UnitHitProceedDecision final : public AiDecisionNode {
public:
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class UnitIsAttackDecision final : public AiDecisionNode {
public:
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class UnitTargetAttackInAimAngleDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackRef;
    // Inclusive limit: an angle equal to MaxAngle still counts as aimed.
    FixedPoint MaxAngle;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(UnitTargetAttackInAimAngleDecision, TargetAttackRef),
                                  HALVREK_NODE_SETTING(UnitTargetAttackInAimAngleDecision, MaxAngle)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
    // The ground angle, in degrees, between the entity's forward direction and the direction to target.
    [[nodiscard]] static bool InAngle(Frame& frame, EntityHandle entity, EntityHandle target, FixedPoint maxAngle);
};

class UnitTargetAttackInMaxDistanceDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackKey;
    // Fraction of the way from the attack's minimum to its maximum distance, not a length: zero
    // gives the minimum, One the maximum.
    FixedPoint ApproachDistance = FixedPoint::One;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(UnitTargetAttackInMaxDistanceDecision, TargetAttackKey),
                                  HALVREK_NODE_SETTING(UnitTargetAttackInMaxDistanceDecision, ApproachDistance)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

// Answers false for a unit without a motor, so waiting on this test alone would not end for such a
// unit.
class UnitTargetPointReachedDecision final : public AiDecisionNode {
public:
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

}  // namespace Halvrek::Systems
