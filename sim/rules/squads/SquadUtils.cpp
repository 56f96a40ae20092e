/*
 * Answers whether a squad or a single commander can attack, approach or retreat from a target, and
 * with which attack. SquadUtils::TryGetIdAttack does the main work: it looks for a ready attack of
 * the wanted kind whose distance ring has the wanted status, and most of the squad questions are
 * calls to it with different arguments. An attack id is the attack's index in a unit's list. The
 * Has methods ask only what the first unit carries, without regard to distance or readiness.
 */
#include "sim/rules/squads/SquadUtils.h"

#include <vector>

#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/squads/AttackHelper.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

bool KindMatches(SquadUtils::AttackType type, bool ranged) {
    switch (type) {
        case SquadUtils::AttackType::Melee: return !ranged;
        case SquadUtils::AttackType::Ranged: return ranged;
        case SquadUtils::AttackType::Any: return true;
    }
    return false;
}

// The first unit of a squad, or none.
EntityHandle FirstUnit(Frame& frame, EntityHandle squad) {
    const Squad* s = frame.TryGetPointer<Squad>(squad);
    if (s == nullptr) return {};
    const SimKit::FrameList<EntityHandle> units = frame.ResolveList(s->Units());
    return units.IsValid() && units.Count() > 0 ? units.Get(0) : EntityHandle{};
}

// The attack settings of the unit's attacks, in list order (nullptr where an id names none).
std::vector<const AttackSettings*> AttacksOf(Frame& frame, EntityHandle unit) {
    std::vector<const AttackSettings*> result;
    const UnitAttack* unitAttack = frame.TryGetPointer<UnitAttack>(unit);
    if (unitAttack == nullptr) return result;
    for (const Attack& attack : frame.ResolveList(unitAttack->Attacks())) {
        // An id that names no settings still adds its nullptr, so that a position in the result
        // equals the attack id.
        result.push_back(frame.FindAsset<AttackSettings>(attack.AttackSettings.Id));
    }
    return result;
}

}  // namespace

// With agent radii the gap between the two circles is measured: centres 10 apart with radii 3 and
// 4 give 3. Overlapping troops give zero, never a negative distance.
FixedPoint SquadUtils::GetDistance(const Troop& troop0, const Troop& troop1, bool useAgentRadius) {
    FixedPoint d = SimKit::FixedVector3::GroundDistance(troop0.Position, troop1.Position);
    if (useAgentRadius) d = d - troop0.Radius - troop1.Radius;
    return d < FixedPoint::Zero ? FixedPoint::Zero : d;
}

SquadUtils::AttackRingStatus SquadUtils::GetAttackRingStatus(const Troop& troop, const Troop& targetTroop,
                                                             const AttackSettings& attackSettings, FixedPoint maxDistanceMultiplier) {
    const AttackSettingsContainer& c = attackSettings.GetSettings();
    // Melee is measured between the edges of the troops, ranged between their centres.
    const FixedPoint d = GetDistance(troop, targetTroop, !attackSettings.IsRanged());
    // The multiplier stretches only the far limit, and both limits themselves count as Hit. With
    // distances 3 to 10 and a multiplier of 1.2, 12 is Hit, 12.5 is Outside and 2.9 is Inside.
    if (d > maxDistanceMultiplier * c.MaxDistance) return AttackRingStatus::Outside;
    if (d < c.MinDistance) return AttackRingStatus::Inside;
    return AttackRingStatus::Hit;
}

