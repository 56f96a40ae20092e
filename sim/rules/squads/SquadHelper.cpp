/*
 * Answers questions about squads by walking the frame's filters: which ones a side has, which are
 * near a point, which can be attacked and where an order leads. The functions keep no state of
 * their own, and out arguments are reset on entry, so nothing from an earlier call survives.
 * GetSquadEntities is the base for the radius search, the random pick and the melee query.
 * Distances are ground distances, measured from Troop's Position in some functions and from
 * EntityTransform in others. Whether dead, berserk or hidden squads count differs from function to
 * function, so check that before swapping one for another.
 */
#include "sim/rules/squads/SquadHelper.h"

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/SquadUtils.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::EntityTransform;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// Gives nullptr without a Troop or when the card asset is not found; callers have to test for it.
const SquadCardSettings* CardOf(Frame& frame, EntityHandle squad) {
    const Troop* troop = frame.TryGetPointer<Troop>(squad);
    return troop != nullptr ? frame.FindAsset<SquadCardSettings>(troop->Settings.Id) : nullptr;
}

// Another living, visible squad that the asking team may attack.
bool IsVisibleAttackableLivingSquad(Frame& frame, EntityHandle self, const Team& selfTeam, EntityHandle other) {
    if (other == self) return false;
    const Troop* troop = frame.TryGetPointer<Troop>(other);
    const Team* team = frame.TryGetPointer<Team>(other);
    return troop != nullptr && team != nullptr && troop->IsVisible && selfTeam.CanAttack(*team) &&
           TroopHelper::TroopIsAlive(frame, other);
}

}  // namespace

std::vector<EntityHandle> SquadHelper::GetSquadEntities(Frame& frame, int32_t allyTeamId, bool isAlly, bool ignoreBerserk,
                                                        bool onlyVisible) {
    std::vector<EntityHandle> result;
    for (auto& f : frame.Filter<Squad, Team>()) {
        const Team* team = f.Get<Team>();
        // The first test keeps one side. With allyTeamId 1 and isAlly false, a squad of team 1
        // gives true != false and is skipped, while one of team 2 gives false != false and stays.
        if ((team->ID == allyTeamId) != isAlly || (ignoreBerserk && team->IsBerserk) || !f.Get<Squad>()->IsAlive(frame)) continue;
        if (onlyVisible) {
            const Troop* troop = frame.TryGetPointer<Troop>(f.Entity);
            // Visibility is stored in Troop, so a squad without one counts as hidden here.
            if (troop == nullptr || !troop->IsVisible) continue;
        }
        result.push_back(f.Entity);
    }
    return result;
}

// Narrows the result of GetSquadEntities by distance. A squad exactly at radius is included; one
// without a Troop has no position to measure and is left out.
std::vector<EntityHandle> SquadHelper::GetSquadEntitiesInRadius(Frame& frame, FixedVector3 position, FixedPoint radius,
                                                                int32_t allyTeamId, bool isAlly, bool ignoreBerserk, bool onlyVisible) {
    std::vector<EntityHandle> result;
    for (const EntityHandle squad : GetSquadEntities(frame, allyTeamId, isAlly, ignoreBerserk, onlyVisible)) {
        const Troop* troop = frame.TryGetPointer<Troop>(squad);
        if (troop != nullptr && FixedVector3::GroundDistance(troop->Position, position) <= radius) result.push_back(squad);
    }
    return result;
}

// False means either no squad or an empty unit list. Units are copied as listed, without a test
// whether they are alive.
bool SquadHelper::TryGetSquadUnits(Frame& frame, EntityHandle squadEntity, std::vector<EntityHandle>& unitEntities) {
    unitEntities.clear();
    const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
    if (squad == nullptr) return false;
    for (const EntityHandle unit : frame.ResolveList(squad->Units())) unitEntities.push_back(unit);
    return !unitEntities.empty();
}

