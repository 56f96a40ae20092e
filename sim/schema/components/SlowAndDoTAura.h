/*
 * Holds the settings and running state of an aura with two effects, slowing and pulsed damage.
 * Each effect has its own time of last action, so they can run at different intervals without
 * disturbing each other. The entities affected are kept in a frame-heap list, which gives the
 * component a handle to clear on removal and a list to release when the aura entity ends.
 */
#pragma once
// Aura: slows the troops in reach and damages the bodies in reach in pulses.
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

struct SlowAndDoTAura {
    // The list holds entity handles and not the entities themselves, so freeing it ends only the
    // record of who is affected.
    SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntitiesPtr;
    AssetRefCardSettings Settings;
    // A plain number here, unlike the damage record embedded in RollingProjectile, so it brings no
    // further lists to release.
    SimKit::FixedPoint Damage;
    SimKit::FixedPoint HitSpeed;
    SimKit::FixedPoint MoveSpeedMultiplier;
    // Kept apart from TimeLastCheckSpeedMultiplier: sharing one time would let a speed check delay
    // the next damage pulse.
    SimKit::FixedPoint TimeLastApplyDamage;
    SimKit::FixedPoint TimeLastCheckSpeedMultiplier;

    static constexpr std::string_view TypeName = "SlowAndDoTAura";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::EntityHandle> AffectedEntities() const { return AffectedEntitiesPtr; }
    void AffectedEntities(SimKit::FrameListPtr<SimKit::EntityHandle> list) { AffectedEntitiesPtr = list; }

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // After this the component no longer names its list, so anyone who means to free the list must
    // take the handle before the removal.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, SlowAndDoTAura* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1877); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &SlowAndDoTAura::AffectedEntitiesPtr},
        SimKit::Field{"Settings", &SlowAndDoTAura::Settings},
        SimKit::Field{"Damage", &SlowAndDoTAura::Damage},
        SimKit::Field{"HitSpeed", &SlowAndDoTAura::HitSpeed},
        SimKit::Field{"MoveSpeedMultiplier", &SlowAndDoTAura::MoveSpeedMultiplier},
        SimKit::Field{"TimeLastApplyDamage", &SlowAndDoTAura::TimeLastApplyDamage},
        SimKit::Field{"TimeLastCheckSpeedMultiplier", &SlowAndDoTAura::TimeLastCheckSpeedMultiplier},
    };
};

class SlowAndDoTAura_Prototype : public ComponentPrototype<SlowAndDoTAura_Prototype, SlowAndDoTAura> {
public:
    // The component's list has EntityHandle elements, so these integers cannot be copied across as
    // they stand; each must first be resolved to an entity.
    std::vector<int32_t> AffectedEntities;  // map entity references
    AssetRefCardSettings Settings;
    SimKit::FixedPoint Damage;
    SimKit::FixedPoint HitSpeed;
    SimKit::FixedPoint MoveSpeedMultiplier;
    SimKit::FixedPoint TimeLastApplyDamage;
    SimKit::FixedPoint TimeLastCheckSpeedMultiplier;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"AffectedEntities", &SlowAndDoTAura_Prototype::AffectedEntities},
        SimKit::Field{"Settings", &SlowAndDoTAura_Prototype::Settings},
        SimKit::Field{"Damage", &SlowAndDoTAura_Prototype::Damage},
        SimKit::Field{"HitSpeed", &SlowAndDoTAura_Prototype::HitSpeed},
        SimKit::Field{"MoveSpeedMultiplier", &SlowAndDoTAura_Prototype::MoveSpeedMultiplier},
        SimKit::Field{"TimeLastApplyDamage", &SlowAndDoTAura_Prototype::TimeLastApplyDamage},
        SimKit::Field{"TimeLastCheckSpeedMultiplier", &SlowAndDoTAura_Prototype::TimeLastCheckSpeedMultiplier},
    };
};

extern template class ComponentPrototype<SlowAndDoTAura_Prototype, SlowAndDoTAura>;

}  // namespace Halvrek::Systems
