#pragma once
// RollingProjectileSystem: position 50 of the battle's system list. A shell that rolls on after
// touchdown slows to a stop, damages every body it newly touches, and goes 5 s after touchdown.
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimTriggerInfo.h"
#include "sim/schema/components/RollingProjectile.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using RollingProjectileFilter = SimKit::Filter<RollingProjectile, SimKit::EntityTransform>;

class RollingProjectileSystem : public SimKit::FilteredSystem<RollingProjectileFilter>,
                                public SimKit::ISignalTriggerEntered {
public:
    static constexpr SystemId Id = SystemId::RollingProjectileSystem;
    static constexpr SimKit::FixedPoint Lifetime = SimKit::FixedPoint::FromRaw(5 * 65536);
    void Update(SimKit::Frame& frame, RollingProjectileFilter& filter) override;
    void TriggerEntered(SimKit::Frame& frame, const SimKit::SimTriggerInfo& info) override;
};

}  // namespace Halvrek::Systems