bool SquadHelper::TryGetRandomSquad(Frame& frame, int32_t allyIdTeam, EntityHandle& squadEntity) {
    squadEntity = EntityHandle{};
    const std::vector<EntityHandle> squads = GetSquadEntities(frame, allyIdTeam, true, false, false);
    // Returns before the draw, so that no random number is used up and no empty range is asked for
    // when the team has no living squad.
    if (squads.empty()) return false;
    // The result serves directly as an index: with three squads it must be 0, 1 or 2. The
    // generator belongs to the frame's globals, so the pick depends on the frame's state and on
    // the order in which the filter lists squads.
    squadEntity = squads[static_cast<size_t>(Globals(frame).RngSession.Next(0, static_cast<int32_t>(squads.size())))];
    return true;
}

// Gives one code per living squad, so two squads of the same card put its code in the list twice.
// Berserk squads of allyIdTeam are not counted as opponents.
std::vector<std::string> SquadHelper::GetOpponentSceneSquadCodes(Frame& frame, int32_t allyIdTeam) {
    std::vector<std::string> codes;
    for (auto& f : frame.Filter<Squad, Team>()) {
        if (f.Get<Team>()->ID == allyIdTeam || !f.Get<Squad>()->IsAlive(frame)) continue;
        if (const SquadCardSettings* card = CardOf(frame, f.Entity)) codes.push_back(card->Code);
    }
    return codes;
}

bool SquadHelper::TryGetNearSquadInRadius(Frame& frame, int32_t allyTeamId, FixedVector3 position, FixedPoint radius,
                                          EntityHandle& entity) {
    entity = EntityHandle{};
    FixedPoint best = radius;
    for (auto& f : frame.Filter<Squad, Team, EntityTransform>()) {
        if (f.Get<Team>()->ID != allyTeamId) continue;
        const FixedPoint d = FixedVector3::GroundDistance(f.Get<EntityTransform>()->Position, position);
        // best starts at radius and the test is strict: a squad exactly at radius is not found,
        // and of two equally near ones the first visited wins. With radius 10 and distances 8, 6
        // and 6, the second squad is returned. Squads are not tested for being alive or visible.
        if (d < best) {
            best = d;
            entity = f.Entity;
        }
    }
    return !entity.IsNone();
}

bool SquadHelper::TryGetNearSquadPositionInRadius(Frame& frame, int32_t allyTeamId, int32_t currentSquadIndex, FixedVector3 position,
                                                  FixedPoint radius, FixedVector3& nearSquadPosition, FixedPoint& nearSquadRadius) {
    nearSquadPosition = FixedVector3{};
    nearSquadRadius = FixedPoint::Zero;
    bool result = false;
    FixedPoint limit = radius;
    // Filters by Troop and not by Squad, so a troop without a Squad component can be found as
    // well.
    for (auto& f : frame.Filter<Troop, Team, EntityTransform>()) {
        if (f.Get<Team>()->ID != allyTeamId || f.Entity.Index == currentSquadIndex) continue;
        const FixedVector3 p = f.Get<EntityTransform>()->Position;
        const FixedPoint d = FixedVector3::GroundDistance(position, p);
        // Adds the troop's own radius, so its edge and not its centre has to be in reach: with
        // radius 10 and a troop radius of 2, a first centre at 11 passes because 11 < 12.
        if (d < limit + f.Get<Troop>()->Radius) {
            nearSquadPosition = p;
            nearSquadRadius = f.Get<Troop>()->Radius;
            limit = d;
            result = true;
        }
    }
    return result;
}

// Skips the asking squad by its entity index alone. A squad exactly at radius is included, unlike
// in TryGetNearSquadInRadius.
bool SquadHelper::TryGetAllySquadsInRadius(Frame& frame, int32_t allyTeamId, int32_t currentSquadIndex, FixedVector3 position,
                                           FixedPoint radius, std::vector<EntityHandle>& squads) {
    squads.clear();
    for (auto& f : frame.Filter<Squad, Team, EntityTransform>()) {
        if (f.Get<Team>()->ID != allyTeamId || f.Entity.Index == currentSquadIndex) continue;
        if (FixedVector3::GroundDistance(f.Get<EntityTransform>()->Position, position) <= radius) squads.push_back(f.Entity);
    }
    return !squads.empty();
}

