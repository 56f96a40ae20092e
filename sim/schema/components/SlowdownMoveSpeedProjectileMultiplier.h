/*
 * Has the same shape as the attack-speed slowdown but is a type of its own, so the two effects can
 * exist, end and be removed independently. It goes on the troop, whereas the attack-speed record
 * goes on the unit, so one hit can concern two different entities.
 */
#pragma once
// Move-speed slowdown on the troop of the body hit, until TimeStop.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct SlowdownMoveSpeedProjectileMultiplier {
    SimKit::FixedPoint Multiplier;
    // Separate from the TimeStop of the attack-speed record, so extending one slowdown leaves the
    // end of the other unchanged.
    SimKit::FixedPoint TimeStop;

    static constexpr std::string_view TypeName = "SlowdownMoveSpeedProjectileMultiplier";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1951); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Multiplier", &SlowdownMoveSpeedProjectileMultiplier::Multiplier},
        SimKit::Field{"TimeStop", &SlowdownMoveSpeedProjectileMultiplier::TimeStop},
    };
};

class SlowdownMoveSpeedProjectileMultiplier_Prototype : public ComponentPrototype<SlowdownMoveSpeedProjectileMultiplier_Prototype, SlowdownMoveSpeedProjectileMultiplier> {
public:
    SimKit::FixedPoint Multiplier;
    SimKit::FixedPoint TimeStop;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Multiplier", &SlowdownMoveSpeedProjectileMultiplier_Prototype::Multiplier},
        SimKit::Field{"TimeStop", &SlowdownMoveSpeedProjectileMultiplier_Prototype::TimeStop},
    };
};

// The base is not instantiated by each including file; without one explicit instantiation in a
// source file, its use can fail to link.
extern template class ComponentPrototype<SlowdownMoveSpeedProjectileMultiplier_Prototype, SlowdownMoveSpeedProjectileMultiplier>;

}  // namespace Halvrek::Systems
