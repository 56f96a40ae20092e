/*
 * Handles a squad in two passes. The first puts its units at the plain speed and measures how far
 * each is from its slot; the second compares these distances with their average and changes the
 * speed of the outliers. The passes share cachedDict, whose entry i belongs to unit i of the
 * squad's list.
 */
#include "sim/rules/squads/UnitFormationSpeedControlSystem.h"

#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimSteering.h"
#include "sim/schema/components/UnitMotor.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

namespace {

// MaxSpeed is rebuilt from the default speed, not scaled from its old value, so repeated calls do
// not add up: default 4, squad factor 1 and factor 1.25 give 5.
void Apply(SimKit::Frame& frame, EntityHandle unit, UnitMotor& motor, FixedPoint factor) {
    motor.FormationSpeedMultiplier = factor;
    if (SimKit::SimSteering* steering = frame.TryGetPointer<SimKit::SimSteering>(unit)) {
        steering->MaxSpeed = factor * (motor.DefaultMaxSpeed * motor.SpeedMultiplier);
    }
}

}  // namespace

// With an average of 2, a distance of 2.5 gives 1.25, 1.5 gives 0.75 and 2.1 gives 1.
FixedPoint UnitFormationSpeedControlSystem::FactorFor(FixedPoint distance, FixedPoint average) {
    if (distance > average + distanceError) return highSpeed;
    if (distance + distanceError < average) return lowSpeed;
    return FixedPoint::One;
}

void UnitFormationSpeedControlSystem::Update(SimKit::Frame& frame, UnitFormationSpeedControlFilter& filter) {
    cachedDict.clear();
    const SimKit::FrameList<EntityHandle> units = frame.ResolveList(filter.Get<Squad>()->Units());
    FixedPoint sum;
    int64_t count = 0;
    for (const EntityHandle unit : units) {
        UnitMotor* motor = frame.TryGetPointer<UnitMotor>(unit);
        const SimKit::EntityTransform* transform = frame.TryGetPointer<SimKit::EntityTransform>(unit);
        if (motor == nullptr || transform == nullptr) {
            // A placeholder keeps the later indices aligned; it enters neither sum nor count, and
            // the second pass skips the same unit.
            cachedDict.push_back(FixedPoint::Zero);
            continue;
        }
        Apply(frame, unit, *motor, FixedPoint::One);
        const FixedPoint d = SimKit::FixedVector3::Distance(motor->ClampedTargetPosition, transform->Position);
        cachedDict.push_back(d);
        sum += d;
        ++count;
    }
    if (count == 0) return;
    const FixedPoint average = FixedPoint::FromRaw(sum.RawValue / count);
    for (int32_t i = 0; i < units.Count(); ++i) {
        const EntityHandle unit = units.Get(i);
        UnitMotor* motor = frame.TryGetPointer<UnitMotor>(unit);
        if (motor == nullptr || !frame.Has<SimKit::EntityTransform>(unit)) continue;
        const FixedPoint factor = FactorFor(cachedDict[static_cast<size_t>(i)], average);
        if (factor != FixedPoint::One) Apply(frame, unit, *motor, factor);
    }
}

}  // namespace Halvrek::Systems
