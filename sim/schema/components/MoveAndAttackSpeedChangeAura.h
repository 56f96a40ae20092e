/*
 * Holds an aura's settings reference, two speed factors, a check time and a handle to a list of
 * entities in the frame heap. The authored class has the same field names, but plain integers
 * stand where the component's list has entity handles. OnRemoved goes through ClearPointers to
 * drop the list handle, and both the clearing and the hash depend on the field table being
 * complete.
 */
#pragma once
// Aura: changes the move and attack speed of the troops in reach.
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

struct MoveAndAttackSpeedChangeAura {
    SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntitiesPtr;
    AssetRefCardSettings Settings;
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint TimeLastCheck;

    static constexpr std::string_view TypeName = "MoveAndAttackSpeedChangeAura";

    // Returns the bare handle; the caller must resolve it through the frame to reach the entries,
    // and a zero handle names no list.
    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntities() const { return AffectedEntitiesPtr; }
    // Replaces the handle only: the list named before is not freed. After appending to a resolved
    // list, store its current handle back here, as MultiplierList::Add does for its own list.
    void AffectedEntities(SimKit::FrameListPtr<SimKit::EntityHandle> list) { AffectedEntitiesPtr = list; }

    // The fixed-point fields keep their values; AffectedEntitiesPtr becomes the zero handle.
    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, MoveAndAttackSpeedChangeAura* component) {
        component->ClearPointers(frame, entity);
    }

    // Settings is second in the table but fourth in name order, after AttackSpeedMultiplier and
    // MoveSpeedMultiplier. TimeLastCheck counts as well, so the hash can change whenever that time
    // is updated.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1871); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &MoveAndAttackSpeedChangeAura::AffectedEntitiesPtr},
        SimKit::Field{"Settings", &MoveAndAttackSpeedChangeAura::Settings},
        SimKit::Field{"AttackSpeedMultiplier", &MoveAndAttackSpeedChangeAura::AttackSpeedMultiplier},
        SimKit::Field{"MoveSpeedMultiplier", &MoveAndAttackSpeedChangeAura::MoveSpeedMultiplier},
        SimKit::Field{"TimeLastCheck", &MoveAndAttackSpeedChangeAura::TimeLastCheck},
    };
};

class MoveAndAttackSpeedChangeAura_Prototype : public ComponentPrototype<MoveAndAttackSpeedChangeAura_Prototype, MoveAndAttackSpeedChangeAura> {
public:
    std::vector<int32_t> AffectedEntities;  // map entity references
    AssetRefCardSettings Settings;
    SimKit::FixedPoint AttackSpeedMultiplier;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint TimeLastCheck;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &MoveAndAttackSpeedChangeAura_Prototype::AffectedEntities},
        SimKit::Field{"Settings", &MoveAndAttackSpeedChangeAura_Prototype::Settings},
        SimKit::Field{"AttackSpeedMultiplier", &MoveAndAttackSpeedChangeAura_Prototype::AttackSpeedMultiplier},
        SimKit::Field{"MoveSpeedMultiplier", &MoveAndAttackSpeedChangeAura_Prototype::MoveSpeedMultiplier},
        SimKit::Field{"TimeLastCheck", &MoveAndAttackSpeedChangeAura_Prototype::TimeLastCheck},
    };
};

extern template class ComponentPrototype<MoveAndAttackSpeedChangeAura_Prototype, MoveAndAttackSpeedChangeAura>;

}  // namespace Halvrek::Systems
