/*
 * Keeps a unit's collision damage, its check timing and the handle of the list of bodies in
 * contact. Units of one squad hold the same list handle, so a body entered through one unit is
 * seen by the others. The template lists its targets as integer map references instead of entity
 * handles. Removal clears the handle in the component being removed.
 */
#pragma once
// Unit perk: the unit damages the bodies it runs into (Targets is shared by the squad's units).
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
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct CollisionPerk {
    // A body has to leave this list when contact ends, or it would go on counting as already hit.
    SimKit::FrameListPtr<SimKit::EntityHandle> TargetsPtr;  // bodies hit and still in contact
    SimKit::FixedPoint CheckDelay;
    SimKit::FixedPoint CheckTimer;
    SimKit::FixedPoint Damage;

    static constexpr std::string_view TypeName = "CollisionPerk";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> Targets() const { return TargetsPtr; }
    // Units share a list by being given the same handle; storing a different one on a single unit
    // separates it from the rest of the squad.
    void Targets(SimKit::FrameListPtr<SimKit::EntityHandle> list) { TargetsPtr = list; }

    // Acts on this unit's component alone. As the list is shared, freeing it here would pull it
    // from under the squad's other units.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, CollisionPerk* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1627); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Targets", &CollisionPerk::TargetsPtr},
        SimKit::Field{"CheckDelay", &CollisionPerk::CheckDelay},
        SimKit::Field{"CheckTimer", &CollisionPerk::CheckTimer},
        SimKit::Field{"Damage", &CollisionPerk::Damage},
    };
};

class CollisionPerk_Prototype : public ComponentPrototype<CollisionPerk_Prototype, CollisionPerk> {
public:
    // These integers are not entity handles and have to be resolved before they can go into the
    // component's list.
    std::vector<int32_t> Targets;  // map entity references
    SimKit::FixedPoint CheckDelay;
    SimKit::FixedPoint CheckTimer;
    SimKit::FixedPoint Damage;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Targets", &CollisionPerk_Prototype::Targets},
        SimKit::Field{"CheckDelay", &CollisionPerk_Prototype::CheckDelay},
        SimKit::Field{"CheckTimer", &CollisionPerk_Prototype::CheckTimer},
        SimKit::Field{"Damage", &CollisionPerk_Prototype::Damage},
    };
};

extern template class ComponentPrototype<CollisionPerk_Prototype, CollisionPerk>;

}  // namespace Halvrek::Systems
