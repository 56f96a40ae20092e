/*
 * Splits squad behaviour into small nodes: actions override Update and return nothing, decisions
 * override Decide and answer with a bool. Fields hold either blackboard keys, which point at data
 * of the squad being processed, or plain values that belong to the node itself. Both overrides are
 * const, so a node does not remember anything about a squad in its fields; time stamps, targets
 * and flags have to live in the frame. Nodes hand data to each other through blackboard entries,
 * which works only when their keys are configured to the same entry.
 */
#pragma once
// The squad state-machine nodes: they turn the squad's blackboard (orders written by the battle
// rules, targets and time stamps of their own) into motor targets, target choice and the targets of
// the squad's units. The entity is always the squad entity; every key names a squad blackboard entry.

#include "platform/botai/AiActionNode.h"
#include "platform/botai/AiDecisionNode.h"
#include "platform/botai/AiSetting.h"
#include "platform/botai/BlackboardKey.h"
#include "platform/simkit/FixedPoint.h"

// Pairs a field's name as text with a pointer to that member:
// HALVREK_NODE_SETTING(SquadAttackAction, TargetAttackKey) becomes AiSetting("TargetAttackKey",
// &SquadAttackAction::TargetAttackKey). Renaming a field therefore also renames its setting. The
// macro stays defined at the end of the header because UnitNodes.h includes it and uses the macro,
// together with the using declarations below.
#define HALVREK_NODE_SETTING(Cls, Name) ::Halvrek::BotAI::AiSetting(#Name, &Cls::Name)

