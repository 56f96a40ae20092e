#include "sim/combat/perks/ShieldPerkSystem.h"

#include "sim/schema/frame/events/EventShieldDestroyed.h"

namespace Halvrek::Systems {

void ShieldPerkSystem::Update(SimKit::Frame& frame, ShieldPerkFilter& filter) {
    if (filter.Get<Shield>()->CurrentHealth > SimKit::FixedPoint::Zero) return;
    // The removal reactions take the unit's arrow protection and may speed up its attacks.
    frame.Remove<Shield>(filter.Entity);
    frame.Events().Raise<EventShieldDestroyed>(filter.Entity);
}

}  // namespace Halvrek::Systems
