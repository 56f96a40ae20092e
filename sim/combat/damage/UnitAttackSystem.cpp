/*
 * Shortens each running magazine reload by one tick, and leaves timers at or below zero alone.
 */
#include "sim/combat/damage/UnitAttackSystem.h"

namespace Halvrek::Systems {

void UnitAttackSystem::Update(SimKit::Frame& frame, UnitAttackFilter& filter) {
    auto attacks = frame.ResolveList(filter.Get<UnitAttack>()->AttacksPtr);
    if (!attacks.IsValid()) return;
    for (int32_t i = 0; i < attacks.Count(); ++i) {
        Attack attack = attacks.Get(i);
        if (attack.Cassette.ReloadTime <= SimKit::FixedPoint::Zero) continue;
        attack.Cassette.ReloadTime -= frame.DeltaTime();  // may fall below 0
        // attack is a local copy, so the new time takes effect only through this write.
        attacks.Set(i, attack);
    }
}

}  // namespace Halvrek::Systems
