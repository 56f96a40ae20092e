/*
 * Implements the squad's behaviour nodes, which choose a target, hand it out to the units, and
 * steer the squad under orders, retreat, fear or pursuit. The nodes don't call each other in
 * sequence but pass results through blackboard slots: the search writes the target slot, and the
 * attack, movement and decision nodes read it back. Movement goes out through
 * SquadMotorSystem::SetTargetPosition or flags on the motor, and order changes go out as signals.
 * A missing component or invalid target makes most nodes return quietly, and several keep a time
 * stamp in the blackboard to limit how often they run.
 */
#include "sim/ai/nodes/SquadNodes.h"

#include <algorithm>
#include <vector>

#include "platform/botai/StateMachineRuntime.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/ai/nodes/NodeAccess.h"
#include "sim/combat/damage/FindTargetHelper.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/HFSMInitializerSystem.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/rules/squads/SquadMotorSystem.h"
#include "sim/rules/squads/SquadUtils.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadFearEffect.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadCancelSoftOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetSoftOrder.h"
#include "sim/schema/frame/signals/ISignalUnitUpdateTargetAttack.h"

namespace Halvrek::Systems {

using Nodes::IsValid;
using Nodes::Now;
using SimKit::FixedVector3;

namespace {

// Returns null when the asset isn't found. Callers test for that and fall back to zero radii or
// fixed sizes, so keep the check when adding a new use.
const SquadCardSettings* CardOf(Frame& frame, const Troop& troop) {
    return frame.FindAsset<SquadCardSettings>(troop.Settings.Id);
}

// Valid, alive, and a visible troop: what a squad keeps as its target.
bool IsLivingVisibleTroop(Frame& frame, EntityHandle e) {
    // Validity comes first, so the troop helpers are asked only about a handle that is set and
    // whose entity exists.
    if (!IsValid(frame, e) || !TroopHelper::TroopIsAlive(frame, e)) return false;
    Troop troop;
    return TroopHelper::TryGetTroop(frame, e, troop) && troop.IsVisible;
}

// Only raises the signal and changes no state itself; whatever the order leaves on the blackboard
// is up to the handlers.
void CancelOrder(Frame& frame, EntityHandle squad) {
    frame.Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, squad);
}

// Frees the squad's stored list before pointing the squad at a new one, so each replacement gives
// back the old allocation. The squad owns the list; the vector passed in is only copied from.
void ReplaceMeleeTargets(Frame& frame, EntityHandle squad, const std::vector<EntityHandle>& targets) {
    Squad* s = frame.TryGetPointer<Squad>(squad);
    if (s == nullptr) return;
    frame.FreeList(s->OpponentMeleeTargetsOnStartOrder().Ref);  // the old list goes with its replacement
    // An empty input still gets a real list, with room for 8 entries, so clearing stores an empty
    // list and not a null one.
    auto list = frame.AllocateList<EntityHandle>(targets.empty() ? 8 : static_cast<int32_t>(targets.size()));
    for (const EntityHandle t : targets) list.Add(t);
    s->OpponentMeleeTargetsOnStartOrder(list.Ptr());
}

}  // namespace

// ---- target choice ----

void SquadFindTargetAttackAction::Update(Frame& frame, EntityHandle entity) const {
    const int32_t order = Nodes::Read<int32_t>(frame, entity, IdOrderKey);
    // While the order is Attack the target is left alone, so a periodic search can't pull the
    // squad off what it was ordered to attack. The stamp isn't touched either, so a search that
    // was already due runs on the first update after the order ends.
    if (order == static_cast<int32_t>(OrderType::Attack) || !Nodes::IsDue(frame, entity, TimeLastFindTargetAttackKey, RateFindTargetAttack)) return;
    const EntityHandle current = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    const SquadAttack* attack = frame.TryGetPointer<SquadAttack>(entity);
    const FixedPoint multiplier = attack != nullptr ? attack->GetViewDistanceMultiplier(frame) : FixedPoint::One;
    const EntityHandle chosen = GetTarget(frame, entity, current, multiplier);
    Nodes::Write(frame, entity, TargetAttackKey, chosen);
    Nodes::Write(frame, entity, TimeLastFindTargetAttackKey, Now(frame));
    // Fires on any change, including from a target to none. It comes after both writes so that
    // whatever reacts to the event reads the new target and not the old one.
    if (chosen != current) BotAI::StateMachineRuntime::TriggerEvent(frame, entity, HFSMInitializerSystem::NewTargetAttackEvent);
}

