/*
 * Keeps the state of a range and damage aura: its two multipliers, its card settings and a handle
 * to the list of entities it affects. The component stores only the handle, because the list
 * itself has no fixed size and a frame record does. The prototype holds the same entries as a
 * plain vector of map references instead. When the component is removed, OnRemoved passes to
 * ClearPointers, which clears the list handle.
 */
#pragma once
// Aura: longer range and more damage for ranged troops in reach.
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

struct HawkEyeAura {
    SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntitiesPtr;
    AssetRefCardSettings Settings;
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint MaxDistanceMultiplier;

    static constexpr std::string_view TypeName = "HawkEyeAura";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntities() const { return AffectedEntitiesPtr; }
    // Replaces the handle and does nothing to the list held before, so a caller that swaps lists
    // must deal with the old one first.
    void AffectedEntities(SimKit::FrameListPtr<SimKit::EntityHandle> list) { AffectedEntitiesPtr = list; }

    // Neither parameter is used: the clearing works on this record alone.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // Static, so it can be called as a plain function; component is dereferenced unchecked and
    // must not be null.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, HawkEyeAura* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1847); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &HawkEyeAura::AffectedEntitiesPtr},
        SimKit::Field{"Settings", &HawkEyeAura::Settings},
        SimKit::Field{"DamageMultiplier", &HawkEyeAura::DamageMultiplier},
        SimKit::Field{"MaxDistanceMultiplier", &HawkEyeAura::MaxDistanceMultiplier},
    };
};

class HawkEyeAura_Prototype : public ComponentPrototype<HawkEyeAura_Prototype, HawkEyeAura> {
public:
    std::vector<int32_t> AffectedEntities;  // map entity references
    AssetRefCardSettings Settings;
    SimKit::FixedPoint DamageMultiplier;
    SimKit::FixedPoint MaxDistanceMultiplier;

    // The names match those of the component's table, even where the types differ:
    // "AffectedEntities" is a vector here and a list handle there.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &HawkEyeAura_Prototype::AffectedEntities},
        SimKit::Field{"Settings", &HawkEyeAura_Prototype::Settings},
        SimKit::Field{"DamageMultiplier", &HawkEyeAura_Prototype::DamageMultiplier},
        SimKit::Field{"MaxDistanceMultiplier", &HawkEyeAura_Prototype::MaxDistanceMultiplier},
    };
};

extern template class ComponentPrototype<HawkEyeAura_Prototype, HawkEyeAura>;

}  // namespace Halvrek::Systems
