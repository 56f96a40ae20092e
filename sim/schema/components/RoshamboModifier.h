/*
 * Serves as a list element and not as a component: it has no type name and no removal hook, and
 * its prototype derives from StructPrototype. Each element holds a handle to a second list, so a
 * list of modifiers leads on to one list of card types per modifier.
 */
#pragma once
// A counter modifier: the damage factor against troops of the listed card types (element of
// Roshambo.Modifiers and of Damage.RoshamboModifiers).
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct RoshamboModifier {
    // CollectListHandles records the handle of a modifier list without reading its elements, so
    // this inner handle is not among those it returns.
    SimKit::FrameListPtr<CardType> TypesPtr;
    SimKit::FixedPoint Value;  // damage factor

    [[nodiscard]] SimKit::FrameListPtr<CardType> Types() const { return TypesPtr; }
    void Types(SimKit::FrameListPtr<CardType> list) { TypesPtr = list; }

    // Compares member by member: two modifiers with the same factor still differ if their TypesPtr
    // handles compare unequal.
    bool operator==(const RoshamboModifier&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1433); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Types", &RoshamboModifier::TypesPtr},
        SimKit::Field{"Value", &RoshamboModifier::Value},
    };
};

struct RoshamboModifier_Prototype : StructPrototype<RoshamboModifier_Prototype, RoshamboModifier> {
    std::vector<CardType_Prototype> Types;
    SimKit::FixedPoint Value;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Types", &RoshamboModifier_Prototype::Types},
        SimKit::Field{"Value", &RoshamboModifier_Prototype::Value},
    };
};

}  // namespace Halvrek::Systems