// Ranks candidates in this order: the current target inside the discomfort radius, the nearest
// enemy inside that radius, the current target inside view, then the nearest in view. With
// discomfort 2 and view 10, a current target at 6 is kept against an enemy at 5 but lost to one at
// 1.5, while a current target at 1.8 is kept even against one at 0.5. This stops the squad from
// flipping between similar distances.
EntityHandle SquadFindTargetAttackAction::GetTarget(Frame& frame, EntityHandle squad, EntityHandle current, FixedPoint viewMultiplier) {
    const Troop* troop = frame.TryGetPointer<Troop>(squad);
    const Team* team = frame.TryGetPointer<Team>(squad);
    if (troop == nullptr || team == nullptr) return {};
    const SquadCardSettings* card = CardOf(frame, *troop);
    // Without a card both radii are zero, and the multiplier scales only the view, not the
    // discomfort radius.
    const FixedPoint view = (card != nullptr ? card->ViewRadius : FixedPoint::Zero) * viewMultiplier;
    const FixedPoint discomfort = card != nullptr ? card->DiscomfortRadius : FixedPoint::Zero;
    const FixedVector3 position = troop->Position;
    const Team ownTeam = *team;
    EntityHandle keep;
    if (IsValid(frame, current)) {
        const Troop* other = frame.TryGetPointer<Troop>(current);
        const Team* otherTeam = frame.TryGetPointer<Team>(current);
        if (other != nullptr && other->IsVisible && otherTeam != nullptr && TroopHelper::TroopIsAlive(frame, current) &&
            ownTeam.CanAttack(*otherTeam)) {
            const FixedPoint d = FixedVector3::GroundDistance(position, other->Position);
            if (d <= discomfort) return current;
            if (d <= view) keep = current;
        }
    }
    const auto list = FindTargetHelper::GetTargetsWithDistancesInRadius(frame, squad, ownTeam, position.XZ(), view);
    // With nobody in the radius, the squad may turn on those who attacked it, but only if its
    // scaled view is above 3 (the raw value is 3 shifted by 16 fraction bits). A squad whose view
    // has been cut to 3 or less gets no target.
    if (list.empty()) return view > FixedPoint::FromRaw(3 << 16) ? GetTargetFromMemory(frame, squad) : EntityHandle{};
    const FindTargetHelper::TargetData* nearest = nullptr;
    for (const auto& t : list)
        if (t.Distance <= discomfort && (nearest == nullptr || t.Distance < nearest->Distance)) nearest = &t;
    if (nearest != nullptr) return nearest->Entity;
    if (!keep.IsNone()) return keep;
    // The first pass found nothing, so nearest is still null here, and the list has at least one
    // entry, so it is set before it is read below. The strict comparison keeps the earlier entry
    // when distances are equal.
    for (const auto& t : list)
        if (nearest == nullptr || t.Distance < nearest->Distance) nearest = &t;
    return nearest->Entity;
}

// Picks the closest living, visible attacker from the squad's memory. No radius is applied, so the
// result can lie beyond the view that GetTarget searched.
EntityHandle SquadFindTargetAttackAction::GetTargetFromMemory(Frame& frame, EntityHandle squad) {
    const TroopMemory* memory = frame.TryGetPointer<TroopMemory>(squad);
    const Troop* troop = frame.TryGetPointer<Troop>(squad);
    if (memory == nullptr || troop == nullptr) return {};
    const FixedVector3 position = troop->Position;
    std::vector<FindTargetHelper::TargetData> candidates;
    for (const Attacker a : frame.ResolveList(memory->Attackers())) {
        if (!IsValid(frame, a.Entity) || !TroopHelper::TroopIsAlive(frame, a.Entity)) continue;
        const Troop* other = frame.TryGetPointer<Troop>(a.Entity);
        if (other == nullptr || !other->IsVisible) continue;
        candidates.push_back({a.Entity, FixedVector3::GroundDistance(position, other->Position)});
    }
    if (candidates.empty()) return {};
    // Stable: equal distances keep the memory's order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.Distance < b.Distance; });
    return candidates.front().Entity;
}

// ---- attack distribution ----

