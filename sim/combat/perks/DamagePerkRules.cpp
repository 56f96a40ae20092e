// The damage-modifying perks over time: damage growth in the attack state, and the factors that grow
// with the squad's own deaths and with the bodies it destroys.
#include <algorithm>

#include "platform/simkit/FixedMath.h"
#include "sim/combat/perks/DamageGrowthPerkSystem.h"
#include "sim/combat/perks/DamageIncreaseAfterDeathUnitPerkSystem.h"
#include "sim/combat/perks/DamageIncreaseAfterDestructionEnemyPerkSystem.h"
#include "sim/combat/perks/PerkTroops.h"
#include "sim/schema/components/DamageIncreaseAfterDeathUnitPerk.h"
#include "sim/schema/components/DamageIncreaseAfterDestructionEnemyPerk.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

void DamageGrowthPerkSystem::UnitOnEnterAttackState(Frame& frame, EntityHandle unit) {
    DamageGrowthPerk* perk = frame.TryGetPointer<DamageGrowthPerk>(unit);
    if (perk == nullptr || perk->isEnable) return;
    perk->isEnable = true;
    perk->isNeedDisable = false;
    perk->Timer = FixedPoint::Zero;
    perk->CurrentMultiplier = FixedPoint::One;
}

// Leaving the state removes nothing yet: it restarts the countdown, and Update takes the factor
// away once DisableDelay has passed.
void DamageGrowthPerkSystem::UnitOnExitAttackState(Frame& frame, EntityHandle unit) {
    DamageGrowthPerk* perk = frame.TryGetPointer<DamageGrowthPerk>(unit);
    if (perk == nullptr) return;
    perk->isNeedDisable = true;
    perk->DisableTimer = FixedPoint::Zero;
}

void DamageGrowthPerkSystem::Update(Frame& frame, DamageGrowthPerkFilter& filter) {
    DamageGrowthPerk* perk = filter.Get<DamageGrowthPerk>();
    if (!perk->isEnable) return;
    UnitAttack* attack = filter.Get<UnitAttack>();
    const FixedPoint dt = frame.DeltaTime();
    if (perk->isNeedDisable) {
        perk->DisableTimer += dt;
        if (perk->DisableTimer >= perk->DisableDelay) {
            perk->isEnable = false;
            attack->RemoveDamageMultiplier(frame, perk->CurrentMultiplier);
        }
        // Growth stands still during the countdown, so CurrentMultiplier keeps the value that the
        // removal above has to match.
        return;
    }
    const FixedPoint old = perk->CurrentMultiplier;
    perk->Timer = std::min(perk->Timer + dt, perk->DamageUpTime);
    // The capped timer keeps t at 1 or below, and the zero test avoids a division by zero, leaving
    // the factor at One. With a maximum of 2 and a DamageUpTime of 4, one second gives t = 0.25
    // and a factor of 1.25.
    const FixedPoint t = perk->DamageUpTime == FixedPoint::Zero ? FixedPoint::Zero : perk->Timer / perk->DamageUpTime;
    perk->CurrentMultiplier = SimKit::FixedMath::Lerp(FixedPoint::One, perk->MaxDamageMultiplier, t);
    // The previous factor is taken off by its old value before the new one goes on; otherwise the
    // growth steps would pile up on the attack.
    attack->RemoveDamageMultiplier(frame, old);
    attack->AddDamageMultiplier(frame, perk->CurrentMultiplier);
}

void DamageIncreaseAfterDeathUnitPerkSystem::UnitDead(Frame& frame, EntityHandle /*unit*/, EntityHandle squadOwner) {
    const DamageIncreaseAfterDeathUnitPerk* perk = frame.TryGetPointer<DamageIncreaseAfterDeathUnitPerk>(squadOwner);
    if (perk == nullptr) return;
    // Each death adds the factor once more and nothing here takes it back, unlike the single
    // factor that Proceed replaces.
    PerkTroops::AddDamageFactor(frame, squadOwner, perk->DamageMultiplier);
}

void DamageIncreaseAfterDestructionEnemyPerkSystem::Proceed(Frame& frame, EntityHandle entity) {
    if (!frame.Exists(entity)) return;
    DamageIncreaseAfterDestructionEnemyPerk* perk = frame.TryGetPointer<DamageIncreaseAfterDestructionEnemyPerk>(entity);
    if (perk == nullptr || perk->CurrentDamageMultiplier >= perk->MaxDamageMultiplier) return;
    // Works from a copy and fetches the component anew for the final write, so perk is not used
    // after the PerkTroops calls.
    const DamageIncreaseAfterDestructionEnemyPerk values = *perk;
    if (values.CurrentDamageMultiplier > FixedPoint::One) PerkTroops::RemoveDamageFactor(frame, entity, values.CurrentDamageMultiplier);
    // Bonuses add up instead of multiplying: from 1.2 with a step of 1.1 the next factor is 1.3,
    // or 1.25 if that is the maximum, after which further calls return early.
    const FixedPoint next = std::clamp(values.CurrentDamageMultiplier + values.DamageMultiplier - FixedPoint::One, FixedPoint::One,
                                       values.MaxDamageMultiplier);
    PerkTroops::AddDamageFactor(frame, entity, next);
    frame.TryGetPointer<DamageIncreaseAfterDestructionEnemyPerk>(entity)->CurrentDamageMultiplier = next;
}

}  // namespace Halvrek::Systems
