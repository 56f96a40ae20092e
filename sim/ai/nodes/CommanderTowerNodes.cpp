/*
 * Chooses targets for commanders and towers, aims and attacks with them, and supplies the generic
 * nodes. The nodes' Update and Decide methods are const, and results pass between nodes as keyed
 * values on the entity, through Nodes::Read and Nodes::Write. For a commander, the find action
 * stores a troop and one body, the aim action turns towards a stored body, and the id action
 * records which attack fits it. A tower also stores a troop and a body, but fires only the first
 * attack in its list. Both find actions are throttled by a stored time.
 */
#include "sim/ai/nodes/CommanderTowerNodes.h"

#include <vector>

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/ai/nodes/NodeAccess.h"
#include "sim/ai/nodes/UnitNodes.h"
#include "sim/combat/damage/AttackProcessors.h"
#include "sim/combat/damage/FindTargetHelper.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "sim/rules/squads/AttackHelper.h"
#include "sim/rules/squads/SquadUtils.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

using Nodes::IsValid;
using SimKit::FixedVector3;
using TargetData = CommanderFindTargetAttackAction::TargetData;

namespace {

// An entity without a Body counts as dead, so callers need no separate test for a missing
// component.
bool BodyAlive(Frame& frame, EntityHandle e) {
    const Body* body = frame.TryGetPointer<Body>(e);
    return body != nullptr && body->IsAlive();
}

// Gives null when the entity has no Troop or its card is not found; the aim action then does
// nothing, while UpdateTarget drops the target.
const CommanderCardSettings* CommanderCard(Frame& frame, EntityHandle commander) {
    const Troop* troop = frame.TryGetPointer<Troop>(commander);
    return troop != nullptr ? frame.FindAsset<CommanderCardSettings>(troop->Settings.Id) : nullptr;
}

// The first attack of the list whose settings are ranged (or not), with its settings.
bool TryGetAttackByType(Frame& frame, const UnitAttack& unitAttack, bool ranged, Attack& attack, const AttackSettings*& settings) {
    // List order decides: with two ranged attacks, the second is never considered, even if the
    // first turns out not to be ready. The out parameters are written only on a match, so they
    // mean something only after a true result.
    for (const Attack a : frame.ResolveList(unitAttack.Attacks())) {
        const AttackSettings* s = frame.FindAsset<AttackSettings>(a.AttackSettings.Id);
        // An attack whose settings are not found is skipped, and the search goes on with the next
        // one.
        if (s != nullptr && s->IsRanged() == ranged) {
            attack = a;
            settings = s;
            return true;
        }
    }
    return false;
}

// Measures each distance once and carries it with the body, so the later ring tests and
// nearest-body comparisons all work from the same figure.
std::vector<TargetData> GetTargetBodiesInRadius(Frame& frame, EntityHandle commander, const Team& team, FixedPoint radius) {
    std::vector<TargetData> result;
    for (auto& f : frame.Filter<Body, Team, SimKit::EntityTransform>()) {
        if (f.Entity == commander || !f.Get<Body>()->IsAlive() || !team.CanAttack(*f.Get<Team>())) continue;
        // Visibility is kept on the troop rather than the body, hence this lookup. A body for
        // which no troop is found is left out.
        Troop troop;
        if (!TroopHelper::TryGetTroop(frame, f.Entity, troop) || !troop.IsVisible) continue;
        const FixedPoint d = AttackHelper::GetDistanceWithRadius(frame, commander, f.Entity);
        if (d <= radius) result.push_back({f.Entity, d});
    }
    return result;
}

// The result points into the list, so it must not outlive the list or a change to it.
const TargetData* Find(const std::vector<TargetData>& list, EntityHandle e) {
    for (const TargetData& t : list)
        if (t.Entity == e) return &t;
    return nullptr;
}

// Given candidates already in one attack's ring: keep the body, else the troop's nearest body, else the nearest.
bool TryGetTargetForAttack(Frame& frame, const std::vector<TargetData>& ring, EntityHandle& troop, EntityHandle& body) {
    // A held body that is still in the ring wins even if another is closer, which keeps the target
    // from flipping between bodies at similar distances.
    if (IsValid(frame, body) && Find(ring, body) != nullptr) return true;
    if (IsValid(frame, troop)) {
        // The held body is out of the ring, but its troop may have others inside. Switching body
        // within the troop leaves the troop handle as it is. On equal distances the strict
        // comparison keeps the first one found.
        const TargetData* best = nullptr;
        for (const EntityHandle b : TroopHelper::GetTroopEntities(frame, troop)) {
            const TargetData* t = Find(ring, b);
            if (t != nullptr && (best == nullptr || t->Distance < best->Distance)) best = t;
        }
        if (best != nullptr) {
            body = best->Entity;
            return true;
        }
    }
    // Nothing held can be reached, so the nearest body takes over and the troop is looked up from
    // it to keep the two handles a pair.
    const TargetData* best = nullptr;
    for (const TargetData& t : ring)
        if (best == nullptr || t.Distance < best->Distance) best = &t;
    // Happens only for an empty ring. Neither handle has been changed by then, so the caller can
    // try another ring with the same held target.
    if (best == nullptr) return false;
    body = best->Entity;
    troop = TroopHelper::GetTroopEntity(frame, body);
    return true;
}

// The multiplier stretches only the outer edge, and both edges are inclusive. With a minimum of 2,
// a maximum of 10 and m = 1.5, distances from 2 to 15 pass. With m = 0.1 the outer edge falls to
// 1, below the minimum, and the ring is empty.
std::vector<TargetData> InRing(const std::vector<TargetData>& list, const AttackSettings& settings, FixedPoint m) {
    std::vector<TargetData> ring;
    const FixedPoint min = settings.GetSettings().MinDistance;
    const FixedPoint max = m * settings.GetSettings().MaxDistance;
    for (const TargetData& t : list)
        if (min <= t.Distance && t.Distance <= max) ring.push_back(t);
    return ring;
}

}  // namespace