void SquadAttackAction::Update(Frame& frame, EntityHandle entity) const {
    const Squad* squad = frame.TryGetPointer<Squad>(entity);
    if (squad == nullptr) return;
    // Takes a copy of the unit list, so the loops below don't walk the frame's own list while
    // signal handlers run.
    const std::vector<EntityHandle> units = [&] {
        std::vector<EntityHandle> v;
        for (const EntityHandle u : frame.ResolveList(squad->Units())) v.push_back(u);
        return v;
    }();
    if (!IsStartAttack) {
        // Stopping sends every unit an empty target with attack id -1 and moves the stamp back to
        // -10, so the next start isn't held up by the last run. At time 0 with a rate of 1, 0 -
        // (-10) = 10, which is already due.
        Nodes::Write(frame, entity, TimeLastUpdateUnitTargetAttackKey, FixedPoint::FromRaw(-(10 << 16)));
        for (const EntityHandle u : units)
            frame.Signals().Raise(&ISignalUnitUpdateTargetAttack::UnitUpdateTargetAttack, u, EntityHandle{}, int32_t{-1});
        return;
    }
    if (!Nodes::IsDue(frame, entity, TimeLastUpdateUnitTargetAttackKey, RateUpdateUnitTargetAttack)) return;
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    // Returns before the stamp is written, so a missing target doesn't use up the interval and the
    // next update tries again.
    if (!IsValid(frame, target)) return;
    // An id of -1 means no attack currently hits the target. The units are still given the target
    // in that case.
    int32_t idAttack = -1;
    if (!SquadUtils::TryGetIdAttack(frame, entity, target, FixedPoint::One, SquadUtils::AttackType::Any,
                                    SquadUtils::AttackRingStatus::Hit, idAttack))
        idAttack = -1;
    const Troop* targetTroop = frame.TryGetPointer<Troop>(target);
    const Squad* targetSquad = frame.TryGetPointer<Squad>(target);
    if (targetTroop != nullptr && targetTroop->Type == TroopType::Group && targetSquad != nullptr) {
        std::vector<EntityHandle> targets;
        for (const EntityHandle t : frame.ResolveList(targetSquad->Units())) targets.push_back(t);
        // Each unit picks its own nearest living enemy unit, without regard to what the others
        // chose, so several may share one. The distance is read only once best is set, which is
        // why it needs no starting value.
        for (const EntityHandle u : units) {
            const auto* own = frame.TryGetPointer<SimKit::EntityTransform>(u);
            EntityHandle best;
            FixedPoint bestDistance;
            for (const EntityHandle t : targets) {
                const Body* body = frame.TryGetPointer<Body>(t);
                const auto* tt = frame.TryGetPointer<SimKit::EntityTransform>(t);
                if (own == nullptr || body == nullptr || !body->IsAlive() || tt == nullptr) continue;
                const FixedPoint d = FixedVector3::GroundDistance(own->Position, tt->Position);
                if (best.IsNone() || d < bestDistance) {
                    best = t;
                    bestDistance = d;
                }
            }
            // Sent even if nothing was found, so a unit doesn't hold on to an earlier target; the
            // id then falls back to -1 whatever the squad could use.
            frame.Signals().Raise(&ISignalUnitUpdateTargetAttack::UnitUpdateTargetAttack, u, best, best.IsNone() ? -1 : idAttack);
        }
    } else {
        for (const EntityHandle u : units)
            frame.Signals().Raise(&ISignalUnitUpdateTargetAttack::UnitUpdateTargetAttack, u, target, idAttack);
    }
    Nodes::Write(frame, entity, TimeLastUpdateUnitTargetAttackKey, Now(frame));
}

// ---- melee check of orders ----

