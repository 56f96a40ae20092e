/*
 * Chooses where a new squad appears, with one controller for each way of choosing. Two of them
 * pick a SpawnHolder, from the player's army or from one of the player's living buildings, and let
 * the base class hand out its points in turn. The third works with the building zones of the
 * player's portal and computes a position inside one. Random choices draw from the frame's
 * RngSession, so the number and order of draws are part of the simulation. When nothing suitable
 * exists, a default point is returned.
 */
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/AtPointBuildingZoneSquadSpawnController.h"
#include "sim/rules/armies/BaseSquadSpawnController.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::FixedVector3;

// Hands out the holder's points in rotation: with three points the calls use 0, 1, 2 and then 0
// again. The holder is taken by reference because the next index is stored in it between calls.
PointWithRotation BaseSquadSpawnController::GetPoint(SimKit::Frame& frame, SpawnHolder& holder) {
    SimKit::FrameList<PointWithRotation> points = frame.ResolveList(holder.Points());
    if (points.Count() == 0) {
        // A map error (every holder needs a point): the squad comes at the origin instead of failing.
        holder.IdNextSpawnPoint = 0;
        return {};
    }
    // The stored index is checked before use too, since it may not fit the current list.
    if (holder.IdNextSpawnPoint < 0 || holder.IdNextSpawnPoint >= points.Count()) holder.IdNextSpawnPoint = 0;
    const PointWithRotation point = points.Get(holder.IdNextSpawnPoint);
    holder.IdNextSpawnPoint += 1;
    if (holder.IdNextSpawnPoint >= points.Count()) holder.IdNextSpawnPoint = 0;
    return point;
}

// The target position plays no part: the squad comes from the holder on the player's army entity.
PointWithRotation SinglePointSquadSpawnController::GetPoint(SimKit::Frame& frame, int32_t playerIndex, bool /*hasTargetPosition*/,
                                                            FixedVector3 /*targetPosition*/) const {
    SimKit::EntityHandle entity;
    Army army;
    if (!ArmyHelper::TryGetArmy(frame, playerIndex, entity, army)) return {};
    SpawnHolder* holder = frame.TryGetPointer<SpawnHolder>(entity);
    if (holder == nullptr) return {};
    return BaseSquadSpawnController::GetPoint(frame, *holder);
}

PointWithRotation NearBuildingSquadSpawnController::GetPoint(SimKit::Frame& frame, int32_t playerIndex, bool hasTargetPosition,
                                                             FixedVector3 targetPosition) const {
    if (hasTargetPosition) {
        SimKit::EntityHandle nearest;
        FixedPoint best;
        // A separate flag marks the first hit, because the initial value of best is no real
        // distance.
        bool found = false;
        for (auto& f : frame.Filter<Team, SimKit::EntityTransform, Body, SpawnHolder>()) {
            // Buildings of other players and those with no health left cannot spawn.
            if (f.Get<Team>()->ID != playerIndex || f.Get<Body>()->CurrentHealth <= FixedPoint::Zero) continue;
            const FixedPoint d = FixedVector3::Distance(f.Get<SimKit::EntityTransform>()->Position, targetPosition);
            // The strict comparison keeps the building met first when two are equally far.
            if (!found || d < best) {
                nearest = f.Entity;
                best = d;
                found = true;
            }
        }
        if (!found) return {};
        return BaseSquadSpawnController::GetPoint(frame, *frame.GetPointer<SpawnHolder>(nearest));
    }
    std::vector<SimKit::EntityHandle> buildings;
    for (auto& f : frame.Filter<Team, Body, SpawnHolder>()) {
        if (f.Get<Team>()->ID == playerIndex && f.Get<Body>()->CurrentHealth > FixedPoint::Zero) buildings.push_back(f.Entity);
    }
    if (buildings.empty()) return {};
    // The list is known to be filled here, so the range is valid. The result is used directly as
    // an index, which relies on the upper bound being exclusive.
    const int32_t index = Globals(frame).RngSession.Next(0, static_cast<int32_t>(buildings.size()));
    return BaseSquadSpawnController::GetPoint(frame, *frame.GetPointer<SpawnHolder>(buildings[static_cast<size_t>(index)]));
}

std::vector<BuildingZone> AtPointBuildingZoneSquadSpawnController::GetZones(SimKit::Frame& frame, int32_t playerIndex) {
    std::vector<BuildingZone> zones;
    for (auto& f : frame.Filter<Team, Portal>()) {
        if (f.Get<Team>()->ID != playerIndex) continue;
        if (const SpawnHolder* holder = frame.TryGetPointer<SpawnHolder>(f.Entity)) {
            for (const BuildingZone& zone : frame.ResolveList(holder->Zones())) zones.push_back(zone);
        }
        break;  // the player's portal is the first one found
    }
    return zones;
}

// The list must not be empty, because the first zone is the starting candidate. Distance is
// measured to the target clamped into the zone, not to a centre: with distances 7 and 2 the second
// zone wins, and on a tie the earlier one stays.
BuildingZone AtPointBuildingZoneSquadSpawnController::GetNearZoneByAbsolutDistance(SimKit::Frame& /*frame*/,
                                                                                   const std::vector<BuildingZone>& zones,
                                                                                   FixedVector3 targetPosition) {
    BuildingZone best = zones.front();
    FixedPoint bestDistance = FixedVector3::Distance(targetPosition, best.Clamp(targetPosition));
    for (size_t i = 1; i < zones.size(); ++i) {
        const FixedPoint d = FixedVector3::Distance(targetPosition, zones[i].Clamp(targetPosition));
        if (d < bestDistance) {
            best = zones[i];
            bestDistance = d;
        }
    }
    return best;
}

PointWithRotation AtPointBuildingZoneSquadSpawnController::GetPoint(SimKit::Frame& frame, int32_t playerIndex, bool hasTargetPosition,
                                                                    FixedVector3 targetPosition) const {
    const std::vector<BuildingZone> zones = GetZones(frame, playerIndex);
    if (zones.empty()) return {};
    PointWithRotation point;
    if (hasTargetPosition) {
        const BuildingZone zone = zones.size() == 1 ? zones.front() : GetNearZoneByAbsolutDistance(frame, zones, targetPosition);
        point.Position = zone.Clamp(targetPosition);
    } else {
        // Three draws in a fixed order: zone, x, z. Reordering them would change the positions
        // that the same random state produces.
        SimKit::FrameRandom& rng = Globals(frame).RngSession;
        const BuildingZone& zone = zones[static_cast<size_t>(rng.Next(0, static_cast<int32_t>(zones.size())))];
        const FixedPoint x = rng.Next(zone.XBorder.X, zone.XBorder.Y);
        const FixedPoint z = rng.Next(zone.ZBorder.X, zone.ZBorder.Y);
        point.Position = FixedVector3(x, FixedPoint::Zero, z);
    }
    // Only the zone controller sets a direction itself, from the player's team data. Without map
    // settings the rotation keeps its default.
    if (const MapSettings* map = FindMapSettings(frame)) point.Rotation = map->GetTeamData(playerIndex).SpawnDirection;
    return point;
}

}  // namespace Halvrek::Systems
