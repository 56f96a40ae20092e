/*
 * Pairs an entity with a time, so a troop's memory can tell who hit it and when. The record holds
 * the entity as a handle, the template as an integer reference that has to be resolved before it
 * can fill the record.
 */
#pragma once
// An attacker a troop remembers (element of TroopMemory.Attackers).
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Attacker {
    SimKit::EntityHandle Entity;  // the attacking troop
    SimKit::FixedPoint Time;      // battle time of its hit

    // Compares both fields: the same troop at times 3 and 5 gives two unequal records, so find an
    // attacker by Entity alone.
    bool operator==(const Attacker&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1483); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Entity", &Attacker::Entity},
        SimKit::Field{"Time", &Attacker::Time},
    };
};

struct Attacker_Prototype : StructPrototype<Attacker_Prototype, Attacker> {
    int32_t Entity = 0;  // map entity reference
    SimKit::FixedPoint Time;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Entity", &Attacker_Prototype::Entity},
        SimKit::Field{"Time", &Attacker_Prototype::Time},
    };
};

}  // namespace Halvrek::Systems
