#include "client/battlefield/scene/BattlefieldStage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "client/battlefield/views/FrameValues.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Physics.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/SettingsAccess.h"

namespace Halvrek::Client::Battle {

Mathf::Color GroundStyle::RegionColor(int32_t region) const {
    if (regions.empty()) return border;
    return regions[static_cast<size_t>(region < 0 ? 0 : region) % regions.size()];
}

bool MapGroundOf(const SimKit::Frame& frame, GroundBounds& bounds, const SimKit::SimNavMesh*& mesh) {
    const Systems::MapSettings* map = Systems::FindMapSettings(frame);
    mesh = nullptr;
    if (map == nullptr) return false;
    bounds = {ToFloat(map->_xSize.X), ToFloat(map->_xSize.Y), ToFloat(map->_zSize.X), ToFloat(map->_zSize.Y)};
    if (!map->NavMeshesPerRadius.empty()) mesh = frame.FindAsset<SimKit::SimNavMesh>(map->NavMeshesPerRadius.front().NavMesh.Id);
    return true;
}

float TeamSpawnYaw(const SimKit::Frame& frame, int32_t idTeam) {
    const Systems::MapSettings* map = Systems::FindMapSettings(frame);
    return map == nullptr ? 0.0f : ToFloat(map->GetTeamData(idTeam).SpawnDirection.Y);
}

namespace {

Engine::LineRenderer& Outline(Engine::GameObject& parent, std::string name, std::vector<Mathf::Vector3> points, Mathf::Color color) {
    Engine::GameObject& object = parent.world().CreateGameObject(std::move(name));
    object.transform().SetParent(&parent.transform());
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.useWorldSpace = true;
    if (!points.empty()) points.push_back(points.front());
    line.SetPositions(std::move(points));
    line.colorGradient.colorKeys = {{color, 0}, {color, 1}};
    return line;
}

}  // namespace

Engine::GameObject& BuildNavMeshGround(Engine::World& world, const SimKit::SimNavMesh* mesh, const GroundBounds& bounds,
                                       const GroundStyle& style) {
    Engine::GameObject& ground = world.CreateGameObject("Ground");
    // Touches and aimed cards find the field by a ray on the ground layer: the map's bounds as a box
    // whose top is the zero plane.
    ground.layer = Engine::Physics::NameToLayer("Ground");
    auto& box = ground.AddComponent<Engine::BoxCollider>();
    box.center = {(bounds.xMin + bounds.xMax) / 2, -0.5f, (bounds.zMin + bounds.zMax) / 2};
    box.size = {bounds.xMax - bounds.xMin, 1, bounds.zMax - bounds.zMin};
    if (mesh != nullptr) {
        const auto& data = mesh->Data();
        for (size_t p = 0; p < data.Polygons.size(); ++p) {
            std::vector<Mathf::Vector3> points;
            for (const int32_t v : data.Polygons[p].Vertices) points.push_back(ToVector(data.Vertices[static_cast<size_t>(v)]));
            Outline(ground, "Polygon" + std::to_string(p), std::move(points), style.RegionColor(data.Polygons[p].Region));
        }
    }
    Outline(ground, "Bounds",
            {{bounds.xMin, 0, bounds.zMin}, {bounds.xMax, 0, bounds.zMin}, {bounds.xMax, 0, bounds.zMax}, {bounds.xMin, 0, bounds.zMax}},
            style.border);
    return ground;
}

void PlaceOverviewCamera(Engine::Camera& camera, const GroundBounds& bounds, float pitchDegrees, float yawDegrees, float coveredShare) {
    Engine::Transform& t = camera.transform();
    t.SetLocalEulerAngles({pitchDegrees, yawDegrees, 0});
    const Mathf::Vector3 forward = t.rotation() * Mathf::Vector3{0, 0, 1};
    Mathf::Vector3 ahead{forward.x, 0, forward.z};  // the view's heading on the ground
    if (const float n = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z); n > 0) ahead = ahead * (1 / n);
    const Mathf::Vector3 centre{(bounds.xMin + bounds.xMax) / 2, 0, (bounds.zMin + bounds.zMax) / 2};
    const float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
    const Mathf::Vector3 corners[] = {{bounds.xMin, 0, bounds.zMin}, {bounds.xMax, 0, bounds.zMin},
                                      {bounds.xMin, 0, bounds.zMax}, {bounds.xMax, 0, bounds.zMax}};
    const auto fits = [&](Mathf::Vector3 position, float covered) {
        t.SetPosition(position);
        for (const Mathf::Vector3& c : corners) {
            const Mathf::Vector3 s = camera.WorldToScreenPoint(c);
            if (!(s.z > camera.nearClipPlane && s.x >= 0 && s.x <= w && s.y >= h * covered && s.y <= h)) return false;
        }
        return true;
    };
    // Back off in steps of a twentieth of the map's length until every corner is on the screen.
    const float length = bounds.zMax - bounds.zMin;
    const float step = std::max(1.0f, length / 20);
    const auto nearest = [&](Mathf::Vector3 aim, float covered) -> std::optional<float> {
        for (float distance = step; distance < 100 * step; distance += step)
            if (fits(aim - forward * distance, covered)) return distance;
        return std::nullopt;
    };
    const float whole = nearest(centre, 0).value_or(100 * step);
    // Above a covered bottom: aimed nearer the viewer, which lifts the map, by the least shift that keeps
    // the map as large as the whole screen would show it; else the shift that shows it largest.
    Mathf::Vector3 best = centre - forward * whole;
    std::optional<float> bestDistance;
    for (float shift = 0; coveredShare > 0 && shift <= length / 2; shift += step) {
        const Mathf::Vector3 aim = centre - ahead * shift;
        const std::optional<float> distance = nearest(aim, coveredShare);
        if (!distance || (bestDistance && *distance >= *bestDistance)) continue;
        best = aim - forward * *distance;
        bestDistance = distance;
        if (*distance <= whole) break;
    }
    t.SetPosition(best);
}

