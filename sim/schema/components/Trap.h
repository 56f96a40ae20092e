/*
 * Holds the running state of a trap and the template with the same six field names. Nothing here
 * ties Status to the times, so code that changes one has to keep the others in step itself.
 */
#pragma once
// A trap: armed or reloading, with its lifetime and reach.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"
#include "sim/schema/components/TrapStatus.h"

namespace Halvrek::Systems {

struct Trap {
    // Empty braces give the value 0, so a fresh record starts as Active; a default template
    // converts to the same state.
    Systems::TrapStatus Status{};
    SimKit::FixedPoint Cooldown;
    SimKit::FixedPoint CurrentReloadTime;
    SimKit::FixedPoint HealthOverTime;
    SimKit::FixedPoint Lifetime;
    SimKit::FixedPoint Radius;

    static constexpr std::string_view TypeName = "Trap";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1879); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Status", &Trap::Status},
        SimKit::Field{"Cooldown", &Trap::Cooldown},
        SimKit::Field{"CurrentReloadTime", &Trap::CurrentReloadTime},
        SimKit::Field{"HealthOverTime", &Trap::HealthOverTime},
        SimKit::Field{"Lifetime", &Trap::Lifetime},
        SimKit::Field{"Radius", &Trap::Radius},
    };
};

class Trap_Prototype : public ComponentPrototype<Trap_Prototype, Trap> {
public:
    // Holds the raw number and converts implicitly: Value 1 becomes TrapStatus::Reloading. The
    // cast checks nothing, so the number must be 0 or 1.
    TrapStatus_Prototype Status;
    SimKit::FixedPoint Cooldown;
    SimKit::FixedPoint CurrentReloadTime;
    SimKit::FixedPoint HealthOverTime;
    SimKit::FixedPoint Lifetime;
    SimKit::FixedPoint Radius;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Status", &Trap_Prototype::Status},
        SimKit::Field{"Cooldown", &Trap_Prototype::Cooldown},
        SimKit::Field{"CurrentReloadTime", &Trap_Prototype::CurrentReloadTime},
        SimKit::Field{"HealthOverTime", &Trap_Prototype::HealthOverTime},
        SimKit::Field{"Lifetime", &Trap_Prototype::Lifetime},
        SimKit::Field{"Radius", &Trap_Prototype::Radius},
    };
};

// Stops including files from instantiating this base themselves; one source file has to hold the
// matching explicit instantiation, or linking fails.
extern template class ComponentPrototype<Trap_Prototype, Trap>;

}  // namespace Halvrek::Systems