void SquadCheckCancelOrderIfHasMeleeTargetAction::Update(Frame& frame, EntityHandle entity) const {
    if (!Nodes::Read<bool>(frame, entity, NeedCheckKey)) return;
    if (Now(frame) - TimeSetLastOrder < DelayCheckAfterStartOrder) return;
    if (!Nodes::IsDue(frame, entity, TimeLastCheckKey, RateCheck)) return;
    // Stamped before the remaining tests, so a squad without a close attack also waits a full
    // interval before it is looked at again.
    Nodes::Write(frame, entity, TimeLastCheckKey, Now(frame));
    if (!SquadUtils::HasAttackUpClose(frame, entity)) return;
    const Squad* squad = frame.TryGetPointer<Squad>(entity);
    if (squad == nullptr) return;
    const auto saved = frame.ResolveList(squad->OpponentMeleeTargetsOnStartOrder());
    const EntityHandle current = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    const bool currentValid = IsValid(frame, current);
    // Cancels the order when an enemy squad joins the melee that was neither there at its start
    // nor is the current target. With A saved and B as target, A and B change nothing, but a
    // newcomer C cancels. If no list was ever saved, every opponent but the current target counts
    // as new. One newcomer is enough, so the signal goes out once at most.
    for (const EntityHandle opponent : SquadHelper::GetOpponentSquadsInMeleeAttack(frame, entity)) {
        if (currentValid && opponent == current) continue;
        if (saved.IsValid() && saved.IndexOf(opponent) >= 0) continue;
        CancelOrder(frame, entity);
        return;
    }
}

// Records the opponents already in melee, which the cancel check then ignores. Run it when the
// order starts; if run later, newcomers would be taken for old opponents. If either test fails,
// the list saved earlier stays in place.
void SquadSaveMeleeTargetsAtStartOrderAction::Update(Frame& frame, EntityHandle entity) const {
    if (!Nodes::Read<bool>(frame, entity, NeedCheckKey) || !SquadUtils::HasAttackUpClose(frame, entity)) return;
    ReplaceMeleeTargets(frame, entity, SquadHelper::GetOpponentSquadsInMeleeAttack(frame, entity));
}

void SquadClearMeleeTargetsAtCancelOrderAction::Update(Frame& frame, EntityHandle entity) const {
    if (!Nodes::Read<bool>(frame, entity, NeedCheckKey)) return;
    ReplaceMeleeTargets(frame, entity, {});
}

// ---- movement ----

void SquadOrderMovementAction::Update(Frame& frame, EntityHandle entity) const {
    const SquadMotor* motor = frame.TryGetPointer<SquadMotor>(entity);
    if (motor == nullptr) return;
    // The order of these tests matters: HaveTargetToAttackAtEndPoint also sends the motor to the
    // order's point, which the ally check below may then shift. Swapping them would overwrite the
    // shifted point on each update.
    if (motor->IsTargetPositionReached || HaveTargetToAttackAtEndPoint(frame, entity) || Stuck(frame, entity)) {
        CancelOrder(frame, entity);
        return;
    }
    CheckAllySquadAtTargetPosition(frame, entity);
}

bool SquadOrderMovementAction::HaveTargetToAttackAtEndPoint(Frame& frame, EntityHandle squad) const {
    const FixedVector3 point = Nodes::Read<FixedVector3>(frame, squad, OrderTargetPositionKey);
    SquadMotorSystem::SetTargetPosition(frame, squad, point);
    const Troop* troop = frame.TryGetPointer<Troop>(squad);
    // The distance test stands before the rate limit, so travelling far from the point doesn't
    // consume the stamp and the first check on arrival isn't delayed by it.
    if (troop == nullptr || FixedVector3::Distance(troop->Position, point) > DistanceCancelOrderIfHasTarget) return false;
    if (!Nodes::IsDue(frame, squad, TimeLastCheckTargetAttackKey, RateCheckTargetAttack)) return false;
    Nodes::Write(frame, squad, TimeLastCheckTargetAttackKey, Now(frame));
    const Team* team = frame.TryGetPointer<Team>(squad);
    if (team == nullptr) return false;
    // The search centre has its height set to zero, unlike the distance test above, which uses the
    // full position.
    const FixedVector3 ground{troop->Position.X, FixedPoint::Zero, troop->Position.Z};
    return TroopHelper::HasOpponentTroopInRadius(frame, squad, *team, ground, DistanceCancelOrderIfHasTarget, false);
}

bool SquadOrderMovementAction::Stuck(Frame& frame, EntityHandle squad) const {
    const SquadMotor* motor = frame.TryGetPointer<SquadMotor>(squad);
    // Gives the squad time to pick up speed; without the delay, one that has just set off from
    // rest would count as stuck and lose its order at once.
    if (motor == nullptr || Now(frame) < motor->StartMovementTime + CheckMovementSpeedDelay) return false;
    // The limit follows the squad's present top speed, so a slowed squad isn't mistaken for a
    // stuck one. With a top speed of 4, a multiplier of 0.5 and a divider of 4 the limit is 0.5,
    // so a speed of 0.4 counts as stuck.
    const FixedPoint threshold = motor->DefaultMaxSpeed * motor->GetSpeedMultiplier(frame) / SpeedToStopDevider;
    return motor->Velocity.Magnitude() < threshold;
}

