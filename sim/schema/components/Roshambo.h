/*
 * Gives each unit a handle to a modifier list on the frame heap, while the prototype holds the
 * same data as an ordinary vector. Several units can name one list, so removing a unit clears its
 * own handle and leaves the elements for the others.
 */
#pragma once
// Unit: damage factors by target card type (the list is shared by the squad's units).
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"
#include "sim/schema/components/RoshamboModifier.h"

namespace Halvrek::Systems {

struct Roshambo {
    SimKit::FrameListPtr<RoshamboModifier> ModifiersPtr;

    static constexpr std::string_view TypeName = "Roshambo";

    [[nodiscard]] SimKit::FrameListPtr<RoshamboModifier> Modifiers() const { return ModifiersPtr; }
    // Replaces the handle only. The list named before is not freed here, since other units may
    // still use it.
    void Modifiers(SimKit::FrameListPtr<RoshamboModifier> list) { ModifiersPtr = list; }

    // Both parameters stay unused because only the component's own handle changes.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, Roshambo* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 2053); }

    // The entry is called Modifiers, as in the prototype, although the member is ModifiersPtr.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Modifiers", &Roshambo::ModifiersPtr},
    };
};

class Roshambo_Prototype : public ComponentPrototype<Roshambo_Prototype, Roshambo> {
public:
    std::vector<RoshamboModifier_Prototype> Modifiers;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Modifiers", &Roshambo_Prototype::Modifiers},
    };
};

extern template class ComponentPrototype<Roshambo_Prototype, Roshambo>;

}  // namespace Halvrek::Systems
