/*
 * Derives squad facts from the unit list: whether anyone is left, the two health sums and a
 * velocity borrowed from one unit. The list is resolved against the frame passed in, and the sums
 * are also written back to that frame.
 */
#include "sim/schema/components/Squad.h"

#include "sim/schema/components/Body.h"
#include "sim/schema/components/UnitMotor.h"

namespace Halvrek::Systems {

// Counts list entries and ignores health, so a unit at zero health still counts until it leaves
// the list.
bool Squad::IsAlive(SimKit::Frame& frame) const {
    return frame.ResolveList(UnitsPtr).Count() > 0;
}

void Squad::UpdateCurrentHealth(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) {
    SimKit::FixedPoint sum;
    for (const SimKit::EntityHandle unit : frame.ResolveList(UnitsPtr))
        sum += frame.Get<Body>(unit).CurrentHealth;
    CurrentHealth = sum;
    // Stores every field of this object, so calling this on a stale copy overwrites newer values
    // in the frame.
    frame.Set(squadEntity, *this);
}

void Squad::UpdateMaxHealth(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) {
    SimKit::FixedPoint sum;
    for (const SimKit::EntityHandle unit : frame.ResolveList(UnitsPtr))
        sum += frame.Get<Body>(unit).MaxHealth;
    MaxHealth = sum;
    frame.Set(squadEntity, *this);
}

SimKit::FixedVector3 Squad::GetVelocityByUnit(SimKit::Frame& frame) const {
    SimKit::FrameList<SimKit::EntityHandle> units = frame.ResolveList(UnitsPtr);
    // Must come before Get(0), which needs a first entry.
    if (units.Count() == 0) return {};
    return frame.Get<UnitMotor>(units.Get(0)).Velocity;
}

}  // namespace Halvrek::Systems
