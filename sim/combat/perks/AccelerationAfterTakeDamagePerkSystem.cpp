/*
 * Proceed starts or extends the speed bonus on a hit, and Update takes it back once TimeDisable is
 * reached. IsApplied links the two, so one add is matched by one removal however many hits fall
 * between.
 */
#include "sim/combat/perks/AccelerationAfterTakeDamagePerkSystem.h"

#include "sim/combat/damage/MultipliersHelper.h"
#include "sim/rules/battle/Time.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::Frame;

void AccelerationAfterTakeDamagePerkSystem::Proceed(Frame& frame, EntityHandle troop) {
    if (!frame.Exists(troop)) return;
    AccelerationAfterTakeDamagePerk* perk = frame.TryGetPointer<AccelerationAfterTakeDamagePerk>(troop);
    if (perk == nullptr) return;
    if (!perk->IsApplied) MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, troop, EntityHandle{}, perk->MoveSpeedMultiplier, false);
    // With a Duration of 3, hits at 10 and 12 move the end from 13 to 15 while the factor stays
    // single.
    perk->TimeDisable = Time::GetCurrentTime(frame) + perk->Duration;
    perk->IsApplied = true;
}

void AccelerationAfterTakeDamagePerkSystem::Update(Frame& frame, AccelerationAfterTakeDamagePerkFilter& filter) {
    AccelerationAfterTakeDamagePerk* perk = filter.Get<AccelerationAfterTakeDamagePerk>();
    if (!perk->IsApplied || Time::GetCurrentTime(frame) < perk->TimeDisable) return;
    perk->IsApplied = false;
    MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, filter.Entity, EntityHandle{}, perk->MoveSpeedMultiplier, true);
}

}  // namespace Halvrek::Systems
