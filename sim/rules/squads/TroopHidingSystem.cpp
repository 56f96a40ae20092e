/*
 * Runs a countdown for each hiding troop and switches Troop.IsVisible through SetVisible, the only
 * writer of that flag here. Update hides the troop when the countdown runs out; damage and removal
 * of the component show it again and refill the countdown.
 */
#include "sim/rules/squads/TroopHidingSystem.h"

namespace Halvrek::Systems {

void TroopHidingSystem::Update(SimKit::Frame& frame, TroopHidingFilter& filter) {
    TroopHiding* hiding = filter.Get<TroopHiding>();
    if (!hiding->CanHide) {
        SetVisible(frame, filter.Entity, true);
        return;
    }
    // A spent timer stays spent until SetVisible(true) refills it, so the hide below happens once,
    // on the tick that crosses zero.
    if (hiding->TimerInvisibility <= SimKit::FixedPoint::Zero) return;
    hiding->TimerInvisibility -= frame.DeltaTime();
    if (hiding->TimerInvisibility <= SimKit::FixedPoint::Zero) SetVisible(frame, filter.Entity, false);
}

void TroopHidingSystem::OnTakeDamage(SimKit::Frame& frame, SimKit::EntityHandle entityRef, SimKit::EntityHandle attackerEntityRef) {
    SetVisible(frame, entityRef, true);
    SetVisible(frame, attackerEntityRef, true);
}

void TroopHidingSystem::OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, TroopHiding*) {
    SetVisible(frame, entity, true);
}

void TroopHidingSystem::SetVisible(SimKit::Frame& frame, SimKit::EntityHandle entity, bool status) {
    Troop* troop = frame.TryGetPointer<Troop>(entity);
    TroopHiding* hiding = frame.TryGetPointer<TroopHiding>(entity);
    if (troop == nullptr || hiding == nullptr) return;
    if (status) hiding->TimerInvisibility = hiding->DelayHide;
    troop->IsVisible = status;
}

}  // namespace Halvrek::Systems
