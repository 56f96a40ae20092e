/*
 * Gives one component two forms: frame state and a template that describes it. The state struct
 * reaches its entity list through a frame-heap handle, while the prototype holds the list itself
 * as a vector of integer references. Each form has a field table with the same names in the same
 * order. On removal, control goes from the static hook through the instance method to the shared
 * list-handle helper.
 */
#pragma once
// Aura: raises the critical-hit chance of the units in reach.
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

struct CriticalHitAura {
    SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntitiesPtr;
    AssetRefCardSettings Settings;
    SimKit::FixedPoint Chance;

    static constexpr std::string_view TypeName = "CriticalHitAura";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntities() const { return AffectedEntitiesPtr; }
    // Stores the handle alone and does not copy elements, so the component and the caller then
    // refer to the same list.
    void AffectedEntities(SimKit::FrameListPtr<SimKit::EntityHandle> list) { AffectedEntitiesPtr = list; }

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // Being static, it has an ordinary function-pointer type and takes the component as an
    // argument. The pointer is dereferenced at once, so it must not be null.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, CriticalHitAura* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1831); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &CriticalHitAura::AffectedEntitiesPtr},
        SimKit::Field{"Settings", &CriticalHitAura::Settings},
        SimKit::Field{"Chance", &CriticalHitAura::Chance},
    };
};

class CriticalHitAura_Prototype : public ComponentPrototype<CriticalHitAura_Prototype, CriticalHitAura> {
public:
    std::vector<int32_t> AffectedEntities;  // map entity references
    AssetRefCardSettings Settings;
    SimKit::FixedPoint Chance;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &CriticalHitAura_Prototype::AffectedEntities},
        SimKit::Field{"Settings", &CriticalHitAura_Prototype::Settings},
        SimKit::Field{"Chance", &CriticalHitAura_Prototype::Chance},
    };
};

extern template class ComponentPrototype<CriticalHitAura_Prototype, CriticalHitAura>;

}  // namespace Halvrek::Systems
