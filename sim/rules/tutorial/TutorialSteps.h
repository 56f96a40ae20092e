/*
 * Defines one asset class per kind of tutorial step, all derived from BaseTutorialStep, which
 * holds the shared settings and the virtual hooks that TutorialSystem drives. The system polls
 * CanStart, or asks CanStartThroughSignal when a squad dies, and then calls either Start and
 * OnStart, or Execute. A step that waits is finished when one of its TryCompleteBy hooks returns
 * true for a player's action. The hooks are const: a step holds settings only, and progress lives
 * in the Tutorial singleton of the frame.
 */
#pragma once
// The steps of a scripted tutorial battle. A step of the human player (not executed automatically) is
// shown through Start and waits for the player; otherwise Execute performs its action in the
// simulation by raising the signal a player's command would raise.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimAsset.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/TutorialCanStartStepSignalType.h"
#include "sim/schema/components/TutorialDescriptionConditionType.h"
#include "sim/schema/components/TutorialDescriptionType.h"
#include "sim/schema/components/TutorialPointInfoType.h"
#include "sim/schema/components/TutorialSquadInfoType.h"

namespace Halvrek::Systems {

// A derived class overrides only the TryCompleteBy hooks for the actions that finish it; the
// others keep refusing, so an unrelated action leaves the step waiting. CanStart and Start are
// pure, so a concrete step has to supply both, even with an empty body.
class BaseTutorialStep : public SimKit::AssetBase<BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "BaseTutorialStep";

    int32_t SortPriority = 0;  // editor ordering only
    // Carried by EventCompleteStepTutorial, which CompleteStep raises for a step of the human, so
    // that listeners can tell which step is done.
    std::string Code;
    // TutorialSystem passes over a disabled step without starting it, so its delay and its lock
    // and unlock flags have no effect.
    bool IsDisabled = false;
    bool IsPlayer = false;  // the human's step (player 0); otherwise the opponent's (player 1)
    // Counted from the completion of the previous step, or from StartTutorial for the first one. A
    // start through CanStartThroughSignal does not wait for it.
    SimKit::FixedPoint DelayStart;
    // Takes effect before the step is shown or executed, for steps of both sides. The lock
    // outlives the step: TutorialSystem releases it only on completing a step with
    // OnCompleteUnlockPlayerActions, which may be a later one.
    bool OnStartLockPlayerActions = false;
    // A disabled step never completes, so when the unlocking step is disabled this flag has to
    // move to a step that still runs.
    bool OnCompleteUnlockPlayerActions = false;
    bool SaveAsCompleted = false;  // carried for the meta game
    TutorialDescriptionType DescriptionType = TutorialDescriptionType::Empty;

    // Both indices follow from IsPlayer alone and are always opposite: true gives target 0 and
    // opponent 1, false gives 1 and 0.
    [[nodiscard]] int32_t TargetPlayerIndex() const { return IsPlayer ? 0 : 1; }
    [[nodiscard]] int32_t OpponentPlayerIndex() const { return IsPlayer ? 1 : 0; }

    // Asked again on each Update once the delay is over. False means wait, not skip: unless a
    // signal starts it, a step whose condition never comes true holds up all steps after it.
    [[nodiscard]] virtual bool CanStart(SimKit::Frame& frame) const = 0;
    // The second way to start, asked by OnSquadDead for the current step with the side and card of
    // the dead squad. The default refuses, so a death starts only a step whose class overrides
    // this.
    [[nodiscard]] virtual bool CanStartThroughSignal(TutorialCanStartStepSignalType /*type*/, std::string_view /*cardCode*/) const {
        return false;
    }
    // PauseBattle has already been raised when this runs, and OnStart follows it. The step then
    // stays active until a TryCompleteBy hook accepts an action.
    virtual void Start(SimKit::Frame& frame) const = 0;
    // True leaves completion to the signals the step has raised, which may even have completed it
    // before Execute returns. False makes StartStep complete it on the spot, so a step with
    // nothing to perform does not stall the tutorial. Through this default, a step without an
    // action, such as SquadInfoTutorialStep, passes at once when it is not shown to the human.
    [[nodiscard]] virtual bool Execute(SimKit::Frame& /*frame*/) const { return false; }
    // The TryCompleteBy hooks only answer whether the action matches; advancing the tutorial is
    // the caller's work. They are asked for an active step alone, so an override need not check
    // whether the step has started.
    [[nodiscard]] virtual bool TryCompleteByApplyCard(int32_t /*playerIndex*/, std::string_view /*cardCode*/) const { return false; }
    [[nodiscard]] virtual bool TryCompleteByTap() const { return false; }
    // playerIndex is the team ID of the ordered squad and cardCode the code of its card. Neither
    // the squad nor the order's target is passed, so a match can rest only on side, card and order
    // type.
    [[nodiscard]] virtual bool TryCompleteByOrder(int32_t /*playerIndex*/, std::string_view /*cardCode*/, OrderType /*orderType*/) const {
        return false;
    }
    // Switching bot control off reaches this hook as well as switching it on, so an override has
    // to test status.
    [[nodiscard]] virtual bool TryCompleteBySetPlayerArmyBotControl(int32_t /*playerIndex*/, bool /*status*/) const { return false; }

