/*
 * Holds what a computer-played army knows about one possible action: its kind and order, its
 * target, its score with the values that move the score over time, and the squads assigned to it.
 * BotAction is the record, where entities are handles and the squads sit behind a frame list
 * handle. BotAction_Prototype is the template, where entities are integer references, the squads
 * are a std::vector and the three kinds are wrapper types. The two field tables run in the same
 * order, which keeps the fields of both types matched by name.
 */
#pragma once
// One utility-scored action of a computer-played army (element of BotArmy.Actions).
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/BotActionType.h"
#include "sim/schema/components/BotOrderType.h"
#include "sim/schema/components/BotScoreOverTimeType.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct BotAction {
    // The empty braces on the three kinds value-initialise them; without the braces, a plain enum
    // member would start with an indeterminate value.
    Systems::BotActionType Type{};
    Systems::BotOrderType OrderType{};
    Systems::BotScoreOverTimeType ScoreOverTimeType{};
    int32_t MaxAssigners = 0;
    int32_t TargetAssigners = 0;
    SimKit::FrameBool DefenseModeAtEndPoint;
    SimKit::FrameListPtr<SimKit::EntityHandle> AssignersPtr;  // squads assigned to the action
    AssetRefBaseBotActionSettings Settings;
    SimKit::EntityHandle TargetEntity;
    SimKit::FixedPoint Score;
    SimKit::FixedPoint ScoreOverTimeTargetValue;
    SimKit::FixedPoint ScoreOverTimeValue;
    SimKit::FixedPoint ScoreOverTimeVelocity;
    SimKit::FixedVector3 Position;

    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> Assigners() const { return AssignersPtr; }
    // Replaces the handle only and makes no call to free the list held before, so a caller that
    // still needs the old list must read Assigners() first.
    void Assigners(SimKit::FrameListPtr<SimKit::EntityHandle> list) { AssignersPtr = list; }

    // Hands the whole record to ClearListHandles instead of naming the list, where Attack and
    // ArmySlot reset their one list member directly.
    void ClearPointers() { ClearListHandles(*this); }

    // Compares all the members, the running score values included, so the same action before and
    // after a score change is unequal. Use Type and the target to recognise an action, not this
    // operator.
    bool operator==(const BotAction&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1553); }

    // The list is entered as "Assigners", without the Ptr of its member, which is the name the
    // template's table gives its vector. Renaming one entry alone would break that match.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Type", &BotAction::Type},
        SimKit::Field{"OrderType", &BotAction::OrderType},
        SimKit::Field{"ScoreOverTimeType", &BotAction::ScoreOverTimeType},
        SimKit::Field{"MaxAssigners", &BotAction::MaxAssigners},
        SimKit::Field{"TargetAssigners", &BotAction::TargetAssigners},
        SimKit::Field{"DefenseModeAtEndPoint", &BotAction::DefenseModeAtEndPoint},
        SimKit::Field{"Assigners", &BotAction::AssignersPtr},
        SimKit::Field{"Settings", &BotAction::Settings},
        SimKit::Field{"TargetEntity", &BotAction::TargetEntity},
        SimKit::Field{"Score", &BotAction::Score},
        SimKit::Field{"ScoreOverTimeTargetValue", &BotAction::ScoreOverTimeTargetValue},
        SimKit::Field{"ScoreOverTimeValue", &BotAction::ScoreOverTimeValue},
        SimKit::Field{"ScoreOverTimeVelocity", &BotAction::ScoreOverTimeVelocity},
        SimKit::Field{"Position", &BotAction::Position},
    };
};

// Built on StructPrototype because an action is an element of a list and not a component: it has
// no TypeName and no extern template line, unlike AuraHolder_Prototype.
struct BotAction_Prototype : StructPrototype<BotAction_Prototype, BotAction> {
    BotActionType_Prototype Type;
    BotOrderType_Prototype OrderType;
    BotScoreOverTimeType_Prototype ScoreOverTimeType;
    int32_t MaxAssigners = 0;
    int32_t TargetAssigners = 0;
    SimKit::FrameBool DefenseModeAtEndPoint;
    // Each integer stands for one squad and has to be resolved to an EntityHandle before it can go
    // into the record's list.
    std::vector<int32_t> Assigners;  // map entity references
    AssetRefBaseBotActionSettings Settings;
    int32_t TargetEntity = 0;  // map entity reference
    SimKit::FixedPoint Score;
    SimKit::FixedPoint ScoreOverTimeTargetValue;
    SimKit::FixedPoint ScoreOverTimeValue;
    SimKit::FixedPoint ScoreOverTimeVelocity;
    SimKit::FixedVector3 Position;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Type", &BotAction_Prototype::Type},
        SimKit::Field{"OrderType", &BotAction_Prototype::OrderType},
        SimKit::Field{"ScoreOverTimeType", &BotAction_Prototype::ScoreOverTimeType},
        SimKit::Field{"MaxAssigners", &BotAction_Prototype::MaxAssigners},
        SimKit::Field{"TargetAssigners", &BotAction_Prototype::TargetAssigners},
        SimKit::Field{"DefenseModeAtEndPoint", &BotAction_Prototype::DefenseModeAtEndPoint},
        SimKit::Field{"Assigners", &BotAction_Prototype::Assigners},
        SimKit::Field{"Settings", &BotAction_Prototype::Settings},
        SimKit::Field{"TargetEntity", &BotAction_Prototype::TargetEntity},
        SimKit::Field{"Score", &BotAction_Prototype::Score},
        SimKit::Field{"ScoreOverTimeTargetValue", &BotAction_Prototype::ScoreOverTimeTargetValue},
        SimKit::Field{"ScoreOverTimeValue", &BotAction_Prototype::ScoreOverTimeValue},
        SimKit::Field{"ScoreOverTimeVelocity", &BotAction_Prototype::ScoreOverTimeVelocity},
        SimKit::Field{"Position", &BotAction_Prototype::Position},
    };
};

}  // namespace Halvrek::Systems