// ---- commander ----

void CommanderFindTargetAttackAction::Update(Frame& frame, EntityHandle entity) const {
    // Between searches the stored target stays untouched, so it can be out of date by up to the
    // search interval.
    if (!Nodes::IsDue(frame, entity, TimeLastFindTargetAttackKey, RateFindTargetAttack)) return;
    EntityHandle troop = Nodes::Read<EntityHandle>(frame, entity, TargetAttackKey);
    EntityHandle body = Nodes::Read<EntityHandle>(frame, entity, TargetAttackBodyKey);
    UpdateTarget(frame, entity, troop, body);
    // Both handles are written even when empty, so a lost target is cleared for the nodes that
    // read these keys. The time is stamped after a failed search too, which keeps the throttle
    // working when no enemy is near.
    Nodes::Write(frame, entity, TargetAttackKey, troop);
    Nodes::Write(frame, entity, TargetAttackBodyKey, body);
    Nodes::Write(frame, entity, TimeLastFindTargetAttackKey, Nodes::Now(frame));
}

// The handles come in as the held target and go out as the new one. Held handles that no longer
// qualify are dropped first, then the non-ranged attack is tried, then the ranged one.
void CommanderFindTargetAttackAction::UpdateTarget(Frame& frame, EntityHandle commander, EntityHandle& troop, EntityHandle& body) {
    const UnitAttack* unitAttack = frame.TryGetPointer<UnitAttack>(commander);
    const Team* teamPtr = frame.TryGetPointer<Team>(commander);
    const CommanderCardSettings* card = CommanderCard(frame, commander);
    if (unitAttack == nullptr || teamPtr == nullptr || card == nullptr) {
        troop = body = EntityHandle{};
        return;
    }
    const Team team = *teamPtr;
    const UnitAttack attacks = *unitAttack;
    const FixedPoint m = attacks.GetRangeMaxDistanceMultiplier(frame);
    // The view radius limits every attack: with m = 1, a view radius of 12 and an attack maximum
    // of 15, an enemy at 13 never becomes a candidate. The same m scales both, so they grow
    // together.
    const std::vector<TargetData> candidates = GetTargetBodiesInRadius(frame, commander, team, m * card->ViewRadius);
    const FixedPoint discomfort = card->DiscomfortRadius;
    // Troop and body are checked separately, because a troop can remain a fair target after the
    // held body has died or moved away.
    if (IsValid(frame, troop)) {
        const Team* troopTeam = frame.TryGetPointer<Team>(troop);
        Troop t;
        if (!TroopHelper::TroopIsAlive(frame, troop) || troopTeam == nullptr || !team.CanAttack(*troopTeam) ||
            !TroopHelper::TryGetTroop(frame, troop, t) || !t.IsVisible)
            troop = EntityHandle{};
    }
    // Death, a hidden troop and leaving the view radius all show up as absence from the
    // candidates, so one lookup covers them.
    if (IsValid(frame, body) && Find(candidates, body) == nullptr) body = EntityHandle{};

    Attack attack;
    const AttackSettings* settings = nullptr;
    // The non-ranged attack goes first; if it is not ready or its ring is empty, the ranged one
    // gets its turn.
    if (TryGetAttackByType(frame, attacks, false, attack, settings) && AttackHelper::IsAttackReady(*settings, attack)) {
        // The temporary ring lives until the end of the full expression, and only handles are
        // copied out of it.
        if (TryGetTargetForAttack(frame, InRing(candidates, *settings, m), troop, body)) return;
    }
    if (TryGetAttackByType(frame, attacks, true, attack, settings) && AttackHelper::IsAttackReady(*settings, attack)) {
        const std::vector<TargetData> ring = InRing(candidates, *settings, m);
        std::vector<TargetData> near;
        std::vector<TargetData> far;
        // Enemies inside the discomfort radius come before the held target. With a radius of 4, a
        // held body at 9 and another troop's body at 3, only the latter is in near, so it is
        // chosen. The far list is tried only when near is empty.
        for (const TargetData& t : ring) (t.Distance <= discomfort ? near : far).push_back(t);
        if (TryGetTargetForAttack(frame, near, troop, body) || TryGetTargetForAttack(frame, far, troop, body)) return;
    }
    // Reached when no ready attack has a body in its ring; a held target is given up here as well.
    troop = body = EntityHandle{};
}

