/*
 * Carries the chance on the projectile entity itself, in the same single field as the perk it
 * comes from. Being a separate component type, it can be looked up on a projectile without being
 * mistaken for the perk on a unit.
 */
#pragma once
// Projectile passenger: a chance to break the shield of the body hit.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ShieldBreakerProjectile {
    SimKit::FixedPoint Probability;

    // Differs from the perk's name only in its ending, so code that looks types up by name must
    // use the whole string.
    static constexpr std::string_view TypeName = "ShieldBreakerProjectile";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1931); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &ShieldBreakerProjectile::Probability},
    };
};

class ShieldBreakerProjectile_Prototype : public ComponentPrototype<ShieldBreakerProjectile_Prototype, ShieldBreakerProjectile> {
public:
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &ShieldBreakerProjectile_Prototype::Probability},
    };
};

extern template class ComponentPrototype<ShieldBreakerProjectile_Prototype, ShieldBreakerProjectile>;

}  // namespace Halvrek::Systems