float HandStripShare(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return 0.25f * std::min(1.0f, aspect / (16.0f / 9.0f));
}

Engine::Camera* BattlefieldStage::OwnCamera() const {
    Engine::GameObject* o = camera_.Get();
    return o == nullptr ? nullptr : o->GetComponent<Engine::Camera>();
}

void BattlefieldStage::Tick() {
    if (!ground_) {
        SimKit::SimulationSession* session = session_.RunningSession();
        if (session == nullptr) return;
        const SimKit::SimNavMesh* mesh = nullptr;
        if (!MapGroundOf(session->VerifiedFrame(), bounds_, mesh)) return;
        ground_ = Engine::Ref<Engine::GameObject>(&BuildNavMeshGround(world_, mesh, bounds_));
        // A player's index is its team's.
        const int32_t localTeam = session->LocalPlayers().empty() ? 0 : session->LocalPlayers().front();
        yaw_ = TeamSpawnYaw(session->VerifiedFrame(), localTeam);
        if (world_.MainCamera() == nullptr) {
            Engine::GameObject& camera = world_.CreateGameObject("Main Camera");
            camera.tag = "MainCamera";
            camera.AddComponent<Engine::Camera>().fieldOfView = 50;
            camera_ = Engine::Ref<Engine::GameObject>(&camera);
        }
    }
    if (Engine::Camera* camera = OwnCamera(); camera && (camera->pixelWidth() != placedWidth_ || camera->pixelHeight() != placedHeight_)) {
        placedWidth_ = camera->pixelWidth();
        placedHeight_ = camera->pixelHeight();
        PlaceOverviewCamera(*camera, bounds_, 55, yaw_, HandStripShare(placedWidth_, placedHeight_));
    }
}

}  // namespace Halvrek::Client::Battle
