/*
 * Follows the hawk-eye aura on the squad and shifts its units' armour when the aura's list of
 * affected entities turns from empty to filled or back.
 */
#include "sim/combat/perks/ArmorBoostWhenAuraActivePerkSystem.h"

#include "sim/rules/settings/AuraSettings.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/HawkEyeAura.h"

namespace Halvrek::Systems {

void ArmorBoostWhenAuraActivePerkSystem::Update(SimKit::Frame& frame, ArmorBoostWhenAuraActivePerkFilter& filter) {
    ArmorBoostWhenAuraActivePerk* perk = filter.Get<ArmorBoostWhenAuraActivePerk>();
    // Only the hawk-eye aura is followed.
    if (frame.FindAsset<HawkEyeAuraSettings>(perk->AuraSettings.Id) == nullptr) return;
    const HawkEyeAura* aura = frame.TryGetPointer<HawkEyeAura>(filter.Entity);
    if (aura == nullptr) return;
    const bool on = frame.ResolveList(aura->AffectedEntities()).Count() > 0;
    // Acts on a change of state only; without this, Percent would be added again every tick.
    if (on == static_cast<bool>(perk->IsApplied)) return;
    // Percent is a plain offset, not a factor: armour 30 with Percent 20 becomes 50, and
    // subtracting 20 restores 30.
    const SimKit::FixedPoint delta = on ? perk->Percent : -perk->Percent;
    for (const SimKit::EntityHandle unit : frame.ResolveList(filter.Get<Squad>()->Units())) {
        if (Body* body = frame.TryGetPointer<Body>(unit)) body->Armor = body->Armor + delta;
    }
    perk->IsApplied = on;
}

}  // namespace Halvrek::Systems