void SquadOrderMovementAction::CheckAllySquadAtTargetPosition(Frame& frame, EntityHandle squad) const {
    const Troop* troop = frame.TryGetPointer<Troop>(squad);
    const Team* team = frame.TryGetPointer<Team>(squad);
    if (troop == nullptr || team == nullptr) return;
    const FixedVector3 point = Nodes::Read<FixedVector3>(frame, squad, OrderTargetPositionKey);
    const FixedPoint r = troop->Radius;
    if (FixedVector3::Distance(troop->Position, point) > r * 3) return;
    FixedVector3 q;
    FixedPoint r2;
    if (!SquadHelper::TryGetNearSquadPositionInRadius(frame, team->ID, squad.Index, point, r, q, r2)) return;
    // Stops beside the other squad, on the side where the ordered point lies, at three quarters of
    // the summed radii (49152 of 65536). With both radii 2, the neighbour at x = 0 and the point
    // at x = 1, the squad goes to x = 3. The factor below one lets the two circles overlap a
    // little.
    const FixedVector3 target = q + (point - q).Normalized() * ((r + r2) * FixedPoint::FromRaw(49152));
    SquadMotorSystem::SetTargetPosition(frame, squad, target);
}

void SquadRetreatFromTargetAttackAction::Update(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    if (!IsValid(frame, target)) return;
    const Troop* own = frame.TryGetPointer<Troop>(entity);
    const Troop* other = frame.TryGetPointer<Troop>(target);
    SquadMotor* motor = frame.TryGetPointer<SquadMotor>(entity);
    if (own == nullptr || other == nullptr || motor == nullptr) return;
    FixedVector3 destination = own->Position + (own->Position - other->Position).Normalized() * RetreatLength;
    // Clamped before the comparison below, because the motor holds a clamped point too; comparing
    // the raw one would miss that nothing changed at the edge of the field.
    if (const MapSettings* map = FindMapSettings(frame)) destination = map->ClampPositionOnBattleField(destination);
    // The cooldown must have fully passed: with a start at 10 and a cooldown of 1, time 11 is
    // still refused. It keeps the squad from being redirected on every update as its own position
    // shifts.
    if (destination == motor->TargetPosition || motor->StartRetreatTime + setPositionCD >= Now(frame)) return;
    SquadMotorSystem::SetTargetPosition(frame, entity, destination);
    // The motor is looked up again after the call and not reused from above, and is stamped only
    // when a new destination was really given.
    if (SquadMotor* m = frame.TryGetPointer<SquadMotor>(entity)) m->StartRetreatTime = Now(frame);
}

void SquadFearMovementAction::Update(Frame& frame, EntityHandle entity) const {
    const SquadFearEffect* fear = frame.TryGetPointer<SquadFearEffect>(entity);
    const Troop* troop = frame.TryGetPointer<Troop>(entity);
    const SquadMotor* motor = frame.TryGetPointer<SquadMotor>(entity);
    if (fear == nullptr || troop == nullptr || motor == nullptr) return;
    // Uses the retreat node's length, so changing that constant also changes how far fear drives a
    // squad. There is no cooldown here; only an unchanged destination is skipped.
    FixedVector3 destination = troop->Position + fear->Direction * SquadRetreatFromTargetAttackAction::RetreatLength;
    if (const MapSettings* map = FindMapSettings(frame)) destination = map->ClampPositionOnBattleField(destination);
    if (destination != motor->TargetPosition) SquadMotorSystem::SetTargetPosition(frame, entity, destination);
}

