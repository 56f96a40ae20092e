/*
 * Decides whether a target dodges an arrow by checking the hit and the perk before comparing a
 * random draw with the perk's probability.
 */
#include "sim/combat/perks/DodgingArrowsPerkSystem.h"

#include "sim/schema/components/DodgingArrowsPerk.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

bool DodgingArrowsPerkSystem::IsProceed(SimKit::Frame& frame, SimKit::EntityHandle target, const Damage& damage) {
    if (damage.DamageType != DamageType::Arrow) return false;
    const DodgingArrowsPerk* perk = frame.TryGetPointer<DodgingArrowsPerk>(target);
    if (perk == nullptr || damage.ProjectileSpeed > perk->MaxArrowSpeed) return false;
    // The draw advances the shared RngSession, so moving it before the checks would shift later
    // draws.
    return perk->Probability >= Globals(frame).RngSession.NextFixed();
}

}  // namespace Halvrek::Systems
