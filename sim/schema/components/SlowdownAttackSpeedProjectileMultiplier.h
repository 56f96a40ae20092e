/*
 * Keeps one slowdown as a factor and an end time on the unit that was hit. The record does not
 * refer to the projectile, so the effect can outlast it. The component has a single factor and a
 * single end time, so it describes one slowdown at a time and not a stack of them.
 */
#pragma once
// Attack-speed slowdown on the unit hit, until TimeStop.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct SlowdownAttackSpeedProjectileMultiplier {
    SimKit::FixedPoint Multiplier;
    // A moment and not a length: SlowdownProjectile carries a Duration, while this record stores
    // when the effect ends.
    SimKit::FixedPoint TimeStop;

    static constexpr std::string_view TypeName = "SlowdownAttackSpeedProjectileMultiplier";

    // The constant 1949 sets this hash apart from the move-speed record, which has the same two
    // fields and passes 1951.
    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1949); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Multiplier", &SlowdownAttackSpeedProjectileMultiplier::Multiplier},
        SimKit::Field{"TimeStop", &SlowdownAttackSpeedProjectileMultiplier::TimeStop},
    };
};

class SlowdownAttackSpeedProjectileMultiplier_Prototype : public ComponentPrototype<SlowdownAttackSpeedProjectileMultiplier_Prototype, SlowdownAttackSpeedProjectileMultiplier> {
public:
    SimKit::FixedPoint Multiplier;
    SimKit::FixedPoint TimeStop;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Multiplier", &SlowdownAttackSpeedProjectileMultiplier_Prototype::Multiplier},
        SimKit::Field{"TimeStop", &SlowdownAttackSpeedProjectileMultiplier_Prototype::TimeStop},
    };
};

extern template class ComponentPrototype<SlowdownAttackSpeedProjectileMultiplier_Prototype, SlowdownAttackSpeedProjectileMultiplier>;

}  // namespace Halvrek::Systems