void CommanderAimToTargetAttackAction::Update(Frame& frame, EntityHandle entity) const {
    const CommanderCardSettings* card = CommanderCard(frame, entity);
    if (card == nullptr) return;
    UnitAimToTargetAttackAction::AimTo(frame, entity, Nodes::Read<EntityHandle>(frame, entity, TargetAttackBodyRef), card->RotationSpeed);
}

// An id of -1 stands for no usable attack. It is set again after a failed lookup, so whatever the
// call left in id is not stored.
void CommanderUpdateIdAttackAction::Update(Frame& frame, EntityHandle entity) const {
    UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entity);
    if (attack == nullptr) return;
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackBodyRef);
    int32_t id = -1;
    if (!IsValid(frame, target) || !CommanderUtils::TryGetIdAttack(frame, entity, target, id)) id = -1;
    // The component is fetched again because the lookup above was given the mutable frame.
    if (UnitAttack* a = frame.TryGetPointer<UnitAttack>(entity)) a->AttackId = id;
}

// Works the attack id out afresh and discards it, so the answer does not depend on
// CommanderUpdateIdAttackAction having run first.
bool CommanderCanAttackDecision::Decide(Frame& frame, EntityHandle entity) const {
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetAttackBodyKey);
    int32_t id = -1;
    return IsValid(frame, target) && CommanderUtils::TryGetIdAttack(frame, entity, target, id);
}

bool CommanderTargetAttackInAimAngleDecision::Decide(Frame& frame, EntityHandle entity) const {
    return UnitTargetAttackInAimAngleDecision::InAngle(frame, entity, Nodes::Read<EntityHandle>(frame, entity, TargetAttackBodyKey), MaxAngle);
}

// ---- tower ----

void TowerFindTargetAttackAction::Update(Frame& frame, EntityHandle entity) const {
    // Without a Troop or Team the search is skipped, yet the time is still stamped at the end, so
    // such an entity also waits for the next interval.
    if (!Nodes::IsDue(frame, entity, TimeLastFindTargetAttackKey, RateFindTargetAttack)) return;
    const Troop* troopPtr = frame.TryGetPointer<Troop>(entity);
    const Team* teamPtr = frame.TryGetPointer<Team>(entity);
    if (troopPtr != nullptr && teamPtr != nullptr) {
        const Troop own = *troopPtr;
        const Team team = *teamPtr;
        const auto* card = frame.FindAsset<TowerCardSettings>(own.Settings.Id);
        const auto* attackSettings = card != nullptr ? frame.FindAsset<AttackSettings>(card->Attack.Id) : nullptr;
        // A missing card or attack gives a reach of zero instead of an unlimited one. Unlike the
        // commander's ring, this range uses neither a minimum distance nor a multiplier.
        const FixedPoint reach = attackSettings != nullptr ? attackSettings->GetSettings().MaxDistance : FixedPoint::Zero;
        // The troop rule: the held troop stays while it is a fair target in reach.
        const EntityHandle held = Nodes::Read<EntityHandle>(frame, entity, TargetTroopAttackKey);
        bool keep = false;
        if (IsValid(frame, held)) {
            const Troop* t = frame.TryGetPointer<Troop>(held);
            const Team* tt = frame.TryGetPointer<Team>(held);
            keep = t != nullptr && t->IsVisible && tt != nullptr && TroopHelper::TroopIsAlive(frame, held) && team.CanAttack(*tt) &&
                   FixedVector3::GroundDistance(own.Position, t->Position) <= reach;
        }
        if (!keep) {
            const auto list = FindTargetHelper::GetTargetsWithDistancesInRadius(frame, entity, team, own.Position.XZ(), reach);
            const FindTargetHelper::TargetData* nearest = nullptr;
            for (const auto& t : list)
                if (nearest == nullptr || t.Distance < nearest->Distance) nearest = &t;
            // With no enemy in reach this stores an empty handle, which clears the old troop. The
            // body goes too, since it belonged to the previous troop; the body rule below reads
            // both keys back and picks a new one in the same update.
            Nodes::Write(frame, entity, TargetTroopAttackKey, nearest != nullptr ? nearest->Entity : EntityHandle{});
            Nodes::Write(frame, entity, TargetBodyAttackKey, EntityHandle{});
        }
        // The body rule.
        const EntityHandle troop = Nodes::Read<EntityHandle>(frame, entity, TargetTroopAttackKey);
        const EntityHandle body = Nodes::Read<EntityHandle>(frame, entity, TargetBodyAttackKey);
        // A living body is kept even when another of the troop comes closer. Reach is not tested
        // here: it was judged by the troop's position, not by that of each body.
        if (IsValid(frame, troop) && !(IsValid(frame, body) && BodyAlive(frame, body))) {
            const auto* ownTransform = frame.TryGetPointer<SimKit::EntityTransform>(entity);
            EntityHandle best;
            FixedPoint bestDistance;
            for (const EntityHandle b : TroopHelper::GetTroopEntities(frame, troop)) {
                const auto* bt = frame.TryGetPointer<SimKit::EntityTransform>(b);
                if (!BodyAlive(frame, b) || bt == nullptr || ownTransform == nullptr) continue;
                const FixedPoint d = FixedVector3::GroundDistance(ownTransform->Position, bt->Position);
                // The first usable body is taken whatever its distance, because bestDistance holds
                // no real value until then.
                if (best.IsNone() || d < bestDistance) {
                    best = b;
                    bestDistance = d;
                }
            }
            // If no body qualifies, an empty handle is written and TowerAttackAction stops at its
            // target check.
            Nodes::Write(frame, entity, TargetBodyAttackKey, best);
        }
    }
    Nodes::Write(frame, entity, TimeLastFindTargetAttackKey, Nodes::Now(frame));
}