void SquadMoveToTargetAttackAction::Update(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    if (!IsValid(frame, target)) return;
    const Troop* own = frame.TryGetPointer<Troop>(entity);
    const Troop* other = frame.TryGetPointer<Troop>(target);
    if (own == nullptr || other == nullptr) return;
    FixedVector3 destination = other->Position;
    const SquadCardSettings* card = CardOf(frame, *own);
    // An armless squad halts where it stands once the gap is smaller than both agent radii
    // together, as it would otherwise push on into the target. A target that isn't a squad, or has
    // no card, counts as 2: with an own radius of 0.5 the squad halts below 2.5.
    if (card != nullptr && card->Armless) {
        const SquadCardSettings* targetCard = frame.Has<Squad>(target) ? CardOf(frame, *other) : nullptr;
        const FixedPoint stop = targetCard != nullptr ? targetCard->UnitNavAgentRadius : FixedPoint::FromRaw(2 << 16);
        if (FixedVector3::Distance(own->Position, other->Position) < stop + card->UnitNavAgentRadius) destination = own->Position;
    }
    SquadMotorSystem::SetTargetPosition(frame, entity, destination);
}

void SquadOnStartMovementAction::Update(Frame& frame, EntityHandle entity) const {
    const FixedVector3 point = Nodes::Read<FixedVector3>(frame, entity, OrderTargetPositionKey);
    auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(entity);
    const Troop* troop = frame.TryGetPointer<Troop>(entity);
    if (transform != nullptr && troop != nullptr) {
        // The direction is measured from the transform, but the new place is measured from the
        // troop's position: the transform is put on the edge of the troop's circle, facing the
        // destination. The troop's own position isn't changed here.
        const FixedVector3 dir = (point - transform->Position).Normalized();
        transform->Position = troop->Position + dir * troop->Radius;
    }
    SquadMotorSystem::SetTargetPosition(frame, entity, point);
}

void SquadReplaceOrderAttackToSoftOrderMovementAction::Update(Frame& frame, EntityHandle entity) const {
    const FixedVector3 last = Nodes::Read<FixedVector3>(frame, entity, LastPositionOrderTargetAttackKey);
    const Troop* troop = frame.TryGetPointer<Troop>(entity);
    FixedVector3 destination = last;
    FixedPoint m;
    // Goes only as far as needed to get the last known position into range. With that position at
    // x = 0, the squad at x = 10 and a range of 6, it is sent to x = 6; from x = 5 no soft order
    // is raised. Without a ranged attack it goes all the way.
    if (troop != nullptr && TroopHelper::TryGetRangedAttackMaxDistance(frame, entity, m)) {
        if (FixedVector3::Distance(troop->Position, last) <= m) return;
        destination = last + (troop->Position - last).Normalized() * m;
    }
    frame.Signals().Raise(&ISignalSquadSetSoftOrder::SquadSetSoftOrder, entity, destination);
}

void SquadOrderCancelAction::Update(Frame& frame, EntityHandle entity) const { CancelOrder(frame, entity); }

void SquadSoftOrderCancelAction::Update(Frame& frame, EntityHandle entity) const {
    frame.Signals().Raise(&ISignalSquadCancelSoftOrder::SquadCancelSoftOrder, entity);
}

void SquadSoftOrderMovementAction::Update(Frame& frame, EntityHandle entity) const {
    SquadMotorSystem::SetTargetPosition(frame, entity, Nodes::Read<FixedVector3>(frame, entity, SoftOrderTargetPositionKey));
}

void SquadStopMovementAction::Update(Frame& frame, EntityHandle entity) const {
    if (SquadMotor* motor = frame.TryGetPointer<SquadMotor>(entity)) motor->IsStop = true;
}

void SquadResetMotorAction::Update(Frame& frame, EntityHandle entity) const {
    if (SquadMotor* motor = frame.TryGetPointer<SquadMotor>(entity)) motor->IsNeedReset = true;
}

void SquadRestoreFormationAction::Update(Frame& frame, EntityHandle entity) const {
    SquadMotor* motor = frame.TryGetPointer<SquadMotor>(entity);
    // The same flag makes SquadRestoreFormationCompletedDecision answer yes, so once it is set
    // this node does nothing more.
    if (motor == nullptr || motor->IsRestoreFormation) return;
    motor->RestoreFormation(Nodes::Read<FixedVector3>(frame, entity, LookAtPointRestoreFormationKey));
}

void SquadSetUnitIsAttackAction::Update(Frame& frame, EntityHandle entity) const {
    const Squad* squad = frame.TryGetPointer<Squad>(entity);
    if (squad == nullptr) return;
    for (const EntityHandle u : frame.ResolveList(squad->Units()))
        if (UnitAttack* attack = frame.TryGetPointer<UnitAttack>(u)) attack->IsAttack = IsAttack;
}

