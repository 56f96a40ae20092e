/*
 * Gives a unit a probability and a list of card types to go with it, as component state and as a
 * prototype. The state holds just a handle to the list, which is how several units can refer to
 * one list, while each prototype owns its own vector. Removal passes from the static hook to
 * ClearPointers.
 */
#pragma once
// Unit: a kill chance for its next damage (Types is shared by the squad's units).
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct FirstHitKillUnit {
    SimKit::FrameListPtr<CardType> TypesPtr;
    SimKit::FixedPoint Probability;

    static constexpr std::string_view TypeName = "FirstHitKillUnit";

    [[nodiscard]] SimKit::FrameListPtr<CardType> Types() const { return TypesPtr; }
    void Types(SimKit::FrameListPtr<CardType> list) { TypesPtr = list; }

    // Neither parameter is used: the helper receives the component alone, so no list is released
    // through the frame here. That matters because other units may still hold the same handle.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, FirstHitKillUnit* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2011); }

    // The first entry is named Types but points to TypesPtr, so that it matches the prototype's
    // entry.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Types", &FirstHitKillUnit::TypesPtr},
        SimKit::Field{"Probability", &FirstHitKillUnit::Probability},
    };
};

class FirstHitKillUnit_Prototype : public ComponentPrototype<FirstHitKillUnit_Prototype, FirstHitKillUnit> {
public:
    std::vector<CardType_Prototype> Types;
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Types", &FirstHitKillUnit_Prototype::Types},
        SimKit::Field{"Probability", &FirstHitKillUnit_Prototype::Probability},
    };
};

extern template class ComponentPrototype<FirstHitKillUnit_Prototype, FirstHitKillUnit>;

}  // namespace Halvrek::Systems
