/*
 * Declares graph nodes of two kinds: actions, which do their work in Update, and decisions, which
 * answer yes or no in Decide. Both methods are const and take the entity as an argument, so a node
 * holds no state per entity; what has to last between updates belongs in the entity's blackboard,
 * reached through the BlackboardKey fields. The other fields are values fixed in the node itself.
 * Finding, aiming and attacking are separate nodes without a direct call between them, so they
 * work on the same target when the graph gives their body fields the same slot.
 */
#pragma once
// The commander and tower nodes (single troops that keep a troop target and a body target) and the
// generic nodes every graph uses on any entity with a blackboard.
#include "platform/simkit/FixedVector3.h"
#include "sim/ai/nodes/SquadNodes.h"

namespace Halvrek::Systems {

class CommanderFindTargetAttackAction final : public AiActionNode {
public:
    // Pairs an entity with a distance, the same two parts as the FindTargetHelper::TargetData that
    // the squad search uses, but as a separate type.
    struct TargetData {
        EntityHandle Entity;
        FixedPoint Distance;
    };
    // Troop and body sit in two slots that describe one target. Write them together, or a reader
    // of the body slot may act on a body that belongs to the previous troop.
    BlackboardKey TargetAttackKey;
    BlackboardKey TargetAttackBodyKey;
    // Stamp slot and rate have the types that Nodes::IsDue takes. There, a stamp of 10 and a rate
    // of 0.5 become due at 10.5, and a missing blackboard reads as stamp zero.
    BlackboardKey TimeLastFindTargetAttackKey;
    FixedPoint RateFindTargetAttack;
    // The table lists fields by name, so a new setting has to be added here as well as declared
    // above.
    static constexpr auto Settings() {
        using S = CommanderFindTargetAttackAction;
        return SimKit::FieldTable{HALVREK_NODE_SETTING(S, TargetAttackKey), HALVREK_NODE_SETTING(S, TargetAttackBodyKey),
                                  HALVREK_NODE_SETTING(S, TimeLastFindTargetAttackKey), HALVREK_NODE_SETTING(S, RateFindTargetAttack)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
    // Being static, it can't reach the key fields: the troop and body handles come in by
    // reference, and the caller has to move them between these variables and the blackboard.
    static void UpdateTarget(Frame& frame, EntityHandle commander, EntityHandle& troop, EntityHandle& body);
};

class CommanderAimToTargetAttackAction final : public AiActionNode {
public:
    // Holds a slot key, not an entity handle, although the name ends in Ref. The handle itself
    // differs per entity and lives in the blackboard.
    BlackboardKey TargetAttackBodyRef;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(CommanderAimToTargetAttackAction, TargetAttackBodyRef)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class CommanderUpdateIdAttackAction final : public AiActionNode {
public:
    BlackboardKey TargetAttackBodyRef;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(CommanderUpdateIdAttackAction, TargetAttackBodyRef)}; }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class CommanderCanAttackDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackBodyKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(CommanderCanAttackDecision, TargetAttackBodyKey)}; }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class CommanderTargetAttackInAimAngleDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackBodyKey;
    // A limit fixed in the node, so entities that run the same node share it, while the body slot
    // gives each its own target.
    FixedPoint MaxAngle;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(CommanderTargetAttackInAimAngleDecision, TargetAttackBodyKey),
                                  HALVREK_NODE_SETTING(CommanderTargetAttackInAimAngleDecision, MaxAngle)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class TowerFindTargetAttackAction final : public AiActionNode {
public:
    // The commander's pair of slots under other names; the same rule of writing troop and body
    // together holds.
    BlackboardKey TargetTroopAttackKey;
    BlackboardKey TargetBodyAttackKey;
    BlackboardKey TimeLastFindTargetAttackKey;
    FixedPoint RateFindTargetAttack;
    static constexpr auto Settings() {
        using S = TowerFindTargetAttackAction;
        return SimKit::FieldTable{HALVREK_NODE_SETTING(S, TargetTroopAttackKey), HALVREK_NODE_SETTING(S, TargetBodyAttackKey),
                                  HALVREK_NODE_SETTING(S, TimeLastFindTargetAttackKey), HALVREK_NODE_SETTING(S, RateFindTargetAttack)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class TowerAttackAction final : public AiActionNode {
public:
    BlackboardKey TargetBodyAttackKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(TowerAttackAction, TargetBodyAttackKey)}; }
    void Update(Frame& frame, EntityHandle entity) const override;
};

// Has no fields to configure, so it declares no Settings() table, unlike the other nodes here.
class CommonDestroyEntityAction final : public AiActionNode {
public:
    void Update(Frame& frame, EntityHandle entity) const override;
};

class CommonMoveTransformAction final : public AiActionNode {
public:
    // A constant of the node and not a blackboard slot, so it can't vary from entity to entity
    // within one node.
    SimKit::FixedVector3 Velocity;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(CommonMoveTransformAction, Velocity)}; }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class CommonSetBoolAction final : public AiActionNode {
public:
    BlackboardKey BoolValueKey;
    // Starts as false when the graph supplies no value.
    bool Value = false;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(CommonSetBoolAction, BoolValueKey), HALVREK_NODE_SETTING(CommonSetBoolAction, Value)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class CommonSetCurrentTimeAction final : public AiActionNode {
public:
    BlackboardKey TimeValueKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(CommonSetCurrentTimeAction, TimeValueKey)}; }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class CommonSetFPAction final : public AiActionNode {
public:
    BlackboardKey FPValueKey;
    FixedPoint Value;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(CommonSetFPAction, FPValueKey), HALVREK_NODE_SETTING(CommonSetFPAction, Value)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

// Both sides come from blackboard slots, whereas CommonIntegerEqualsDecision pairs one slot with a
// constant from the node.
class CommonFPVector2EqualsDecision final : public AiDecisionNode {
public:
    BlackboardKey Value0Key;
    BlackboardKey Value1Key;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(CommonFPVector2EqualsDecision, Value0Key),
                                  HALVREK_NODE_SETTING(CommonFPVector2EqualsDecision, Value1Key)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class CommonHasEntityAndBodyIsAliveDecision final : public AiDecisionNode {
public:
    BlackboardKey EntityRefKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(CommonHasEntityAndBodyIsAliveDecision, EntityRefKey)}; }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class CommonHasEntityDecision final : public AiDecisionNode {
public:
    BlackboardKey EntityRefKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(CommonHasEntityDecision, EntityRefKey)}; }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class CommonIntegerEqualsDecision final : public AiDecisionNode {
public:
    BlackboardKey IntegerKey;
    int32_t Value = 0;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(CommonIntegerEqualsDecision, IntegerKey), HALVREK_NODE_SETTING(CommonIntegerEqualsDecision, Value)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class CommonIsTrueDecision final : public AiDecisionNode {
public:
    BlackboardKey ValueKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(CommonIsTrueDecision, ValueKey)}; }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

}  // namespace Halvrek::Systems
