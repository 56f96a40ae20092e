/*
 * Runs the start bonus with two flags: IsApplied lasts from the start of the bonus until the squad
 * stops, while MultiplierUsed is true only while the factor is on the motor. Keeping them apart
 * stops a long march from earning a second bonus.
 */
#include "sim/combat/perks/AccelerationAtStartPerkSystem.h"

#include "sim/combat/damage/MultipliersHelper.h"
#include "sim/rules/battle/Time.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

void AccelerationAtStartPerkSystem::Update(Frame& frame, AccelerationAtStartPerkFilter& filter) {
    const EntityHandle squad = filter.Entity;
    AccelerationAtStartPerk* perk = filter.Get<AccelerationAtStartPerk>();
    const bool isStop = filter.Get<SquadMotor>()->IsStop;
    const FixedPoint now = Time::GetCurrentTime(frame);
    if (!perk->IsApplied) {
        // With a Duration of 5 and a bonus begun at 10, a squad that stops and moves again at 13
        // gets nothing until 15.
        if (isStop || now - perk->TimeLastApply < perk->Duration) return;
        perk->MultiplierUsed = true;
        perk->TimeLastApply = now;
        perk->IsApplied = true;
        MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, squad, EntityHandle{}, perk->MoveSpeedMultiplier, false);
        return;
    }
    if (isStop) {
        perk->IsApplied = false;
        if (perk->MultiplierUsed) {
            perk->MultiplierUsed = false;
            MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, squad, EntityHandle{}, perk->MoveSpeedMultiplier, true);
        }
    }
    // IsApplied stays true here, so the next bonus needs a stop first.
    if (perk->MultiplierUsed && now - perk->TimeLastApply > perk->Duration) {
        perk->MultiplierUsed = false;
        MultipliersHelper::ApplyMoveSpeedMultiplierToTroop(frame, squad, EntityHandle{}, perk->MoveSpeedMultiplier, true);
    }
}

}  // namespace Halvrek::Systems
