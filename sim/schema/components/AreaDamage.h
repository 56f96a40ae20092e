/*
 * Builds a record from the field list that Damage supplies as a macro and adds one field of its
 * own. The same list is expanded four times, with a different helper macro each time, to give the
 * members and the field table of both the record and its prototype, so a field added to the list
 * reaches all four. The conversion to Damage is explicit, so the radius is never lost by an
 * implicit conversion.
 */
#pragma once
// A hit on everything within a radius: the fields of Damage, in the same order, then Radius.
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/CardType.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/DamageImpulseType.h"
#include "sim/schema/components/DamageType.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"
#include "sim/schema/components/RoshamboModifier.h"

namespace Halvrek::Systems {

struct AreaDamage {
    HALVREK_DAMAGE_FIELDS(HALVREK_DAMAGE_MEMBER, AreaDamage)
    SimKit::FixedPoint Radius;

    // Returns the handle by value: assigning to the result leaves the record as it was, and the
    // overload below is the way to replace the list.
    [[nodiscard]] SimKit::FrameListPtr<CardType> KillTypes() const { return KillTypesPtr; }
    void KillTypes(SimKit::FrameListPtr<CardType> list) { KillTypesPtr = list; }
    [[nodiscard]] SimKit::FrameListPtr<RoshamboModifier> RoshamboModifiers() const {
        return RoshamboModifiersPtr;
    }
    void RoshamboModifiers(SimKit::FrameListPtr<RoshamboModifier> list) { RoshamboModifiersPtr = list; }

    // Every field but Radius; the list handles are copied as handles, so the result shares the lists.
    explicit operator Damage() const;

    void ClearPointers() { ClearListHandles(*this); }

    // Compares member by member with each type's own ==, so list fields are equal when
    // FrameListPtr says their handles are.
    bool operator==(const AreaDamage&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1447); }

    // No comma stands before Radius because each expanded entry brings its own; Radius comes last,
    // as in the member order.
    static constexpr auto Fields =
        SimKit::FieldTable{HALVREK_DAMAGE_FIELDS(HALVREK_DAMAGE_FIELD, AreaDamage) SimKit::Field{"Radius", &AreaDamage::Radius}};
};

// Uses StructPrototype, not ComponentPrototype, as this is a plain record with no TypeName.
struct AreaDamage_Prototype : StructPrototype<AreaDamage_Prototype, AreaDamage> {
    HALVREK_DAMAGE_FIELDS(HALVREK_DAMAGE_PROTOTYPE_MEMBER, AreaDamage_Prototype)
    SimKit::FixedPoint Radius;

    static constexpr auto Fields = SimKit::FieldTable{HALVREK_DAMAGE_FIELDS(HALVREK_DAMAGE_PROTOTYPE_FIELD, AreaDamage_Prototype)
                                                  SimKit::Field{"Radius", &AreaDamage_Prototype::Radius}};
};

}  // namespace Halvrek::Systems
