#pragma once
// The magazine of an attack, stored inline in Attack.
#include <cstdint>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Cassette {
    int32_t Amount = 0;             // shots left
    SimKit::FrameBool AwaitReload;  // when set, the magazine check of the readiness test passes
    SimKit::FixedPoint ReloadTime;  // reload time left; a shot needs Amount >= 1 and ReloadTime <= 0

    bool operator==(const Cassette&) const = default;
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1409); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Amount", &Cassette::Amount},
        SimKit::Field{"AwaitReload", &Cassette::AwaitReload},
        SimKit::Field{"ReloadTime", &Cassette::ReloadTime},
    };
};

struct Cassette_Prototype : StructPrototype<Cassette_Prototype, Cassette> {
    int32_t Amount = 0;
    SimKit::FrameBool AwaitReload;
    SimKit::FixedPoint ReloadTime;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Amount", &Cassette_Prototype::Amount},
        SimKit::Field{"AwaitReload", &Cassette_Prototype::AwaitReload},
        SimKit::Field{"ReloadTime", &Cassette_Prototype::ReloadTime},
    };
};

}  // namespace Halvrek::Systems
