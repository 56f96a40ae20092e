/*
 * Keeps the state of a hiding aura: a delay, its card settings and a handle to the list of
 * affected entities. Like the other auras it holds data only and leaves the effect to the code
 * that reads it. The template form lists the entities as map references in a vector, which the
 * component replaces with a list handle. OnRemoved leads to ClearPointers, so the handle is
 * cleared on removal.
 */
#pragma once
// Aura: lets the troops in reach hide.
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

struct HidingAura {
    SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntitiesPtr;
    AssetRefCardSettings Settings;
    SimKit::FixedPoint DelayHide;

    static constexpr std::string_view TypeName = "HidingAura";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntities() const { return AffectedEntitiesPtr; }
    void AffectedEntities(SimKit::FrameListPtr<SimKit::EntityHandle> list) { AffectedEntitiesPtr = list; }

    // ClearListHandles gets the whole record and no frame, so it can reach the handles but is
    // given no frame to free a list through.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, HidingAura* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1867); }

    // The first entry is named "AffectedEntities" while its member ends in Ptr; keep the name
    // equal to the one in the prototype's table.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &HidingAura::AffectedEntitiesPtr},
        SimKit::Field{"Settings", &HidingAura::Settings},
        SimKit::Field{"DelayHide", &HidingAura::DelayHide},
    };
};

class HidingAura_Prototype : public ComponentPrototype<HidingAura_Prototype, HidingAura> {
public:
    std::vector<int32_t> AffectedEntities;  // map entity references
    AssetRefCardSettings Settings;
    SimKit::FixedPoint DelayHide;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &HidingAura_Prototype::AffectedEntities},
        SimKit::Field{"Settings", &HidingAura_Prototype::Settings},
        SimKit::Field{"DelayHide", &HidingAura_Prototype::DelayHide},
    };
};

extern template class ComponentPrototype<HidingAura_Prototype, HidingAura>;

}  // namespace Halvrek::Systems