bool SquadHelper::TryGetOpponentSquadsAtLeastOneUnitInRadius(Frame& frame, int32_t allyTeamId, FixedVector3 position,
                                                             FixedPoint radius, std::vector<EntityHandle>& entityRefs) {
    entityRefs.clear();
    for (auto& f : frame.Filter<Squad, Team>()) {
        const Team* team = f.Get<Team>();
        // A berserk squad counts as an opponent even for its own team.
        if (team->ID == allyTeamId && !team->IsBerserk) continue;
        for (const EntityHandle unit : frame.ResolveList(f.Get<Squad>()->Units())) {
            const EntityTransform* t = frame.TryGetPointer<EntityTransform>(unit);
            if (t != nullptr && FixedVector3::GroundDistance(t->Position, position) <= radius) {
                entityRefs.push_back(f.Entity);
                // One unit in range is enough; going on would list the same squad once per unit.
                break;
            }
        }
    }
    return !entityRefs.empty();
}

// Takes visible, living squads of other teams within the card's ViewRadius and keeps those that a
// main check for melee, or for close ranged fire, reports as hit. Own berserk squads are not among
// the candidates, since the side is chosen by team ID.
std::vector<EntityHandle> SquadHelper::GetOpponentSquadsInMeleeAttack(Frame& frame, EntityHandle squadEntity) {
    std::vector<EntityHandle> taken;
    const SquadCardSettings* card = CardOf(frame, squadEntity);
    const Troop* troop = frame.TryGetPointer<Troop>(squadEntity);
    const Team* team = frame.TryGetPointer<Team>(squadEntity);
    if (card == nullptr || troop == nullptr || team == nullptr) return taken;
    // Depends on the asking squad only, so it is worked out once before the loop.
    const bool rangedClose = SquadUtils::HasRangeAttackWithoutMinDistance(frame, squadEntity);
    // Raw values have 65536 as one, so these are 0.5 for the melee check and 0.25 for the ranged
    // one.
    const FixedPoint half = FixedPoint::FromRaw(32768);
    const FixedPoint quarter = FixedPoint::FromRaw(16384);
    for (const EntityHandle candidate :
         GetSquadEntitiesInRadius(frame, troop->Position, card->ViewRadius, team->ID, false, false, true)) {
        int32_t id = -1;
        // The ranged check runs only if the melee one fails. The attack's id is not used
        // afterwards; only success matters.
        if (SquadUtils::TryGetIdAttack(frame, squadEntity, candidate, half, SquadUtils::AttackType::Melee,
                                       SquadUtils::AttackRingStatus::Hit, id) ||
            (rangedClose && SquadUtils::TryGetIdAttack(frame, squadEntity, candidate, quarter, SquadUtils::AttackType::Ranged,
                                                       SquadUtils::AttackRingStatus::Hit, id))) {
            taken.push_back(candidate);
        }
    }
    return taken;
}

bool SquadHelper::IsSquadHasTargetAttackInViewRadius(Frame& frame, EntityHandle squadEntity) {
    const Troop* troop = frame.TryGetPointer<Troop>(squadEntity);
    const Team* team = frame.TryGetPointer<Team>(squadEntity);
    const SquadAttack* attack = frame.TryGetPointer<SquadAttack>(squadEntity);
    const SquadCardSettings* card = CardOf(frame, squadEntity);
    if (!frame.Has<Squad>(squadEntity) || troop == nullptr || team == nullptr || card == nullptr) return false;
    // The multiplier of SquadAttack stretches or shrinks the view: a ViewRadius of 10 with 1.5
    // reaches 15. Without that component the card's value applies unchanged.
    const FixedPoint reach = attack != nullptr ? card->ViewRadius * attack->GetViewDistanceMultiplier(frame) : card->ViewRadius;
    const FixedVector3 position = troop->Position;
    const Team selfTeam = *team;
    for (auto& f : frame.Filter<Troop, Squad, Team>()) {
        // The filter also visits the asking squad itself, which this test rejects.
        if (!IsVisibleAttackableLivingSquad(frame, squadEntity, selfTeam, f.Entity)) continue;
        if (FixedVector3::GroundDistance(f.Get<Troop>()->Position, position) <= reach) return true;
    }
    return false;
}

