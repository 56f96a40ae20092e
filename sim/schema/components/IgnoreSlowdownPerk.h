/*
 * Declares a component that holds a handle to an entity list in the frame heap, together with its
 * authored class. OnRemoved forwards to ClearPointers, which zeroes that handle through the field
 * table. The same table feeds the hash, so a new field must be entered there to be cleared or
 * hashed.
 */
#pragma once
// Squad perk: a chance to shrug off slowing sources and stuns.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct IgnoreSlowdownPerk {
    SimKit::FrameBool IsForAttackSpeed;
    SimKit::FrameBool IsForMoveSpeed;
    // A handle, not the entries: a copy of the record names the same list as the original.
    SimKit::FrameListPtr<SimKit::EntityHandle> IgnoredOwnersPtr;
    SimKit::FixedPoint Probability;

    static constexpr std::string_view TypeName = "IgnoreSlowdownPerk";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> IgnoredOwners() const { return IgnoredOwnersPtr; }
    void IgnoredOwners(SimKit::FrameListPtr<SimKit::EntityHandle> list) { IgnoredOwnersPtr = list; }

    // Code that wants the list's memory back must free it before this runs, since afterwards the
    // record no longer names the list.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // The component is dereferenced at once, so the caller must pass a live record.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, IgnoreSlowdownPerk* component) {
        component->ClearPointers(frame, entity);
    }

    // Name order puts IgnoredOwners first, ahead of IsForAttackSpeed, IsForMoveSpeed and
    // Probability, although the table lists it third. The list counts by its handle, so two lists
    // with equal entries can give different hashes.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1723); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsForAttackSpeed", &IgnoreSlowdownPerk::IsForAttackSpeed},
        SimKit::Field{"IsForMoveSpeed", &IgnoreSlowdownPerk::IsForMoveSpeed},
        SimKit::Field{"IgnoredOwners", &IgnoreSlowdownPerk::IgnoredOwnersPtr},
        SimKit::Field{"Probability", &IgnoreSlowdownPerk::Probability},
    };
};

class IgnoreSlowdownPerk_Prototype : public ComponentPrototype<IgnoreSlowdownPerk_Prototype, IgnoreSlowdownPerk> {
public:
    SimKit::FrameBool IsForAttackSpeed;
    SimKit::FrameBool IsForMoveSpeed;
    std::vector<int32_t> IgnoredOwners;  // map entity references
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsForAttackSpeed", &IgnoreSlowdownPerk_Prototype::IsForAttackSpeed},
        SimKit::Field{"IsForMoveSpeed", &IgnoreSlowdownPerk_Prototype::IsForMoveSpeed},
        SimKit::Field{"IgnoredOwners", &IgnoreSlowdownPerk_Prototype::IgnoredOwners},
        SimKit::Field{"Probability", &IgnoreSlowdownPerk_Prototype::Probability},
    };
};

extern template class ComponentPrototype<IgnoreSlowdownPerk_Prototype, IgnoreSlowdownPerk>;

}  // namespace Halvrek::Systems