void SquadUpdateLastOrderAttackPosition::Update(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    if (!IsValid(frame, target)) return;
    // With the target gone, the slot keeps the last position written, which is what
    // SquadReplaceOrderAttackToSoftOrderMovementAction relies on when it reads it.
    if (const Troop* troop = frame.TryGetPointer<Troop>(target)) Nodes::Write(frame, entity, LastPositionOrderTargetAttackKey, troop->Position);
}

void SquadUpdateLookAtPointRestoreFormationAction::Update(Frame& frame, EntityHandle entity) const {
    const Troop* troop = frame.TryGetPointer<Troop>(entity);
    const Team* team = frame.TryGetPointer<Team>(entity);
    if (troop == nullptr || team == nullptr) return;
    FixedVector3 point;
    TroopHelper::GetNearOpponentTroopOrSpawnPoint(frame, team->ID, troop->Position, point);
    Nodes::Write(frame, entity, LookAtPointRestoreFormationKey, point);
}

// ---- decisions ----

bool SquadCanApproachDecision::Decide(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    if (!IsValid(frame, target)) return false;
    // A squad without attacks has no ring to be outside of, so it may approach any valid target.
    if (!SquadUtils::HasAttacks(frame, entity)) return true;
    int32_t id = -1;
    return SquadUtils::TryGetIdAttack(frame, entity, target, FixedPoint::One, SquadUtils::AttackType::Any,
                                      SquadUtils::AttackRingStatus::Outside, id);
}

bool SquadCanAttackDecision::Decide(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    if (!IsValid(frame, target)) return false;
    int32_t id = -1;
    return SquadUtils::TryGetIdAttack(frame, entity, target, ApproachDistance, SquadUtils::AttackType::Any,
                                      SquadUtils::AttackRingStatus::Hit, id);
}

bool SquadCanAttackFromDefenseDecision::Decide(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    return IsValid(frame, target) && SquadUtils::CanAttackFromDefense(frame, entity, target);
}

bool SquadCanFollowSoftOrderDecision::Decide(Frame& frame, EntityHandle entity) const {
    if (!Nodes::Read<bool>(frame, entity, HasSoftOrderKey)) return false;
    const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(entity);
    if (transform == nullptr) return false;
    const FixedVector3 point = Nodes::Read<FixedVector3>(frame, entity, SoftOrderTargetPositionKey);
    // Height is ignored, so a point above or below the squad still counts as reached. At exactly
    // the stopping distance the answer is already no.
    return FixedVector3::GroundDistance(transform->Position, point) > StoppingDistance;
}

bool SquadCanRetreatDecision::Decide(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    return IsValid(frame, target) && SquadUtils::CanStartRetreat(frame, entity, target);
}

bool SquadCanStopRetreatDecision::Decide(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    // With no target left there is nothing to retreat from, so the retreat may end without waiting
    // for the timer.
    if (!IsValid(frame, target)) return true;
    const FixedPoint t = Nodes::Read<FixedPoint>(frame, entity, RetreatTime);
    if (t >= TimeCheckStopRetreat) return SquadUtils::CanStopRetreat(frame, entity, target, ApproachDistance);
    // This decision also writes: every call that gets here adds one frame's time, so it measures
    // time correctly only if asked once per frame. With a limit of 1 and frames of 0.25, four
    // calls answer no and the fifth asks CanStopRetreat. It never resets the slot itself.
    Nodes::Write(frame, entity, RetreatTime, t + frame.DeltaTime());
    return false;
}

bool SquadEntityReadyDecision::Decide(Frame& frame, EntityHandle entity) const {
    return frame.Has<Troop>(entity) && frame.Has<TroopMemory>(entity) && frame.Has<Team>(entity) && frame.Has<Squad>(entity) &&
           frame.Has<SquadAttack>(entity) && frame.Has<SquadMotor>(entity);
}

bool SquadHasTargetAttackDecision::Decide(Frame& frame, EntityHandle entity) const {
    // Stricter than the decisions above, which accept any existing entity: a target that has died
    // or become invisible fails here even while its entity still exists.
    return IsLivingVisibleTroop(frame, Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey));
}

bool SquadRestoreFormationCompletedDecision::Decide(Frame& frame, EntityHandle entity) const {
    const SquadMotor* motor = frame.TryGetPointer<SquadMotor>(entity);
    return motor != nullptr && motor->IsRestoreFormation;
}

}  // namespace Halvrek::Systems
