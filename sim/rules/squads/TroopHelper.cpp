/*
 * Answers questions about troops by walking the frame's Troop and Team components, and holds no
 * state of its own except one cache in the frame's scratch storage. Handles passed to the lookups
 * at the top may name a unit, which is resolved to its squad. The later queries expect the troop's
 * own handle and branch on Group or single. The searches over the whole frame filter by team id,
 * most also by life and visibility, and then measure ground distance. The shared nearest-opponent
 * search must be opened before it caches anything and closed before troop positions or teams are
 * written again.
 */
#include "sim/rules/squads/TroopHelper.h"

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::EntityTransform;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

EntityHandle TroopHelper::GetTroopEntity(Frame& frame, EntityHandle entity) {
    if (const Unit* unit = frame.TryGetPointer<Unit>(entity)) return unit->SquadOwner;
    return entity;
}

// troopEntity is written even when the result is false; it then holds whatever the resolution
// gave, so callers must test the result before using it.
bool TroopHelper::TryGetTroopEntity(Frame& frame, EntityHandle entity, EntityHandle& troopEntity) {
    troopEntity = GetTroopEntity(frame, entity);
    return frame.Has<Troop>(troopEntity);
}

Troop TroopHelper::GetTroop(Frame& frame, EntityHandle entity) { return frame.Get<Troop>(GetTroopEntity(frame, entity)); }

bool TroopHelper::TryGetTroop(Frame& frame, EntityHandle entity, Troop& troop) {
    return frame.TryGet(GetTroopEntity(frame, entity), troop);
}

// The handle is taken as it is and not resolved: a unit's own handle has no Troop and gives false.
// Callers holding a unit go through GetTroopEntity first.
bool TroopHelper::TroopIsAlive(Frame& frame, EntityHandle entity) {
    const Troop* troop = frame.TryGetPointer<Troop>(entity);
    if (troop == nullptr) return false;
    if (troop->Type == TroopType::Group) {
        const Squad* squad = frame.TryGetPointer<Squad>(entity);
        return squad != nullptr && squad->IsAlive(frame);
    }
    const Body* body = frame.TryGetPointer<Body>(entity);
    return body != nullptr && body->IsAlive();
}

// A single troop is returned without any check of its life or its Body, and a Group without a
// Squad gives an empty list. Because the handles are copied out, the caller's loop doesn't walk
// the squad's own list.
std::vector<EntityHandle> TroopHelper::GetTroopEntities(Frame& frame, EntityHandle entity) {
    const Troop* troop = frame.TryGetPointer<Troop>(entity);
    if (troop == nullptr) return {};
    if (troop->Type != TroopType::Group) return {entity};
    std::vector<EntityHandle> units;
    if (const Squad* squad = frame.TryGetPointer<Squad>(entity)) {
        for (const EntityHandle unit : frame.ResolveList(squad->Units())) units.push_back(unit);
    }
    return units;
}

// Linear extrapolation: with a velocity of 3 along one axis and a time of 2, the result lies 6
// further along that axis. Only groups are extrapolated. The entity must itself carry a Troop,
// since a unit isn't resolved here.
FixedVector3 TroopHelper::GetTroopEstimatedPosition(Frame& frame, EntityHandle entity, FixedPoint time) {
    const Troop troop = frame.Get<Troop>(entity);
    if (troop.Type != TroopType::Group) return troop.Position;
    const Squad* squad = frame.TryGetPointer<Squad>(entity);
    if (squad == nullptr) return troop.Position;
    return troop.Position + squad->GetVelocityByUnit(frame) * time;
}

bool TroopHelper::TryGetRandomBodyEntity(Frame& frame, EntityHandle troopEntity, EntityHandle& bodyEntity) {
    bodyEntity = EntityHandle{};
    const Troop* troop = frame.TryGetPointer<Troop>(troopEntity);
    if (troop == nullptr) return false;
    if (troop->Type != TroopType::Group) {
        bodyEntity = troopEntity;
        return true;
    }
    const Squad* squad = frame.TryGetPointer<Squad>(troopEntity);
    if (squad == nullptr) return false;
    const SimKit::FrameList<EntityHandle> units = frame.ResolveList(squad->Units());
    if (!units.IsValid() || units.Count() == 0) return false;
    // The draw advances the session's random source, so adding or dropping a call shifts the later
    // draws. The early returns above take no draw, but a squad with a single unit does.
    bodyEntity = units.Get(Globals(frame).RngSession.Next(0, units.Count()));
    return true;
}