bool SquadUtils::TryGetIdAttack(Frame& frame, EntityHandle entity, EntityHandle target, FixedPoint distanceMultiplier,
                                AttackType attackType, AttackRingStatus attackRingStatus, int32_t& attackId) {
    // Set first, so that every failing path leaves -1.
    attackId = -1;
    const Squad* squad = frame.TryGetPointer<Squad>(entity);
    Troop troop;
    Troop targetTroop;
    if (squad == nullptr || !frame.TryGet(entity, troop) || !TroopHelper::TryGetTroop(frame, target, targetTroop)) return false;
    const SimKit::FrameList<EntityHandle> units = frame.ResolveList(squad->Units());
    if (!units.IsValid() || units.Count() == 0) return false;
    // The first unit normally answers for the squad. The ring test uses troop positions, the same
    // for each unit, so the others are tried only if the first has a matching attack with limited
    // shells or a cassette that did not qualify; another unit may still have shots left.
    bool unitsMayDiffer = false;
    for (int32_t u = 0; u < units.Count(); ++u) {
        if (u > 0 && !unitsMayDiffer) break;
        const UnitAttack* unitAttack = frame.TryGetPointer<UnitAttack>(units.Get(u));
        if (unitAttack == nullptr) continue;
        const FixedPoint r = unitAttack->GetRangeMaxDistanceMultiplier(frame);
        const SimKit::FrameList<Attack> attacks = frame.ResolveList(unitAttack->Attacks());
        for (int32_t id = 0; attacks.IsValid() && id < attacks.Count(); ++id) {
            const Attack attack = attacks.Get(id);
            const AttackSettings* settings = frame.FindAsset<AttackSettings>(attack.AttackSettings.Id);
            if (settings == nullptr || !KindMatches(attackType, settings->IsRanged())) continue;
            // The unit's own range multiplier applies to ranged attacks alone; the caller's
            // applies to both kinds.
            const FixedPoint multiplier = settings->IsRanged() ? r * distanceMultiplier : distanceMultiplier;
            // Readiness is required for Outside and Inside as well, so a squad whose attacks are
            // all unready gets false from CanApproach too.
            if (GetAttackRingStatus(troop, targetTroop, *settings, multiplier) == attackRingStatus &&
                AttackHelper::IsAttackReady(*settings, attack)) {
                attackId = id;
                return true;
            }
            if (u == 0 && AttackHelper::IsLimitedShellsOrCassette(*settings, attack)) unitsMayDiffer = true;
        }
    }
    return false;
}

int32_t SquadUtils::GetIdAttack(Frame& frame, EntityHandle entity, EntityHandle target) {
    int32_t id = -1;
    // The result can be ignored because a failed search leaves id at -1.
    TryGetIdAttack(frame, entity, target, FixedPoint::One, AttackType::Any, AttackRingStatus::Hit, id);
    return id;
}

// True as soon as one ready attack is out of reach, even if another could already hit.
bool SquadUtils::CanApproach(Frame& frame, EntityHandle entity, EntityHandle target) {
    int32_t id = -1;
    return TryGetIdAttack(frame, entity, target, FixedPoint::One, AttackType::Any, AttackRingStatus::Outside, id);
}

// approachDistance is a factor on the maximum distance, not a length: 1.1 turns a reach of 10 into
// 11.
bool SquadUtils::CanAttack(Frame& frame, EntityHandle entity, EntityHandle target, FixedPoint approachDistance) {
    int32_t id = -1;
    return TryGetIdAttack(frame, entity, target, approachDistance, AttackType::Any, AttackRingStatus::Hit, id);
}

bool SquadUtils::CanMeleeAttack(Frame& frame, EntityHandle entity, EntityHandle target, FixedPoint approachDistance) {
    int32_t id = -1;
    return TryGetIdAttack(frame, entity, target, approachDistance, AttackType::Melee, AttackRingStatus::Hit, id);
}

bool SquadUtils::CanRangeAttack(Frame& frame, EntityHandle entity, EntityHandle target, FixedPoint distanceMultiplier) {
    int32_t id = -1;
    return TryGetIdAttack(frame, entity, target, distanceMultiplier, AttackType::Ranged, AttackRingStatus::Hit, id);
}

// Retreat needs a target too close for one attack and in reach of none. Take radii of 1, a bow
// with minimum 5 and a sword with reach 1. Centres 4 apart leave a gap of 2, so the bow is Inside,
// the sword misses and the squad may retreat. At 3 apart the gap is 1, the sword hits and it
// stays.
bool SquadUtils::CanStartRetreat(Frame& frame, EntityHandle entity, EntityHandle target) {
    int32_t id = -1;
    return !TryGetIdAttack(frame, entity, target, FixedPoint::One, AttackType::Any, AttackRingStatus::Hit, id) &&
           TryGetIdAttack(frame, entity, target, FixedPoint::One, AttackType::Any, AttackRingStatus::Inside, id);
}

// Ends a retreat once a ranged attack has the target beyond its stretched reach, or once melee can
// hit. The factor is not applied to the melee test.
bool SquadUtils::CanStopRetreat(Frame& frame, EntityHandle entity, EntityHandle target, FixedPoint approachDistance) {
    int32_t id = -1;
    return TryGetIdAttack(frame, entity, target, approachDistance, AttackType::Ranged, AttackRingStatus::Outside, id) ||
           TryGetIdAttack(frame, entity, target, FixedPoint::One, AttackType::Melee, AttackRingStatus::Hit, id);
}