    // ShowDescriptionTutorial unless the description type is Empty.
    void OnStart(SimKit::Frame& frame) const;
    bool TryGetTargetSquadEntity(SimKit::Frame& frame, std::string_view code, int32_t indexOrder, SimKit::EntityHandle& entity) const;
    bool TryGetOpponentTargetSquadEntity(SimKit::Frame& frame, std::string_view code, int32_t indexOrder,
                                         SimKit::EntityHandle& entity) const;

    // Pairs each data member with its name. A new member is not in the table until it is added
    // here, and renaming a member leaves its name string as it was.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SortPriority", &BaseTutorialStep::SortPriority},
        SimKit::Field{"Code", &BaseTutorialStep::Code},
        SimKit::Field{"IsDisabled", &BaseTutorialStep::IsDisabled},
        SimKit::Field{"IsPlayer", &BaseTutorialStep::IsPlayer},
        SimKit::Field{"DelayStart", &BaseTutorialStep::DelayStart},
        SimKit::Field{"OnStartLockPlayerActions", &BaseTutorialStep::OnStartLockPlayerActions},
        SimKit::Field{"OnCompleteUnlockPlayerActions", &BaseTutorialStep::OnCompleteUnlockPlayerActions},
        SimKit::Field{"SaveAsCompleted", &BaseTutorialStep::SaveAsCompleted},
        SimKit::Field{"DescriptionType", &BaseTutorialStep::DescriptionType},
    };
};

// Play any card of the target player's hand.
class FreeApplyCardTutorialStep : public SimKit::AssetBase<FreeApplyCardTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "FreeApplyCardTutorialStep";
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    void Start(SimKit::Frame& frame) const override;
    [[nodiscard]] bool Execute(SimKit::Frame& frame) const override;
    // Card plays of both players arrive here, so playerIndex is what separates the wanted side's
    // play from the other's.
    [[nodiscard]] bool TryCompleteByApplyCard(int32_t playerIndex, std::string_view cardCode) const override;
    // Declared although empty because it hides BaseTutorialStep::Fields; without it the name would
    // find the base's table.
    static constexpr auto Fields = SimKit::FieldTable{};
};

// Play one named card at a position.
class ApplyCardTutorialStep : public SimKit::AssetBase<ApplyCardTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "ApplyCardTutorialStep";
    std::string CardCode;
    // TryCompleteByApplyCard learns the card but not where it was played, so this position cannot
    // decide whether a play completes the step.
    SimKit::FixedVector3 TargetPosition;
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    void Start(SimKit::Frame& frame) const override;
    [[nodiscard]] bool Execute(SimKit::Frame& frame) const override;
    [[nodiscard]] bool TryCompleteByApplyCard(int32_t playerIndex, std::string_view cardCode) const override;
    // Holds only the members this class adds; the shared settings stay in
    // BaseTutorialStep::Fields.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardCode", &ApplyCardTutorialStep::CardCode},
        SimKit::Field{"TargetPosition", &ApplyCardTutorialStep::TargetPosition},
    };
};

