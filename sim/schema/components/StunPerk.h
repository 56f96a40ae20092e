/*
 * Stores the stun length that a unit's next hit will cause. Unlike StunFirstStrikePerk it has no
 * damage factor, so it says nothing about the strength of the hit.
 */
#pragma once
// Unit perk: the next hit stuns; used up by that hit.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct StunPerk {
    // A full length waiting to be applied, whereas StunEffect::Duration is the time left on a
    // running stun.
    SimKit::FixedPoint Duration;

    static constexpr std::string_view TypeName = "StunPerk";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1789); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Duration", &StunPerk::Duration},
    };
};

// One value of the component's own type, so no conversion is needed.
class StunPerk_Prototype : public ComponentPrototype<StunPerk_Prototype, StunPerk> {
public:
    SimKit::FixedPoint Duration;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Duration", &StunPerk_Prototype::Duration},
    };
};

extern template class ComponentPrototype<StunPerk_Prototype, StunPerk>;

}  // namespace Halvrek::Systems
