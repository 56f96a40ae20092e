/*
 * Tracks how far one projectile has got through its targets: a running count beside a handle to
 * the damage factors. The count belongs to this projectile alone, while the list may be shared, so
 * progress is kept here and not in the list. Removal clears the handle and leaves the list to
 * whoever releases it.
 */
#pragma once
// Projectile passenger: goes on through several bodies with compounding damage factors.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ShotTroughProjectile {
    // Starts at 0, meaning no body has been hit; after two hits it stands at 2.
    int32_t Count = 0;  // bodies hit so far
    SimKit::FrameListPtr<SimKit::FixedPoint> DamageMultipliersPtr;

    static constexpr std::string_view TypeName = "ShotTroughProjectile";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::FixedPoint> DamageMultipliers() const { return DamageMultipliersPtr; }
    void DamageMultipliers(SimKit::FrameListPtr<SimKit::FixedPoint> list) { DamageMultipliersPtr = list; }

    // Clears without freeing, as another record may still read the same factors.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, ShotTroughProjectile* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1933); }

    // CollectListHandles walks this table, so a list handle left out of it would not be found and
    // DestroyReleasingLists would not free its list.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Count", &ShotTroughProjectile::Count},
        SimKit::Field{"DamageMultipliers", &ShotTroughProjectile::DamageMultipliersPtr},
    };
};

class ShotTroughProjectile_Prototype : public ComponentPrototype<ShotTroughProjectile_Prototype, ShotTroughProjectile> {
public:
    int32_t Count = 0;
    std::vector<SimKit::FixedPoint> DamageMultipliers;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Count", &ShotTroughProjectile_Prototype::Count},
        SimKit::Field{"DamageMultipliers", &ShotTroughProjectile_Prototype::DamageMultipliers},
    };
};

extern template class ComponentPrototype<ShotTroughProjectile_Prototype, ShotTroughProjectile>;

}  // namespace Halvrek::Systems
