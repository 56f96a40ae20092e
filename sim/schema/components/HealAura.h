/*
 * Keeps the state of a pulsed healing aura: the amounts and times that drive it, its card settings
 * and a handle to the list of affected entities. The healing itself is not done here; the record
 * only carries the data from one tick to the next. Its template form gives the affected entities
 * as a vector of map references. Removal runs through OnRemoved into ClearPointers, which clears
 * the list handle.
 */
#pragma once
// Aura: heals the bodies in reach in pulses.
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct HealAura {
    SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntitiesPtr;
    AssetRefCardSettings Settings;
    SimKit::FixedPoint HP;
    SimKit::FixedPoint HitSpeed;
    // Lives in the record and in Fields beside the tuning values, so the pulse timing belongs to
    // the frame's state and needs no memory outside it.
    SimKit::FixedPoint TimeLastApply;

    static constexpr std::string_view TypeName = "HealAura";

    // Returns the handle by value; changing the returned copy leaves the component as it was, so a
    // new list has to go in through the setter.
    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntities() const { return AffectedEntitiesPtr; }
    void AffectedEntities(SimKit::FrameListPtr<SimKit::EntityHandle> list) { AffectedEntitiesPtr = list; }

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, HealAura* component) {
        // Must run while the component's memory is still valid, since it writes to the record
        // through the pointer.
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1861); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &HealAura::AffectedEntitiesPtr},
        SimKit::Field{"Settings", &HealAura::Settings},
        SimKit::Field{"HP", &HealAura::HP},
        SimKit::Field{"HitSpeed", &HealAura::HitSpeed},
        SimKit::Field{"TimeLastApply", &HealAura::TimeLastApply},
    };
};

class HealAura_Prototype : public ComponentPrototype<HealAura_Prototype, HealAura> {
public:
    std::vector<int32_t> AffectedEntities;  // map entity references
    AssetRefCardSettings Settings;
    SimKit::FixedPoint HP;
    SimKit::FixedPoint HitSpeed;
    SimKit::FixedPoint TimeLastApply;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &HealAura_Prototype::AffectedEntities},
        SimKit::Field{"Settings", &HealAura_Prototype::Settings},
        SimKit::Field{"HP", &HealAura_Prototype::HP},
        SimKit::Field{"HitSpeed", &HealAura_Prototype::HitSpeed},
        SimKit::Field{"TimeLastApply", &HealAura_Prototype::TimeLastApply},
    };
};

extern template class ComponentPrototype<HealAura_Prototype, HealAura>;

}  // namespace Halvrek::Systems