bool SquadHelper::IsSquadInDiscomfortRadiusOfAnyOpponentSquad(Frame& frame, EntityHandle squadEntity) {
    const Troop* troop = frame.TryGetPointer<Troop>(squadEntity);
    const Team* team = frame.TryGetPointer<Team>(squadEntity);
    if (!frame.Has<Squad>(squadEntity) || troop == nullptr || team == nullptr) return false;
    const FixedVector3 position = troop->Position;
    const Team selfTeam = *team;
    for (auto& f : frame.Filter<Troop, Squad, Team>()) {
        if (!IsVisibleAttackableLivingSquad(frame, squadEntity, selfTeam, f.Entity)) continue;
        const SquadCardSettings* card = CardOf(frame, f.Entity);
        // The radius comes from the opponent's card, so the answer can differ between two squads.
        // At distance 4, an opponent with radius 5 disturbs this squad, while this squad with
        // radius 3 does not disturb it.
        if (card != nullptr && FixedVector3::GroundDistance(f.Get<Troop>()->Position, position) <= card->DiscomfortRadius) return true;
    }
    return false;
}

bool SquadHelper::IsAtLeastOneUnitOfSquadOnFlag(Frame& frame, EntityHandle squadEntity) {
    const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
    if (squad == nullptr) return false;
    for (const EntityHandle unit : frame.ResolveList(squad->Units())) {
        const EntityTransform* t = frame.TryGetPointer<EntityTransform>(unit);
        // A unit without a transform has no position and is passed over; the others are tested
        // against each flag until one matches.
        if (t == nullptr) continue;
        for (auto& f : frame.Filter<Flag, EntityTransform>()) {
            if (BattleHelper::IsPointInFlag(*f.Get<Flag>(), *f.Get<EntityTransform>(), t->Position)) return true;
        }
    }
    return false;
}

// Does not ask whether a squad is alive, so a dead one still counts until SquadDeathSystem
// destroys it. Without any squads the answer is true.
bool SquadHelper::IsNoEnemySquads(Frame& frame, int32_t allyTeamId) {
    for (auto& f : frame.Filter<Squad, Team>()) {
        if (f.Get<Team>()->ID != allyTeamId) return false;
    }
    return true;
}

// Reads the Last fields that SquadBlackboardSetterSystem::SetOrder writes, so it works without a
// blackboard.
bool SquadHelper::IsSquadHasOrderPosition(Frame& frame, EntityHandle entity, FixedVector3& orderPosition) {
    orderPosition = FixedVector3{};
    const Squad* squad = frame.TryGetPointer<Squad>(entity);
    if (squad == nullptr) return false;
    switch (static_cast<OrderType>(squad->LastIdOrder)) {
        case OrderType::Attack: {
            // Uses the target's present position instead of the one stored with the order, so the
            // result follows a moving target. Once the target has no Troop there is no position to
            // give.
            const Troop* target = frame.TryGetPointer<Troop>(squad->LastOrderTargetAttack);
            if (target == nullptr) return false;
            orderPosition = target->Position;
            return true;
        }
        case OrderType::Movement: orderPosition = squad->LastOrderTargetPosition; return true;
        default: return false;
    }
}

// The first attack marked IsMain decides and later ones are not looked at; attacks whose asset is
// missing are skipped.
bool SquadHelper::IsSquadRanged(Frame& frame, const SquadCardSettings& settings, FixedPoint& minDistance, FixedPoint& maxDistance) {
    minDistance = FixedPoint::Zero;
    maxDistance = FixedPoint::Zero;
    for (const AssetRefAttackSettings& ref : settings.Attacks) {
        const AttackSettings* attack = frame.FindAsset<AttackSettings>(ref.Id);
        if (attack == nullptr || !attack->GetSettings().IsMain) continue;
        minDistance = attack->GetSettings().MinDistance;
        maxDistance = attack->GetSettings().MaxDistance;
        // For a main attack that is not ranged this returns false with both distances already
        // filled, so false does not imply zero distances.
        return attack->IsRanged();
    }
    return false;
}

}  // namespace Halvrek::Systems