bool TroopHelper::TryGetRangedAttack(Frame& frame, EntityHandle entity, const AttackSettings*& attackSettings) {
    attackSettings = nullptr;
    for (const EntityHandle body : GetTroopEntities(frame, entity)) {
        const UnitAttack* unitAttack = frame.TryGetPointer<UnitAttack>(body);
        // Bodies without attacks are skipped, not treated as a failure, so a later unit of a mixed
        // squad can still supply the ranged attack.
        if (unitAttack == nullptr) continue;
        for (const Attack& attack : frame.ResolveList(unitAttack->Attacks())) {
            const AttackSettings* settings = frame.FindAsset<AttackSettings>(attack.AttackSettings.Id);
            if (settings != nullptr && settings->IsRanged()) {
                attackSettings = settings;
                return true;
            }
        }
    }
    return false;
}

bool TroopHelper::TroopHasRangedAttack(Frame& frame, EntityHandle entity) {
    const AttackSettings* settings = nullptr;
    return TryGetRangedAttack(frame, entity, settings);
}

// Gives the distance as it stands in the settings of the first ranged attack found, which need not
// be the longest one. On failure maxDistance is zero.
bool TroopHelper::TryGetRangedAttackMaxDistance(Frame& frame, EntityHandle entity, FixedPoint& maxDistance) {
    const AttackSettings* settings = nullptr;
    maxDistance = FixedPoint::Zero;
    if (!TryGetRangedAttack(frame, entity, settings)) return false;
    maxDistance = settings->GetSettings().MaxDistance;
    return true;
}

std::vector<EntityHandle> TroopHelper::GetEntities(Frame& frame, int32_t allyTeamId, bool isAlly, bool ignoreBerserk,
                                                   bool onlyVisible) {
    std::vector<EntityHandle> result;
    for (auto& f : frame.Filter<Troop, Team>()) {
        const Team* team = f.Get<Team>();
        // The comparison serves both sides: isAlly true keeps troops whose id equals allyTeamId,
        // false keeps all the others.
        if ((team->ID == allyTeamId) != isAlly) continue;
        // Berserk troops are dropped on whichever side was asked for, because this test comes
        // after the side was chosen.
        if (ignoreBerserk && team->IsBerserk) continue;
        if (onlyVisible && !f.Get<Troop>()->IsVisible) continue;
        if (!TroopIsAlive(frame, f.Entity)) continue;
        result.push_back(f.Entity);
    }
    return result;
}

std::vector<std::pair<EntityHandle, Troop>> TroopHelper::GetOpponentTroops(Frame& frame, int32_t allyTeamId) {
    std::vector<std::pair<EntityHandle, Troop>> result;
    for (auto& f : frame.Filter<Troop, Team>()) {
        if (f.Get<Team>()->ID == allyTeamId || !f.Get<Troop>()->IsVisible || !TroopIsAlive(frame, f.Entity)) continue;
        result.emplace_back(f.Entity, *f.Get<Troop>());
    }
    return result;
}

bool TroopHelper::HasOpponentTroopInRadius(Frame& frame, EntityHandle selfEntity, const Team& selfTeam, FixedVector3 position,
                                           FixedPoint radius, bool ignoreInvisible) {
    for (auto& f : frame.Filter<Troop, Team>()) {
        // Hostility is left to Team::CanAttack instead of a plain id comparison, and selfEntity is
        // skipped so that a troop never finds itself.
        if (f.Entity == selfEntity || !selfTeam.CanAttack(*f.Get<Team>())) continue;
        // With ignoreInvisible set, it is the visibility test that is dropped: hidden troops then
        // count as well. The overload below reads the flag the same way.
        if (!ignoreInvisible && !f.Get<Troop>()->IsVisible) continue;
        if (!TroopIsAlive(frame, f.Entity)) continue;
        if (FixedVector3::GroundDistanceAtMost(f.Get<Troop>()->Position, position, radius)) return true;
    }
    return false;
}

bool TroopHelper::HasOpponentTroopInRadius(Frame& frame, int32_t allyTeamId, FixedVector3 position, FixedPoint radius,
                                           bool ignoreInvisible) {
    for (auto& f : frame.Filter<Troop, Team>()) {
        const Team* team = f.Get<Team>();
        // A berserk troop counts even when it has the caller's team id. No entity is excluded
        // here, so a berserk troop standing at position is found too.
        if (team->ID == allyTeamId && !team->IsBerserk) continue;
        if (!ignoreInvisible && !f.Get<Troop>()->IsVisible) continue;
        if (!TroopIsAlive(frame, f.Entity)) continue;
        if (FixedVector3::GroundDistanceAtMost(f.Get<Troop>()->Position, position, radius)) return true;
    }
    return false;
}

