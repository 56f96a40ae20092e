// The arrow protections end with the unit's shield.
#include "sim/combat/perks/ArrowProofDefenseModePerkSystem.h"
#include "sim/combat/perks/ArrowProofPerkSystem.h"
#include "sim/schema/components/ArrowProof.h"
#include "sim/schema/components/ArrowProofDefenseMode.h"

namespace Halvrek::Systems {

void ArrowProofPerkSystem::OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, Shield* /*shield*/) {
    if (frame.Has<ArrowProof>(entity)) frame.Remove<ArrowProof>(entity);
}

// Called when a Shield component is removed from an entity. The perk may never have been put on
// that entity, so Has is asked before Remove. Other units of the squad keep their protection.
void ArrowProofDefenseModePerkSystem::OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, Shield* /*shield*/) {
    if (frame.Has<ArrowProofDefenseMode>(entity)) frame.Remove<ArrowProofDefenseMode>(entity);
}

}  // namespace Halvrek::Systems
