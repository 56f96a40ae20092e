#pragma once
// UnitFormationSpeedControlSystem: keeps a squad's units together. Every tick a unit farther from its
// slot than the squad's average (by more than distanceError) walks at highSpeed, one nearer by more
// than that at lowSpeed, the others at the plain speed. Runs while the battle is paused too.
#include <vector>

#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

struct UnitFormationSpeedControlFilter : SimKit::Filter<Squad> {};

class UnitFormationSpeedControlSystem : public SimKit::FilteredSystem<UnitFormationSpeedControlFilter> {
public:
    static constexpr SystemId Id = SystemId::UnitFormationSpeedControlSystem;
    static constexpr SimKit::FixedPoint lowSpeed = SimKit::FixedPoint::FromRaw(49152);       // 0.75
    static constexpr SimKit::FixedPoint highSpeed = SimKit::FixedPoint::FromRaw(81920);      // 1.25
    static constexpr SimKit::FixedPoint distanceError = SimKit::FixedPoint::FromRaw(13107);  // 0.2

    void Update(SimKit::Frame& frame, UnitFormationSpeedControlFilter& filter) override;

    // The factor of a unit distance away from its slot when the squad's average is average.
    [[nodiscard]] static SimKit::FixedPoint FactorFor(SimKit::FixedPoint distance, SimKit::FixedPoint average);

private:
    // Scratch of one squad's update (unit index -> distance); never part of the frame.
    std::vector<SimKit::FixedPoint> cachedDict;
};

}  // namespace Halvrek::Systems
