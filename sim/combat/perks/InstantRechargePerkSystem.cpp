/*
 * Rolls a unit's own refill chance against the battle's shared random session, so every draw here
 * moves the sequence for later users.
 */
#include "sim/combat/perks/InstantRechargePerkSystem.h"

#include "sim/schema/components/InstantRechargePerk.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

bool InstantRechargePerkSystem::ProceedInstantRechargePerk(SimKit::Frame& frame, SimKit::EntityHandle unit) {
    const InstantRechargePerk* perk = frame.TryGetPointer<InstantRechargePerk>(unit);
    if (perk == nullptr) return false;
    const SimKit::FixedPoint probability = perk->Probability;
    // A draw equal to Probability also succeeds.
    return probability >= Globals(frame).RngSession.NextFixed();
}

}  // namespace Halvrek::Systems
