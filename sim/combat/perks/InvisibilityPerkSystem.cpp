/*
 * Counts down a squad's hiding timer at periodic checks and reveals the squad on a flag or on
 * damage. Update and OnTakeDamage both change the state through SetVisible, which also refills the
 * timer, so each reveal starts a full new wait.
 */
#include "sim/combat/perks/InvisibilityPerkSystem.h"

#include "sim/rules/battle/Time.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/schema/frame/events/EventChangeIsInvisible.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

void InvisibilityPerkSystem::SetVisible(Frame& frame, EntityHandle entity, bool visible) {
    if (!frame.Exists(entity)) return;
    Troop* troop = frame.TryGetPointer<Troop>(entity);
    InvisibilityPerk* perk = frame.TryGetPointer<InvisibilityPerk>(entity);
    if (troop == nullptr || perk == nullptr) return;
    if (static_cast<bool>(troop->IsVisible) != visible) frame.Events().Raise<EventChangeIsInvisible>(entity);
    troop->IsVisible = visible;
    perk->TimerInvisibility = perk->Delay;
}

void InvisibilityPerkSystem::Update(Frame& frame, InvisibilityPerkFilter& filter) {
    const EntityHandle squad = filter.Entity;
    InvisibilityPerk* perk = filter.Get<InvisibilityPerk>();
    const FixedPoint now = Time::GetCurrentTime(frame);
    // Strictly more than the step must pass; at exactly 0.2 s the check waits for a later update.
    if (now - perk->TimeLastCheckInvisibility <= deltaCheckInvisibility) return;
    const bool onFlag = SquadHelper::IsAtLeastOneUnitOfSquadOnFlag(frame, squad);
    if (onFlag && !filter.Get<Troop>()->IsVisible) SetVisible(frame, squad, true);
    if (filter.Get<Troop>()->IsVisible) {
        if (onFlag || SquadHelper::IsSquadInDiscomfortRadiusOfAnyOpponentSquad(frame, squad)) {
            perk->TimerInvisibility = perk->Delay;
        } else {
            // The fixed step, not the time that really passed since the last check.
            perk->TimerInvisibility -= deltaCheckInvisibility;
            // With a Delay of 1 (raw 65536), five steps take off 65535 and leave raw 1, so the
            // sixth quiet check hides the squad.
            if (perk->TimerInvisibility <= FixedPoint::Zero) SetVisible(frame, squad, false);
        }
    }
    perk->TimeLastCheckInvisibility = now;
}

void InvisibilityPerkSystem::OnTakeDamage(Frame& frame, EntityHandle entityRef, EntityHandle attackerEntityRef) {
    // Either side may lack the perk or be gone already; SetVisible then does nothing.
    SetVisible(frame, entityRef, true);
    SetVisible(frame, attackerEntityRef, true);
}

}  // namespace Halvrek::Systems
