/*
 * Describes one attack as plain data in two shapes. Attack is the record, with its speed
 * multipliers behind a frame list handle; Attack_Prototype is the template, which keeps them in a
 * std::vector and nests Cassette_Prototype where the record nests Cassette. Both field tables give
 * the seven fields the same names in the same order, so a field added to one type needs its
 * counterpart in the other.
 */
#pragma once
// One attack of a unit (element of UnitAttack.Attacks).
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/assets/AssetRefs.h"
#include "sim/schema/components/Cassette.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Attack {
    int32_t ShellCount = 0;  // shells left when isLimitedShell; available only while above 0
    // Decides whether ShellCount matters: when set, a count of 0 makes the attack unavailable;
    // when unset, 0 does not mean out of shells.
    SimKit::FrameBool isLimitedShell;
    SimKit::FrameListPtr<SimKit::FixedPoint> SpeedMultipliersPtr;
    AssetRefAttackSettings AttackSettings;
    SimKit::FixedPoint ArmorPiercingPercent;
    SimKit::FixedPoint Sector;
    // The type is qualified because the member has the same name; a bare Cassette would change
    // meaning inside the struct.
    Systems::Cassette Cassette;

    [[nodiscard]] SimKit::FrameListPtr<SimKit::FixedPoint> SpeedMultipliers() const {
        return SpeedMultipliersPtr;
    }
    void SpeedMultipliers(SimKit::FrameListPtr<SimKit::FixedPoint> list) { SpeedMultipliersPtr = list; }
    // Assigns an empty handle and makes no call to free the list, so code that still needs the
    // list must copy the handle first.
    void ClearPointers() { SpeedMultipliersPtr = {}; }

    bool operator==(const Attack&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1423); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ShellCount", &Attack::ShellCount},
        SimKit::Field{"isLimitedShell", &Attack::isLimitedShell},
        SimKit::Field{"SpeedMultipliers", &Attack::SpeedMultipliersPtr},
        SimKit::Field{"AttackSettings", &Attack::AttackSettings},
        SimKit::Field{"ArmorPiercingPercent", &Attack::ArmorPiercingPercent},
        SimKit::Field{"Sector", &Attack::Sector},
        SimKit::Field{"Cassette", &Attack::Cassette},
    };
};

struct Attack_Prototype : StructPrototype<Attack_Prototype, Attack> {
    int32_t ShellCount = 0;
    SimKit::FrameBool isLimitedShell;
    std::vector<SimKit::FixedPoint> SpeedMultipliers;
    AssetRefAttackSettings AttackSettings;
    SimKit::FixedPoint ArmorPiercingPercent;
    SimKit::FixedPoint Sector;
    Cassette_Prototype Cassette;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"ShellCount", &Attack_Prototype::ShellCount},
        SimKit::Field{"isLimitedShell", &Attack_Prototype::isLimitedShell},
        SimKit::Field{"SpeedMultipliers", &Attack_Prototype::SpeedMultipliers},
        SimKit::Field{"AttackSettings", &Attack_Prototype::AttackSettings},
        SimKit::Field{"ArmorPiercingPercent", &Attack_Prototype::ArmorPiercingPercent},
        SimKit::Field{"Sector", &Attack_Prototype::Sector},
        SimKit::Field{"Cassette", &Attack_Prototype::Cassette},
    };
};

}  // namespace Halvrek::Systems
