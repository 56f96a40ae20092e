/*
 * Keeps a troop's attackers in a frame list and holds only the handle to it, while the template
 * holds the entries themselves in a vector. On removal, OnRemoved passes the record to
 * ClearPointers, which clears the list handles.
 */
#pragma once
// The attackers a troop remembers, with the time of their hits.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/Attacker.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct TroopMemory {
    // The suffix is needed because the accessor pair below takes the name Attackers; the field
    // table drops it again, so the record and the template use the same field name.
    SimKit::FrameListPtr<Attacker> AttackersPtr;

    static constexpr std::string_view TypeName = "TroopMemory";

    [[nodiscard]] SimKit::FrameListPtr<Attacker> Attackers() const { return AttackersPtr; }
    void Attackers(SimKit::FrameListPtr<Attacker> list) { AttackersPtr = list; }

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // Static, so the record comes in as a pointer; it is dereferenced at once and must not be
    // null.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, TroopMemory* memory) {
        memory->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1523); }

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Attackers", &TroopMemory::AttackersPtr}};
};

class TroopMemory_Prototype : public ComponentPrototype<TroopMemory_Prototype, TroopMemory> {
public:
    std::vector<Attacker_Prototype> Attackers;

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Attackers", &TroopMemory_Prototype::Attackers}};
};

extern template class ComponentPrototype<TroopMemory_Prototype, TroopMemory>;

}  // namespace Halvrek::Systems
