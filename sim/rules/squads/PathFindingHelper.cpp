/*
 * Picks the navigation mesh and agent configuration for squads and units by radius, and works out
 * squad radii, slot positions and avoidance priorities. The two SetNavMeshSettings methods call
 * Choose, which searches the map's NavMeshesPerRadius through FindNavMesh, and write the result to
 * the entity's motor and path agent. The search relies on records ordered from the smallest mesh
 * radius to the largest. Troop's Radius must be set before either setter runs, because both read
 * it.
 */
#include "sim/rules/squads/PathFindingHelper.h"

#include <optional>

#include "platform/simkit/nav/SimNavMesh.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitMotor.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::FixedVector3;

namespace {

// An empty result means the mesh did not resolve, which keeps it apart from a real radius of zero.
std::optional<FixedPoint> MinRadiusOf(SimKit::Frame& frame, SimKit::SimNavMeshRef ref) {
    const SimKit::SimNavMesh* mesh = frame.FindAsset<SimKit::SimNavMesh>(ref.Id);
    if (mesh == nullptr) return std::nullopt;
    return mesh->MinAgentRadius();
}

SimKit::SimNavAgentConfigRef ConfigOf(const MapSettings::NavMeshData& data, PathFindingHelper::PathFindingType type) {
    return type == PathFindingHelper::PathFindingType::Squad ? data.NavMeshAgentConfigForSquad : data.NavMeshAgentConfigForUnit;
}

// Mesh and agent configuration for an entity of that type: the largest mesh when the squad is wider
// than it, else the one that fits searchRadius.
void Choose(SimKit::Frame& frame, const MapSettings& map, PathFindingHelper::PathFindingType type, FixedPoint squadRadius,
            FixedPoint searchRadius, SimKit::SimNavMeshRef& mesh, SimKit::SimNavAgentConfigRef& config) {
    // back() needs a non-empty list, which both setters check before calling.
    const MapSettings::NavMeshData& last = map.NavMeshesPerRadius.back();
    config = ConfigOf(last, type);
    const std::optional<FixedPoint> largest = MinRadiusOf(frame, last.NavMesh);
    // For a unit this compares its squad's radius, not its own: with a largest mesh of 4, a squad
    // of radius 5 puts even units of radius 0.5 on that mesh, with the unit configuration.
    if (largest && squadRadius > *largest) {
        mesh = last.NavMesh;
        return;
    }
    int32_t id = 0;
    // id returns the index of the chosen record, so mesh and configuration come from the same one.
    mesh = PathFindingHelper::FindNavMesh(frame, searchRadius, type, id);
    config = PathFindingHelper::GetNavMeshAgentConfigById(frame, map, type, id);
}

}  // namespace

FixedVector3 PathFindingHelper::CalculateUnitPosition(FixedVector3 position, SimKit::FixedQuaternion rotation,
                                                      SimKit::FixedVector2 formation) {
    // The formation's second coordinate becomes Z, since the formation lies flat and Y is height.
    return position + rotation * FixedVector3(formation.X, FixedPoint::Zero, formation.Y);
}

// Measures the formation slots of living units, not where the units stand, so stragglers do not
// widen the squad but deaths can narrow it. Gives zero if Troop or Squad is missing.
FixedPoint PathFindingHelper::CalculateSquadRadius(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) {
    const Troop* troop = frame.TryGetPointer<Troop>(squadEntity);
    const Squad* squad = frame.TryGetPointer<Squad>(squadEntity);
    if (troop == nullptr || squad == nullptr) return FixedPoint::Zero;
    SimKit::EntityTransform transform;
    if (const auto* t = frame.TryGetPointer<SimKit::EntityTransform>(squadEntity)) transform = *t;
    SimKit::FrameList<SimKit::FixedVector2> formations = frame.ResolveList(squad->Formations());
    FixedPoint m;
    for (const SimKit::EntityHandle unit : frame.ResolveList(squad->Units())) {
        const Body* body = frame.TryGetPointer<Body>(unit);
        const UnitMotor* motor = frame.TryGetPointer<UnitMotor>(unit);
        if (body == nullptr || motor == nullptr || !body->IsAlive()) continue;
        const FixedVector3 slot = CalculateUnitPosition(transform, formations.Get(motor->FormationIndex));
        const FixedPoint d = FixedVector3::Distance(slot, transform.Position) + squad->UnitRadius;
        if (d > m) m = d;
    }
    // With the farthest slot 3 away and UnitRadius 0.5, m is 3.5 and radius 4; a card whose
    // UnitNavAgentRadius is 5 raises it to 5.
    FixedPoint radius = m + squad->UnitRadius;
    if (const auto* card = frame.FindAsset<SquadCardSettings>(troop->Settings.Id)) {
        if (card->UnitNavAgentRadius > radius) radius = card->UnitNavAgentRadius;
    }
    return radius;
}

