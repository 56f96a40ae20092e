/*
 * Collects the factors that scale a squad's view distance and multiplies them on demand. Effects
 * add their factor when they begin and remove the same value when they end, so several can overlap
 * without knowing of each other. The list is reached through a handle in the record, and the
 * arithmetic and list handling are left to MultiplierList.
 */
#pragma once
// A squad's view distance factors.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/MultiplierList.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct SquadAttack {
    // Handle to the separate factors; the combined value is not stored anywhere in the record.
    SimKit::FrameListPtr<SimKit::FixedPoint> ViewDistanceMultipliersPtr;

    static constexpr std::string_view TypeName = "SquadAttack";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::FixedPoint> ViewDistanceMultipliers() const {
        return ViewDistanceMultipliersPtr;
    }
    void ViewDistanceMultipliers(SimKit::FrameListPtr<SimKit::FixedPoint> list) {
        ViewDistanceMultipliersPtr = list;
    }

    // Worked out anew on each call, so it reflects the list as it is now: factors 1.5 and 0.5 give
    // 0.75.
    [[nodiscard]] SimKit::FixedPoint GetViewDistanceMultiplier(SimKit::Frame& frame) const {
        return MultiplierList::Product(frame, ViewDistanceMultipliersPtr);
    }
    // Not const, unlike the getter, because the change goes through this record's own handle.
    void AddViewDistanceMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor) {
        MultiplierList::Add(frame, ViewDistanceMultipliersPtr, factor);
    }
    // Identifies the entry by its value, not by an index, so the caller must pass the same factor
    // it added.
    void RemoveViewDistanceMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor) {
        MultiplierList::Remove(frame, ViewDistanceMultipliersPtr, factor);
    }

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // The pointer is used unchecked and must refer to a live record.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, SquadAttack* attack) {
        attack->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1373); }

    // Published under the name without Ptr, which is also the name in the prototype's table.
    static constexpr auto Fields =
        SimKit::FieldTable{SimKit::Field{"ViewDistanceMultipliers", &SquadAttack::ViewDistanceMultipliersPtr}};
};

// Holds the starting factors by value in a vector, so it needs no frame to be filled in.
class SquadAttack_Prototype : public ComponentPrototype<SquadAttack_Prototype, SquadAttack> {
public:
    std::vector<SimKit::FixedPoint> ViewDistanceMultipliers;

    static constexpr auto Fields =
        SimKit::FieldTable{SimKit::Field{"ViewDistanceMultipliers", &SquadAttack_Prototype::ViewDistanceMultipliers}};
};

// The matching explicit instantiation must exist once in the program.
extern template class ComponentPrototype<SquadAttack_Prototype, SquadAttack>;

}  // namespace Halvrek::Systems