bool SquadUtils::CanAttackFromDefense(Frame& frame, EntityHandle entity, EntityHandle target) {
    int32_t id = -1;
    if (!TryGetIdAttack(frame, entity, target, FixedPoint::One, AttackType::Any, AttackRingStatus::Hit, id)) return false;
    const std::vector<const AttackSettings*> attacks = AttacksOf(frame, FirstUnit(frame, entity));
    // The id is looked up in the first unit's list, though another unit may have supplied it,
    // hence the size check.
    if (id < static_cast<int32_t>(attacks.size()) && attacks[static_cast<size_t>(id)] != nullptr &&
        attacks[static_cast<size_t>(id)]->IsRanged()) {
        return true;
    }
    // A melee hit was judged between troop circles, so it must be confirmed between individual
    // bodies. Either side being able to strike is enough.
    return IsAnyUnitOfTroopCanAttackMelee(frame, entity, target) || IsAnyUnitOfTroopCanAttackMelee(frame, target, entity);
}

bool SquadUtils::HasAttacks(Frame& frame, EntityHandle entity) { return !AttacksOf(frame, FirstUnit(frame, entity)).empty(); }

bool SquadUtils::HasAttackUpClose(Frame& frame, EntityHandle entity) {
    for (const AttackSettings* s : AttacksOf(frame, FirstUnit(frame, entity))) {
        // A melee attack qualifies whatever its minimum distance; a ranged one must have no
        // minimum.
        if (s != nullptr && (!s->IsRanged() || s->GetSettings().MinDistance <= FixedPoint::Zero)) return true;
    }
    return false;
}

bool SquadUtils::HasRangeAttackWithoutMinDistance(Frame& frame, EntityHandle entity) {
    for (const AttackSettings* s : AttacksOf(frame, FirstUnit(frame, entity))) {
        if (s != nullptr && s->IsRanged() && s->GetSettings().MinDistance <= FixedPoint::Zero) return true;
    }
    return false;
}

// The first attacker's first melee attack stands for the whole troop. Each attacker is then
// measured against each target body until one pair is close enough; readiness and minimum distance
// are not considered.
bool SquadUtils::IsAnyUnitOfTroopCanAttackMelee(Frame& frame, EntityHandle entity, EntityHandle targetEntity) {
    const std::vector<EntityHandle> attackers = TroopHelper::GetTroopEntities(frame, entity);
    if (attackers.empty() || !frame.Has<UnitAttack>(attackers.front())) return false;
    const AttackSettings* melee = nullptr;
    for (const AttackSettings* s : AttacksOf(frame, attackers.front())) {
        if (s != nullptr && !s->IsRanged()) {
            melee = s;
            break;
        }
    }
    if (melee == nullptr) return false;
    const std::vector<EntityHandle> targets = TroopHelper::GetTroopEntities(frame, targetEntity);
    for (const EntityHandle attacker : attackers) {
        for (const EntityHandle body : targets) {
            if (AttackHelper::GetDistanceWithRadius(frame, attacker, body) <= melee->GetSettings().MaxDistance) return true;
        }
    }
    return false;
}

// Measures from the entity itself instead of a troop, and takes the lowest id that is ready and in
// range, with both limits included. A ranged attack of 2 to 8 with a multiplier of 1.5 reaches 12;
// melee reach is not multiplied.
bool CommanderUtils::TryGetIdAttack(Frame& frame, EntityHandle entity, EntityHandle target, int32_t& attackId) {
    attackId = -1;
    const UnitAttack* unitAttack = frame.TryGetPointer<UnitAttack>(entity);
    if (unitAttack == nullptr) return false;
    const FixedPoint d = AttackHelper::GetDistanceWithRadius(frame, entity, target);
    const FixedPoint r = unitAttack->GetRangeMaxDistanceMultiplier(frame);
    const SimKit::FrameList<Attack> attacks = frame.ResolveList(unitAttack->Attacks());
    for (int32_t id = 0; attacks.IsValid() && id < attacks.Count(); ++id) {
        const Attack attack = attacks.Get(id);
        const AttackSettings* settings = frame.FindAsset<AttackSettings>(attack.AttackSettings.Id);
        if (settings == nullptr || !AttackHelper::IsAttackReady(*settings, attack)) continue;
        const AttackSettingsContainer& c = settings->GetSettings();
        const FixedPoint reach = settings->IsRanged() ? c.MaxDistance * r : c.MaxDistance;
        if (c.MinDistance <= d && d <= reach) {
            attackId = id;
            break;
        }
    }
    return attackId >= 0;
}

bool CommanderUtils::CanAttack(Frame& frame, EntityHandle entity, EntityHandle target) {
    int32_t id = -1;
    return TryGetIdAttack(frame, entity, target, id);
}

}  // namespace Halvrek::Systems