SimKit::SimNavAgentConfigRef PathFindingHelper::GetNavMeshAgentConfigById(SimKit::Frame& /*frame*/, const MapSettings& map,
                                                                          PathFindingType type, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(map.NavMeshesPerRadius.size())) return {};
    return ConfigOf(map.NavMeshesPerRadius[static_cast<size_t>(index)], type);
}

SimKit::SimNavMeshRef PathFindingHelper::FindNavMesh(SimKit::Frame& frame, FixedPoint radius, PathFindingType /*type*/,
                                                     int32_t& id) {
    // Set before the early return, so a map without records gives id 0 beside an empty reference.
    id = 0;
    const MapSettings* map = FindMapSettings(frame);
    if (map == nullptr || map->NavMeshesPerRadius.empty()) return {};
    const auto& records = map->NavMeshesPerRadius;
    const int32_t n = static_cast<int32_t>(records.size());
    id = n - 1;
    std::optional<FixedPoint> remembered = MinRadiusOf(frame, records.back().NavMesh);
    // Walks down to the first mesh no larger than radius, then takes it or its larger neighbour,
    // whichever is nearer; a tie goes to the larger. With mesh radii 1, 2 and 4, a radius of 2.5
    // lies under the midpoint 3 and gives id 1, 3.5 gives id 2, and 0.5 is below them all and
    // gives id 0.
    for (int32_t i = n - 2; i >= 0; --i) {
        const std::optional<FixedPoint> min = MinRadiusOf(frame, records[static_cast<size_t>(i)].NavMesh);
        if (!min) continue;
        if (*min <= radius) {
            const FixedPoint upper = remembered ? *remembered : *min;
            const FixedPoint mid = FixedPoint::FromRaw((min->RawValue + upper.RawValue) / 2);
            id = radius >= mid ? i + 1 : i;
            break;
        }
        remembered = min;
        id = i;
    }
    return records[static_cast<size_t>(id)].NavMesh;
}

uint8_t PathFindingHelper::AvoidancePriority(FixedPoint speed) {
    const FixedPoint f = speed / FixedPoint::FromInt(30);
    // Clamping to the range zero to one keeps the result within 0 to 99: speed 15 gives 49, 30 or
    // more gives 99, a negative speed gives 0.
    const int64_t r = f.RawValue < 0 ? 0 : (f.RawValue > FixedPoint::OneRaw ? FixedPoint::OneRaw : f.RawValue);
    // The product comes first because dividing r by OneRaw first would drop any fraction below one
    // to zero.
    return static_cast<uint8_t>(99 * r / FixedPoint::OneRaw);
}

void PathFindingHelper::SetNavMeshSettingsToSquad(SimKit::Frame& frame, SimKit::EntityHandle squad) {
    const Troop* troop = frame.TryGetPointer<Troop>(squad);
    const MapSettings* map = FindMapSettings(frame);
    if (troop == nullptr || map == nullptr || map->NavMeshesPerRadius.empty()) return;
    SimKit::SimNavMeshRef mesh;
    SimKit::SimNavAgentConfigRef config;
    Choose(frame, *map, PathFindingType::Squad, troop->Radius, troop->Radius, mesh, config);
    // Motor and agent are written independently, so a squad with just one of them still gets that
    // part.
    if (SquadMotor* motor = frame.TryGetPointer<SquadMotor>(squad)) motor->NavMesh = mesh;
    if (SimKit::SimPathAgent* agent = frame.TryGetPointer<SimKit::SimPathAgent>(squad)) agent->Configure(frame, squad, config);
}

void PathFindingHelper::SetNavMeshSettingsToUnit(SimKit::Frame& frame, SimKit::EntityHandle unitEntity) {
    const Unit* unit = frame.TryGetPointer<Unit>(unitEntity);
    if (unit == nullptr) return;
    const Squad* squad = frame.TryGetPointer<Squad>(unit->SquadOwner);
    const Troop* troop = frame.TryGetPointer<Troop>(unit->SquadOwner);
    const MapSettings* map = FindMapSettings(frame);
    if (squad == nullptr || troop == nullptr || map == nullptr || map->NavMeshesPerRadius.empty()) return;
    SimKit::SimNavMeshRef mesh;
    SimKit::SimNavAgentConfigRef config;
    // The search uses UnitRadius, so a unit can get a smaller mesh than its squad.
    Choose(frame, *map, PathFindingType::Unit, troop->Radius, squad->UnitRadius, mesh, config);
    if (UnitMotor* motor = frame.TryGetPointer<UnitMotor>(unitEntity)) motor->NavMesh = mesh;
    if (SimKit::SimPathAgent* agent = frame.TryGetPointer<SimKit::SimPathAgent>(unitEntity)) {
        agent->Configure(frame, unitEntity, config);
    }
}

}  // namespace Halvrek::Systems
