/*
 * Stores one chance on the unit, apart from the copy that travels on its projectiles. A shot in
 * flight therefore reads its own component and does not need the perk of the unit that fired it.
 */
#pragma once
// Unit perk: handed to every projectile the unit launches as a ShieldBreakerProjectile.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct ShieldBreakerPerk {
    SimKit::FixedPoint Probability;

    static constexpr std::string_view TypeName = "ShieldBreakerPerk";

    // Passes 1753 where ShieldBreakerProjectile passes 1931, so the two records hash with
    // different arguments even when their Probability is equal.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1753); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &ShieldBreakerPerk::Probability},
    };
};

class ShieldBreakerPerk_Prototype : public ComponentPrototype<ShieldBreakerPerk_Prototype, ShieldBreakerPerk> {
public:
    SimKit::FixedPoint Probability;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Probability", &ShieldBreakerPerk_Prototype::Probability},
    };
};

extern template class ComponentPrototype<ShieldBreakerPerk_Prototype, ShieldBreakerPerk>;

}  // namespace Halvrek::Systems