void TowerAttackAction::Update(Frame& frame, EntityHandle entity) const {
    if (!BodyAlive(frame, entity)) return;
    const EntityHandle target = Nodes::Read<EntityHandle>(frame, entity, TargetBodyAttackKey);
    UnitAttack* attack = frame.TryGetPointer<UnitAttack>(entity);
    if (!IsValid(frame, target) || attack == nullptr) return;
    const auto attacks = frame.ResolveList(attack->Attacks());
    // Index 0 is used below, so an empty or unresolved list has to end here.
    if (!attacks.IsValid() || attacks.Count() == 0) return;
    // The processor times the attack by the one at AttackId: it must be the one that runs, or an
    // attack whose length reads as 0 would start and hit again on every tick.
    attack->AttackId = 0;
    AttackProcessor::Run(frame, entity, target, 0);
}

// ---- generic ----

void CommonDestroyEntityAction::Update(Frame& frame, EntityHandle entity) const { frame.Destroy(entity); }

void CommonMoveTransformAction::Update(Frame& frame, EntityHandle entity) const {
    if (auto* t = frame.TryGetPointer<SimKit::EntityTransform>(entity)) t->Position += Velocity * frame.DeltaTime();
}

void CommonSetBoolAction::Update(Frame& frame, EntityHandle entity) const { Nodes::Write(frame, entity, BoolValueKey, Value); }

// Uses the same clock as the find actions' time stamps.
void CommonSetCurrentTimeAction::Update(Frame& frame, EntityHandle entity) const {
    Nodes::Write(frame, entity, TimeValueKey, Nodes::Now(frame));
}

void CommonSetFPAction::Update(Frame& frame, EntityHandle entity) const { Nodes::Write(frame, entity, FPValueKey, Value); }

// The comparison is exact, with no tolerance, so points that differ by the smallest fixed-point
// step are unequal.
bool CommonFPVector2EqualsDecision::Decide(Frame& frame, EntityHandle entity) const {
    return Nodes::Read<SimKit::FixedVector2>(frame, entity, Value0Key) == Nodes::Read<SimKit::FixedVector2>(frame, entity, Value1Key);
}

// Stricter than CommonHasEntityDecision: an entity that still exists but whose body is dead, or
// that has no Body, gives false here and true there.
bool CommonHasEntityAndBodyIsAliveDecision::Decide(Frame& frame, EntityHandle entity) const {
    const EntityHandle e = Nodes::Read<EntityHandle>(frame, entity, EntityRefKey);
    return IsValid(frame, e) && BodyAlive(frame, e);
}

bool CommonHasEntityDecision::Decide(Frame& frame, EntityHandle entity) const {
    return IsValid(frame, Nodes::Read<EntityHandle>(frame, entity, EntityRefKey));
}

bool CommonIntegerEqualsDecision::Decide(Frame& frame, EntityHandle entity) const {
    return Nodes::Read<int32_t>(frame, entity, IntegerKey) == Value;
}

bool CommonIsTrueDecision::Decide(Frame& frame, EntityHandle entity) const { return Nodes::Read<bool>(frame, entity, ValueKey); }

}  // namespace Halvrek::Systems