namespace Halvrek::Systems {

using BotAI::AiActionNode;
using BotAI::AiDecisionNode;
using BotAI::BlackboardKey;
using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

class SquadAttackAction final : public AiActionNode {
public:
    BlackboardKey TargetAttackKey;
    BlackboardKey TimeLastUpdateUnitTargetAttackKey;
    FixedPoint RateUpdateUnitTargetAttack;
    // Stays false unless the setting turns it on, so two nodes of this class can differ in this
    // flag alone.
    bool IsStartAttack = false;
    // Lists the fields that can be set by name. A new field needs its own entry here, or the table
    // does not contain it. The return type is auto because FieldTable deduces its type from the
    // entries.
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadAttackAction, TargetAttackKey),
                                  HALVREK_NODE_SETTING(SquadAttackAction, TimeLastUpdateUnitTargetAttackKey),
                                  HALVREK_NODE_SETTING(SquadAttackAction, RateUpdateUnitTargetAttack),
                                  HALVREK_NODE_SETTING(SquadAttackAction, IsStartAttack)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadCheckCancelOrderIfHasMeleeTargetAction final : public AiActionNode {
public:
    // SquadSaveMeleeTargetsAtStartOrderAction and SquadClearMeleeTargetsAtCancelOrderAction carry
    // a key of the same name. Each class has its own copy, so the three meet on one entry only if
    // all are configured with it.
    BlackboardKey NeedCheckKey;
    FixedPoint TimeSetLastOrder;
    FixedPoint DelayCheckAfterStartOrder;
    // The stamp is reached through a key because it differs from squad to squad and the const
    // Update cannot write it to the node. RateCheck is a plain value, shared by the squads this
    // node serves.
    BlackboardKey TimeLastCheckKey;
    FixedPoint RateCheck;
    BlackboardKey TargetAttackKey;
    // S only shortens the lines. The macro turns its second argument into text, not the class, so
    // the alias does not show up in the setting names.
    static constexpr auto Settings() {
        using S = SquadCheckCancelOrderIfHasMeleeTargetAction;
        return SimKit::FieldTable{HALVREK_NODE_SETTING(S, NeedCheckKey), HALVREK_NODE_SETTING(S, TimeSetLastOrder),
                                  HALVREK_NODE_SETTING(S, DelayCheckAfterStartOrder), HALVREK_NODE_SETTING(S, TimeLastCheckKey),
                                  HALVREK_NODE_SETTING(S, RateCheck), HALVREK_NODE_SETTING(S, TargetAttackKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadClearMeleeTargetsAtCancelOrderAction final : public AiActionNode {
public:
    BlackboardKey NeedCheckKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadClearMeleeTargetsAtCancelOrderAction, NeedCheckKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadFearMovementAction final : public AiActionNode {
public:
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadFindTargetAttackAction final : public AiActionNode {
public:
    BlackboardKey TargetAttackKey;
    BlackboardKey TimeLastFindTargetAttackKey;
    BlackboardKey IdOrderKey;
    FixedPoint RateFindTargetAttack;
    static constexpr auto Settings() {
        using S = SquadFindTargetAttackAction;
        return SimKit::FieldTable{HALVREK_NODE_SETTING(S, TargetAttackKey), HALVREK_NODE_SETTING(S, TimeLastFindTargetAttackKey),
                                  HALVREK_NODE_SETTING(S, IdOrderKey), HALVREK_NODE_SETTING(S, RateFindTargetAttack)};
    }
    // The two helpers below are static, so they cannot read this node's keys. A caller of
    // GetTarget passes in the held target and the view multiplier itself, and both helpers hand
    // back a handle that the caller must not drop.
    void Update(Frame& frame, EntityHandle entity) const override;
    // The target rule: the held target, a target inside the discomfort radius, else the nearest in view.
    [[nodiscard]] static EntityHandle GetTarget(Frame& frame, EntityHandle squad, EntityHandle current, FixedPoint viewMultiplier);
    // The nearest living visible attacker the squad remembers, at any distance.
    [[nodiscard]] static EntityHandle GetTargetFromMemory(Frame& frame, EntityHandle squad);
};

class SquadMoveToTargetAttackAction final : public AiActionNode {
public:
    BlackboardKey TargetAttackKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadMoveToTargetAttackAction, TargetAttackKey)}; }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadOnStartMovementAction final : public AiActionNode {
public:
    BlackboardKey OrderTargetPositionKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadOnStartMovementAction, OrderTargetPositionKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadOrderCancelAction final : public AiActionNode {
public:
    void Update(Frame& frame, EntityHandle entity) const override;
};

// Combines two entries of the squad's blackboard, reached through the keys, with four limits that
// belong to the node. The helpers get the frame and the squad on each call because the node holds
// no current squad.
class SquadOrderMovementAction final : public AiActionNode {
public:
    BlackboardKey OrderTargetPositionKey;
    BlackboardKey TimeLastCheckTargetAttackKey;
    FixedPoint RateCheckTargetAttack;
    FixedPoint DistanceCancelOrderIfHasTarget;
    FixedPoint CheckMovementSpeedDelay;
    FixedPoint SpeedToStopDevider;
    static constexpr auto Settings() {
        using S = SquadOrderMovementAction;
        return SimKit::FieldTable{HALVREK_NODE_SETTING(S, OrderTargetPositionKey), HALVREK_NODE_SETTING(S, TimeLastCheckTargetAttackKey),
                                  HALVREK_NODE_SETTING(S, RateCheckTargetAttack), HALVREK_NODE_SETTING(S, DistanceCancelOrderIfHasTarget),
                                  HALVREK_NODE_SETTING(S, CheckMovementSpeedDelay), HALVREK_NODE_SETTING(S, SpeedToStopDevider)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
    // Not static, unlike the target helpers of SquadFindTargetAttackAction, so this and the next
    // two methods can use the node's own keys and limits directly.
    [[nodiscard]] bool HaveTargetToAttackAtEndPoint(Frame& frame, EntityHandle squad) const;
    [[nodiscard]] bool Stuck(Frame& frame, EntityHandle squad) const;
    void CheckAllySquadAtTargetPosition(Frame& frame, EntityHandle squad) const;
};

class SquadReplaceOrderAttackToSoftOrderMovementAction final : public AiActionNode {
public:
    // SquadUpdateLastOrderAttackPosition has a key of this name as well. The two nodes refer to
    // one stored position only when both keys are set to the same entry.
    BlackboardKey LastPositionOrderTargetAttackKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadReplaceOrderAttackToSoftOrderMovementAction, LastPositionOrderTargetAttackKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadResetMotorAction final : public AiActionNode {
public:
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadRestoreFormationAction final : public AiActionNode {
public:
    // The same key name appears in SquadUpdateLookAtPointRestoreFormationAction and
    // SquadRestoreFormationCompletedDecision. All three need the same entry if they are to speak
    // of the same point.
    BlackboardKey LookAtPointRestoreFormationKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadRestoreFormationAction, LookAtPointRestoreFormationKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadRetreatFromTargetAttackAction final : public AiActionNode {
public:
    // This and RetreatLength are static constants left out of Settings: they cannot be tuned per
    // node, and a change here applies to every node of this class.
    static constexpr FixedPoint setPositionCD = FixedPoint::One;
    // 10 << 16 is the raw value 655360; with 16 fraction bits that is a length of 10.
    static constexpr FixedPoint RetreatLength = FixedPoint::FromRaw(10 << 16);
    BlackboardKey TargetAttackKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadRetreatFromTargetAttackAction, TargetAttackKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadSaveMeleeTargetsAtStartOrderAction final : public AiActionNode {
public:
    BlackboardKey NeedCheckKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadSaveMeleeTargetsAtStartOrderAction, NeedCheckKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadSetUnitIsAttackAction final : public AiActionNode {
public:
    bool IsAttack = false;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadSetUnitIsAttackAction, IsAttack)}; }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadSoftOrderCancelAction final : public AiActionNode {
public:
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadSoftOrderMovementAction final : public AiActionNode {
public:
    // SquadCanFollowSoftOrderDecision has a key of this name too, next to its flag key and
    // stopping distance. The test and the movement agree on the destination only if both are
    // configured with the same entry.
    BlackboardKey SoftOrderTargetPositionKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadSoftOrderMovementAction, SoftOrderTargetPositionKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadStopMovementAction final : public AiActionNode {
public:
    void Update(Frame& frame, EntityHandle entity) const override;
};

// An action node even though its name lacks the Action suffix.
class SquadUpdateLastOrderAttackPosition final : public AiActionNode {
public:
    BlackboardKey TargetAttackKey;
    BlackboardKey LastPositionOrderTargetAttackKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadUpdateLastOrderAttackPosition, TargetAttackKey),
                                  HALVREK_NODE_SETTING(SquadUpdateLastOrderAttackPosition, LastPositionOrderTargetAttackKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

class SquadUpdateLookAtPointRestoreFormationAction final : public AiActionNode {
public:
    BlackboardKey LookAtPointRestoreFormationKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadUpdateLookAtPointRestoreFormationAction, LookAtPointRestoreFormationKey)};
    }
    void Update(Frame& frame, EntityHandle entity) const override;
};

// Decide is const for the node only. It receives a mutable Frame, so the signature does not rule
// out changes to the simulation state; check the body before calling a decision more often or in
// another order.
class SquadCanApproachDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadCanApproachDecision, TargetAttackKey)}; }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class SquadCanAttackDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackKey;
    // Has the same name and default as the field in UnitTargetAttackInMaxDistanceDecision, where
    // the value is a fraction between minimum and maximum range and One means the full maximum,
    // not a distance of one.
    FixedPoint ApproachDistance = FixedPoint::One;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadCanAttackDecision, TargetAttackKey),
                                  HALVREK_NODE_SETTING(SquadCanAttackDecision, ApproachDistance)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class SquadCanAttackFromDefenseDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadCanAttackFromDefenseDecision, TargetAttackKey)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class SquadCanFollowSoftOrderDecision final : public AiDecisionNode {
public:
    BlackboardKey HasSoftOrderKey;
    BlackboardKey SoftOrderTargetPositionKey;
    FixedPoint StoppingDistance;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadCanFollowSoftOrderDecision, HasSoftOrderKey),
                                  HALVREK_NODE_SETTING(SquadCanFollowSoftOrderDecision, SoftOrderTargetPositionKey),
                                  HALVREK_NODE_SETTING(SquadCanFollowSoftOrderDecision, StoppingDistance)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class SquadCanRetreatDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadCanRetreatDecision, TargetAttackKey)}; }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class SquadCanStopRetreatDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackKey;
    FixedPoint ApproachDistance = FixedPoint::One;
    // A blackboard key in spite of the missing Key suffix, so it names an entry and is not itself
    // a time. TimeCheckStopRetreat is a plain value of the node.
    BlackboardKey RetreatTime;
    FixedPoint TimeCheckStopRetreat;
    static constexpr auto Settings() {
        using S = SquadCanStopRetreatDecision;
        return SimKit::FieldTable{HALVREK_NODE_SETTING(S, TargetAttackKey), HALVREK_NODE_SETTING(S, ApproachDistance),
                                  HALVREK_NODE_SETTING(S, RetreatTime), HALVREK_NODE_SETTING(S, TimeCheckStopRetreat)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class SquadEntityReadyDecision final : public AiDecisionNode {
public:
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class SquadHasTargetAttackDecision final : public AiDecisionNode {
public:
    BlackboardKey TargetAttackKey;
    static constexpr auto Settings() { return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadHasTargetAttackDecision, TargetAttackKey)}; }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

class SquadRestoreFormationCompletedDecision final : public AiDecisionNode {
public:
    BlackboardKey LookAtPointRestoreFormationKey;
    static constexpr auto Settings() {
        return SimKit::FieldTable{HALVREK_NODE_SETTING(SquadRestoreFormationCompletedDecision, LookAtPointRestoreFormationKey)};
    }
    [[nodiscard]] bool Decide(Frame& frame, EntityHandle entity) const override;
};

}  // namespace Halvrek::Systems