// Life and visibility aren't tested here, unlike in the radius checks above, and the position
// comes from EntityTransform, so a troop without one is never found.
bool TroopHelper::TryGetNearOpponentTroopInRadius(Frame& frame, int32_t allyTeamId, FixedVector3 position, FixedPoint radius,
                                                  bool ignoreBuildings, EntityHandle& entityRef) {
    entityRef = EntityHandle{};
    FixedPoint best = radius;
    bool found = false;
    for (auto& f : frame.Filter<Troop, Team, EntityTransform>()) {
        if (f.Get<Team>()->ID == allyTeamId) continue;
        if (ignoreBuildings && (frame.Has<Portal>(f.Entity) || frame.Has<Tower>(f.Entity))) continue;
        const FixedVector3 other = f.Get<EntityTransform>()->Position;
        // best starts at the radius and shrinks with each hit. With radius 10 and troops at 8, 8
        // and 6, the first sets best to 8, the second isn't strictly closer, and the third wins
        // with 6.
        if (FixedVector3::GroundDistanceLess(other, position, best)) {
            best = FixedVector3::GroundDistance(other, position);
            entityRef = f.Entity;
            found = true;
        }
    }
    return found;
}

namespace {
// A troop as the nearest-opponent search reads it.
struct TroopPlace {
    int32_t team = 0;
    FixedVector3 position;
};

std::vector<TroopPlace> TroopPlaces(Frame& frame) {
    std::vector<TroopPlace> places;
    for (auto& f : frame.Filter<Troop, Team>()) places.push_back({f.Get<Team>()->ID, f.Get<Troop>()->Position});
    return places;
}

// The nearest troop of another team among the places (the first on ties), else the opposing team's
// first static spawn point.
bool NearestOpponentOrSpawnPoint(Frame& frame, const std::vector<TroopPlace>& places, int32_t allyTeamId, FixedVector3 position,
                                 FixedVector3& point) {
    point = FixedVector3{};
    bool found = false;
    FixedPoint best;
    for (const TroopPlace& t : places) {
        if (t.team == allyTeamId) continue;
        // best has no meaning until the first hit, so found must be tested before it; this is also
        // what leaves the search without a distance limit.
        if (!found || FixedVector3::GroundDistanceLess(t.position, position, best)) {
            best = FixedVector3::GroundDistance(t.position, position);
            point = t.position;
            found = true;
        }
    }
    if (found) return true;
    const MapSettings* map = FindMapSettings(frame);
    if (map == nullptr) return false;
    // The fallback assumes two sides: team 0 gets the spawn points of team 1, any other id those
    // of team 0.
    const MapSettings::TeamData opponent = map->GetTeamData(allyTeamId == 0 ? 1 : 0);
    if (opponent.StaticSpawnPoints.empty()) return false;
    point = opponent.StaticSpawnPoints.front()._position;
    return true;
}
}  // namespace

bool TroopHelper::GetNearOpponentTroopOrSpawnPoint(Frame& frame, int32_t allyTeamId, FixedVector3 position, FixedVector3& point) {
    return NearestOpponentOrSpawnPoint(frame, TroopPlaces(frame), allyTeamId, position, point);
}

namespace {
// Answers of GetNearOpponentTroopOrSpawnPoint while a shared search is open, for one structure version.
struct SharedNearOpponent : SimKit::FrameScratch {
    struct Answer {
        int32_t team = 0;
        FixedVector3 position;
        FixedVector3 point;
        bool found = false;
    };
    bool open = false;
    std::pair<uint64_t, uint64_t> version;
    std::vector<Answer> answers;
    // Every troop's team and position in filter order, read once for the version: the squads' searches
    // walk this instead of the frame's pools.
    bool placesKnown = false;
    std::vector<TroopPlace> places;
};
// The search reads troops and teams only: other components coming and going keep its answers.
std::pair<uint64_t, uint64_t> SharedVersion(const Frame& frame) {
    return {frame.StructureVersionOf<Troop>(), frame.StructureVersionOf<Team>()};
}
}  // namespace