// Send a squad to a point (an attack when an opponent squad stands there).
class SquadOrderMovementTutorialStep : public SimKit::AssetBase<SquadOrderMovementTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "SquadOrderMovementTutorialStep";
    std::string CardCode;
    // TryCompleteByOrder receives no index, so there is nothing to compare this with when the
    // human's order is matched.
    int32_t CardIndexOrder = 0;
    SimKit::FixedVector3 TargetPosition;
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    void Start(SimKit::Frame& frame) const override;
    [[nodiscard]] bool Execute(SimKit::Frame& frame) const override;
    // A squad sent to a point may end up attacking there, so the order that answers this step is
    // not of one fixed type.
    [[nodiscard]] bool TryCompleteByOrder(int32_t playerIndex, std::string_view cardCode, OrderType orderType) const override;
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardCode", &SquadOrderMovementTutorialStep::CardCode},
        SimKit::Field{"CardIndexOrder", &SquadOrderMovementTutorialStep::CardIndexOrder},
        SimKit::Field{"TargetPosition", &SquadOrderMovementTutorialStep::TargetPosition},
    };
};

// Send a squad against a squad of the other side.
class SquadOrderAttackTutorialStep : public SimKit::AssetBase<SquadOrderAttackTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "SquadOrderAttackTutorialStep";
    std::string CardCode;
    int32_t CardIndexOrder = 0;
    // Names the squad to attack for showing or executing the step. The target of the order
    // actually given does not reach TryCompleteByOrder, so it plays no part in completion.
    std::string TargetCardCode;
    int32_t TargetCardIndexOrder = 0;
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    void Start(SimKit::Frame& frame) const override;
    [[nodiscard]] bool Execute(SimKit::Frame& frame) const override;
    [[nodiscard]] bool TryCompleteByOrder(int32_t playerIndex, std::string_view cardCode, OrderType orderType) const override;
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardCode", &SquadOrderAttackTutorialStep::CardCode},
        SimKit::Field{"CardIndexOrder", &SquadOrderAttackTutorialStep::CardIndexOrder},
        SimKit::Field{"TargetCardCode", &SquadOrderAttackTutorialStep::TargetCardCode},
        SimKit::Field{"TargetCardIndexOrder", &SquadOrderAttackTutorialStep::TargetCardIndexOrder},
    };
};

// Put a squad into defence.
class SquadOrderDefenseTutorialStep : public SimKit::AssetBase<SquadOrderDefenseTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "SquadOrderDefenseTutorialStep";
    // Defence needs no target, so the ordered squad's code and index are all this step adds.
    std::string CardCode;
    int32_t CardIndexOrder = 0;
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    void Start(SimKit::Frame& frame) const override;
    [[nodiscard]] bool Execute(SimKit::Frame& frame) const override;
    [[nodiscard]] bool TryCompleteByOrder(int32_t playerIndex, std::string_view cardCode, OrderType orderType) const override;
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardCode", &SquadOrderDefenseTutorialStep::CardCode},
        SimKit::Field{"CardIndexOrder", &SquadOrderDefenseTutorialStep::CardIndexOrder},
    };
};

// Cancel a squad's order.
class SquadCancelOrderTutorialStep : public SimKit::AssetBase<SquadCancelOrderTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "SquadCancelOrderTutorialStep";
    std::string CardCode;
    int32_t CardIndexOrder = 0;
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    void Start(SimKit::Frame& frame) const override;
    [[nodiscard]] bool Execute(SimKit::Frame& frame) const override;
    // A cancellation is matched through the same hook as a given order, so it completes the step
    // only if it is reported through OnSetSquadOrder.
    [[nodiscard]] bool TryCompleteByOrder(int32_t playerIndex, std::string_view cardCode, OrderType orderType) const override;
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardCode", &SquadCancelOrderTutorialStep::CardCode},
        SimKit::Field{"CardIndexOrder", &SquadCancelOrderTutorialStep::CardIndexOrder},
    };
};

