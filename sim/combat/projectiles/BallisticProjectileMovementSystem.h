#pragma once
// BallisticProjectileMovementSystem: position 49 of the battle's system list. Moves every launched
// arrow and shell along its parabola from the start point through the aim point.
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/ProjectileMotor.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using BallisticProjectileFilter = SimKit::Filter<ProjectileMotor, SimKit::EntityTransform>;

class BallisticProjectileMovementSystem : public SimKit::FilteredSystem<BallisticProjectileFilter> {
public:
    static constexpr SystemId Id = SystemId::BallisticProjectileMovementSystem;
    static constexpr SimKit::FixedVector3 Gravity{SimKit::FixedPoint::Zero, SimKit::FixedPoint::FromRaw(-10 * 65536), SimKit::FixedPoint::Zero};
    void Update(SimKit::Frame& frame, BallisticProjectileFilter& filter) override;
    // The point of the parabola t seconds after launch.
    [[nodiscard]] static SimKit::FixedVector3 PositionAt(const ProjectileMotor& motor, SimKit::FixedPoint t);
};

}  // namespace Halvrek::Systems