// Starts with nothing cached, even if a search was already open. There is no nesting count: the
// first close ends sharing for everyone.
void TroopHelper::OpenSharedNearOpponentSearch(Frame& frame) {
    auto& shared = frame.Scratch<SharedNearOpponent>();
    shared.open = true;
    shared.version = SharedVersion(frame);
    shared.answers.clear();
    shared.placesKnown = false;
}

// Answers must not outlast the positions they were computed from. The version follows components
// coming and going, not a troop that merely moves, so closing is what discards them.
void TroopHelper::CloseSharedNearOpponentSearch(Frame& frame) {
    auto& shared = frame.Scratch<SharedNearOpponent>();
    shared.open = false;
    shared.answers.clear();
    shared.placesKnown = false;
}

bool TroopHelper::SharedNearOpponentTroopOrSpawnPoint(Frame& frame, int32_t allyTeamId, FixedVector3 position, FixedVector3& point) {
    auto& shared = frame.Scratch<SharedNearOpponent>();
    if (!shared.open) return GetNearOpponentTroopOrSpawnPoint(frame, allyTeamId, position, point);
    // This must run before the lookup: once a Troop or Team has come or gone, both the answers and
    // the places list may be out of date, so they are dropped together.
    if (shared.version != SharedVersion(frame)) {
        shared.version = SharedVersion(frame);
        shared.answers.clear();
        shared.placesKnown = false;
    }
    // Units of a squad come one after another: the latest answer is the likeliest.
    for (auto it = shared.answers.rbegin(); it != shared.answers.rend(); ++it) {
        if (it->team == allyTeamId && it->position == position) {
            point = it->point;
            return it->found;
        }
    }
    // The places are read on the first miss only. If squads ask from five different positions, the
    // frame's pools are walked once and the list five times.
    if (!shared.placesKnown) {
        shared.places = TroopPlaces(frame);
        shared.placesKnown = true;
    }
    const bool found = NearestOpponentOrSpawnPoint(frame, shared.places, allyTeamId, position, point);
    shared.answers.push_back({allyTeamId, position, point, found});
    return found;
}

// The first entity with a Team becomes the reference, and both id and berserk state must match it.
// Entities without a Team are skipped, so an empty list, or one with no teams at all, gives true.
bool TroopHelper::IsAllTroopsOfTheSameTeam(Frame& frame, const std::vector<EntityHandle>& entities) {
    bool first = true;
    Team reference;
    for (const EntityHandle entity : entities) {
        const Team* team = frame.TryGetPointer<Team>(entity);
        if (team == nullptr) continue;
        if (first) {
            reference = *team;
            first = false;
        } else if (team->ID != reference.ID || team->IsBerserk != reference.IsBerserk) {
            return false;
        }
    }
    return true;
}

std::vector<EntityHandle> TroopHelper::GetOpponentTroopsInZones(Frame& frame, const std::vector<BuildingZone>& zones,
                                                                int32_t allyTeamId, bool onlyVisible,
                                                                FixedPoint maxDistanceFromZone) {
    std::vector<EntityHandle> result;
    if (zones.empty()) return result;
    for (auto& f : frame.Filter<Troop, Team>()) {
        const Troop* troop = f.Get<Troop>();
        if (f.Get<Team>()->ID == allyTeamId || (onlyVisible && !troop->IsVisible) || !TroopIsAlive(frame, f.Entity)) continue;
        for (const BuildingZone& zone : zones) {
            if (zone.IsInside(troop->Position, maxDistanceFromZone)) {
                result.push_back(f.Entity);
                // One matching zone is enough; without the break, a troop inside two overlapping
                // zones would be listed twice.
                break;
            }
        }
    }
    return result;
}

bool TroopHelper::TryGetSquadEntity(Frame& frame, int32_t allyTeamId, std::string_view code, int32_t indexOrder,
                                    EntityHandle& entityRef) {
    entityRef = EntityHandle{};
    int32_t index = 0;
    for (auto& f : frame.Filter<Troop, Team>()) {
        if (f.Get<Team>()->ID != allyTeamId || !TroopIsAlive(frame, f.Entity)) continue;
        const CardSettings* card = frame.FindAsset<CardSettings>(f.Get<Troop>()->Settings.Id);
        if (card == nullptr || card->Code != code) continue;
        // Stored before the index test so that the last match remains when there are too few. With
        // three matches, indexOrder 1 returns the second, while indexOrder 5 runs through and
        // returns the third, still with true.
        entityRef = f.Entity;
        if (index == indexOrder) return true;
        ++index;
    }
    return !entityRef.IsNone();
}

}  // namespace Halvrek::Systems