// Point out a squad of either side; a tap goes on.
class SquadInfoTutorialStep : public SimKit::AssetBase<SquadInfoTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "SquadInfoTutorialStep";
    std::string CardCode;
    int32_t CardIndexOrder = 0;
    // Team 0 is the human's side. The squad's side is set here on its own, while IsPlayer still
    // says whose step it is.
    int32_t TeamId = 0;
    TutorialSquadInfoType InfoType = TutorialSquadInfoType::Banner;
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    void Start(SimKit::Frame& frame) const override;
    // Nothing about the tap is checked, but one made before the step is active never gets here.
    [[nodiscard]] bool TryCompleteByTap() const override { return true; }
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"CardCode", &SquadInfoTutorialStep::CardCode},
        SimKit::Field{"CardIndexOrder", &SquadInfoTutorialStep::CardIndexOrder},
        SimKit::Field{"TeamId", &SquadInfoTutorialStep::TeamId},
        SimKit::Field{"InfoType", &SquadInfoTutorialStep::InfoType},
    };
};

// Point at the place where a squad of that card died; started by the death only; a tap goes on.
class PointInfoTutorialStep : public SimKit::AssetBase<PointInfoTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "PointInfoTutorialStep";
    TutorialPointInfoType InfoType = TutorialPointInfoType::AllySquadDeath;
    std::string CardCode;
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    // When a squad of team 1 dies, for example, type is OpponentSquadDeath and cardCode is the
    // code of that squad's card.
    [[nodiscard]] bool CanStartThroughSignal(TutorialCanStartStepSignalType type, std::string_view cardCode) const override;
    // OnSquadDead has stored the place of death in the Tutorial singleton before this runs.
    void Start(SimKit::Frame& frame) const override;
    [[nodiscard]] bool TryCompleteByTap() const override { return true; }
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"InfoType", &PointInfoTutorialStep::InfoType},
        SimKit::Field{"CardCode", &PointInfoTutorialStep::CardCode},
    };
};

// A text panel, optionally once a squad has arrived where it was sent; a tap goes on.
class DescriptionTutorialStep : public SimKit::AssetBase<DescriptionTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "DescriptionTutorialStep";
    // A plain struct rather than an asset: it has no ClassName and is held by value in the step,
    // whose own table lists it as a single field.
    struct SquadAtTargetPointConditionSettings {
        std::string Code;
        int32_t IndexOrder = 0;
        int32_t TeamId = 0;
        [[nodiscard]] bool IsSatisfyCondition(SimKit::Frame& frame) const;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"Code", &SquadAtTargetPointConditionSettings::Code},
            SimKit::Field{"IndexOrder", &SquadAtTargetPointConditionSettings::IndexOrder},
            SimKit::Field{"TeamId", &SquadAtTargetPointConditionSettings::TeamId},
        };
    };
    TutorialDescriptionConditionType ConditionType = TutorialDescriptionConditionType::Empty;
    SquadAtTargetPointConditionSettings SquadAtTargetPointCondition;
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    // Nothing to do here, as the text comes from OnStart, which follows. DescriptionType therefore
    // has to be set: with Empty the battle would pause with no panel.
    void Start(SimKit::Frame& /*frame*/) const override {}
    [[nodiscard]] bool TryCompleteByTap() const override { return true; }
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ConditionType", &DescriptionTutorialStep::ConditionType},
        SimKit::Field{"SquadAtTargetPointCondition", &DescriptionTutorialStep::SquadAtTargetPointCondition},
    };
};

// Hand the human's army to bot control (auto-battle only).
class SetPlayerArmyBotControlTutorialStep : public SimKit::AssetBase<SetPlayerArmyBotControlTutorialStep, BaseTutorialStep> {
public:
    static constexpr std::string_view ClassName = "SetPlayerArmyBotControlTutorialStep";
    [[nodiscard]] bool CanStart(SimKit::Frame& frame) const override;
    void Start(SimKit::Frame& frame) const override;
    [[nodiscard]] bool Execute(SimKit::Frame& frame) const override;
    // Always the human's army, whatever IsPlayer says.
    [[nodiscard]] bool TryCompleteBySetPlayerArmyBotControl(int32_t playerIndex, bool status) const override {
        // Switching control on for player 0 completes the step; switching it off, or on for player
        // 1, does not.
        return playerIndex == 0 && status;
    }
    static constexpr auto Fields = SimKit::FieldTable{};
};

}  // namespace Halvrek::Systems
