/*
 * Joins a flag for armour piercing with a handle to a list of damage factors. The list lies on the
 * frame heap and may be named by several units, so removing one unit clears only that unit's
 * handle. The prototype keeps the factors in a vector, which has no such sharing.
 */
#pragma once
// Unit perk: piercing shots (DamageMultipliers is shared by the squad's units).
#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ShotThroughPerk {
    SimKit::FrameBool IsArmorPiercing;
    // The order of the elements matters: with factors 1, 0.5 and 0.25, the first entry belongs to
    // the first target and the last to the third.
    SimKit::FrameListPtr<SimKit::FixedPoint> DamageMultipliersPtr;  // factors for successive targets of one projectile

    static constexpr std::string_view TypeName = "ShotThroughPerk";

    [[nodiscard]] SimKit::FrameListPtr<SimKit::FixedPoint> DamageMultipliers() const { return DamageMultipliersPtr; }
    // Stores the handle without copying the factors or freeing the list that was named before.
    void DamageMultipliers(SimKit::FrameListPtr<SimKit::FixedPoint> list) { DamageMultipliersPtr = list; }

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // Static with an explicit pointer, so its address is an ordinary function pointer; the pointer
    // must refer to a live component.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, ShotThroughPerk* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1777); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsArmorPiercing", &ShotThroughPerk::IsArmorPiercing},
        SimKit::Field{"DamageMultipliers", &ShotThroughPerk::DamageMultipliersPtr},
    };
};

class ShotThroughPerk_Prototype : public ComponentPrototype<ShotThroughPerk_Prototype, ShotThroughPerk> {
public:
    SimKit::FrameBool IsArmorPiercing;
    std::vector<SimKit::FixedPoint> DamageMultipliers;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"IsArmorPiercing", &ShotThroughPerk_Prototype::IsArmorPiercing},
        SimKit::Field{"DamageMultipliers", &ShotThroughPerk_Prototype::DamageMultipliers},
    };
};

extern template class ComponentPrototype<ShotThroughPerk_Prototype, ShotThroughPerk>;

}  // namespace Halvrek::Systems
