/*
 * Applies a heal to the target's Body, then tells the rest of the battle about it in a fixed
 * order: squad health, healer's credit, banner and heal events. A request ends with no effect and
 * no event when either entity is gone, or when the target has no Body, is dead or is already full.
 */
#include "sim/combat/damage/HealSystem.h"

#include <algorithm>

#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/events/EventBodyHealed.h"
#include "sim/schema/frame/events/EventTroopBannerNeedUpdate.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByHeal.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;

void HealSystem::BodyHeal(SimKit::Frame& frame, SimKit::EntityHandle source, SimKit::EntityHandle target, FixedPoint value) {
    if (!frame.Exists(source) || !frame.Exists(target)) return;
    Body* body = frame.TryGetPointer<Body>(target);
    if (body == nullptr || !body->IsAlive() || body->HealthPercent() >= FixedPoint::One) return;
    // Limits the heal to the missing health: at 90 of 100 a value of 25 gives 10. A negative value
    // becomes 0, so this path takes no health away.
    const FixedPoint healed = std::clamp(value, FixedPoint::Zero, body->MaxHealth - body->CurrentHealth);
    body->CurrentHealth += healed;
    if (const Unit* unit = frame.TryGetPointer<Unit>(target); unit != nullptr) {
        // Must follow the change to the body, because the squad refreshes its own health figure
        // here.
        if (Squad* squad = frame.TryGetPointer<Squad>(unit->SquadOwner); squad != nullptr)
            squad->UpdateCurrentHealth(frame, unit->SquadOwner);
    }
    const Troop* troop = frame.TryGetPointer<Troop>(source);
    const Team* team = frame.TryGetPointer<Team>(source);
    // A source without Troop or Team still heals but earns no credit.
    if (healed > FixedPoint::Zero && troop != nullptr && team != nullptr) {
        frame.Signals().Raise(&ISignalReportCardEfficiencyByHeal::ReportCardEfficiencyByHeal, team->ID, troop->Settings, healed);
    }
    frame.Events().Raise<EventTroopBannerNeedUpdate>(TroopHelper::GetTroopEntity(frame, target));
    frame.Events().Raise<EventBodyHealed>(target, healed);
}

}  // namespace Halvrek::Systems
