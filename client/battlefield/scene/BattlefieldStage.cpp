/*
 * Turns the running battle's map settings into ground objects and a camera view.
 * BattlefieldStage::Tick waits for a session with a map, then builds once: bounds and mesh are
 * read from the verified frame, the flat polygons and outlines are laid, and the local team's
 * heading is kept. The camera is placed from those stored bounds and that heading, and again when
 * its pixel size changes. The free functions hold no state of their own, so they can be called
 * with any bounds and style.
 */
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

// An empty list falls back to the border colour, which also keeps the modulo from dividing by
// zero. Negative regions take the first colour and high ones wrap round: with three colours,
// region 4 gets index 1.
Mathf::Color GroundStyle::RegionColor(int32_t region) const {
    if (regions.empty()) return border;
    return regions[static_cast<size_t>(region < 0 ? 0 : region) % regions.size()];
}

// On false the bounds keep the caller's values and the mesh is null. True promises only the
// bounds: a map with no mesh listed still gives a null mesh, so callers must accept one.
bool MapGroundOf(const SimKit::Frame& frame, GroundBounds& bounds, const SimKit::SimNavMesh*& mesh) {
    const Systems::MapSettings* map = Systems::FindMapSettings(frame);
    mesh = nullptr;
    if (map == nullptr) return false;
    // Each size is a range and not an extent: its X is the low edge and its Y the high edge along
    // that axis.
    bounds = {ToFloat(map->_xSize.X), ToFloat(map->_xSize.Y), ToFloat(map->_zSize.X), ToFloat(map->_zSize.Y)};
    if (!map->NavMeshesPerRadius.empty()) mesh = frame.FindAsset<SimKit::SimNavMesh>(map->NavMeshesPerRadius.front().NavMesh.Id);
    return true;
}

float TeamSpawnYaw(const SimKit::Frame& frame, int32_t idTeam) {
    const Systems::MapSettings* map = Systems::FindMapSettings(frame);
    return map == nullptr ? 0.0f : ToFloat(map->GetTeamData(idTeam).SpawnDirection.Y);
}

namespace {

// The points are world positions, so the parent only groups the line and does not shift it.
Engine::LineRenderer& Outline(Engine::GameObject& parent, std::string name, std::vector<Mathf::Vector3> points, Mathf::Color color) {
    Engine::GameObject& object = parent.world().CreateGameObject(std::move(name));
    object.transform().SetParent(&parent.transform());
    auto& line = object.AddComponent<Engine::LineRenderer>();
    line.useWorldSpace = true;
    // Repeating the first point closes the loop: four corners become five positions. The empty
    // check is needed because front() on an empty vector is undefined.
    if (!points.empty()) points.push_back(points.front());
    line.SetPositions(std::move(points));
    line.colorGradient.colorKeys = {{color, 0}, {color, 1}};
    return line;
}

// The order decides what covers what on the nearly flat ground: surround -1, field 0, mesh
// polygons 1, base zones 2, lanes 3.
Engine::PolygonRenderer& Area(Engine::GameObject& parent, std::string name, std::vector<Mathf::Vector3> points, Mathf::Color color,
                              int order) {
    Engine::GameObject& object = parent.world().CreateGameObject(std::move(name));
    object.transform().SetParent(&parent.transform());
    auto& area = object.AddComponent<Engine::PolygonRenderer>();
    area.points = std::move(points);
    area.color = color;
    area.sortingOrder = order;
    return area;
}

// The corners run round the rectangle, so neighbours in the list share an edge; swapping two of
// them would make the shape cross itself.
std::vector<Mathf::Vector3> Box(float x0, float x1, float z0, float z1, float y = 0) {
    return {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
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
    // The land around the map, so that the screen beside a narrow map is ground rather than black: a strip on
    // each side, each its own polygon, so that the one behind the camera is left out alone.
    const float w = bounds.xMax - bounds.xMin, l = bounds.zMax - bounds.zMin;
    // The side strips are two map widths wide, and the far and near ones span them too, which
    // fills the corners. With x from -20 to 20 the width is 40, so the left strip runs from -100
    // to -20.
    Area(ground, "SurroundLeft", Box(bounds.xMin - 2 * w, bounds.xMin, bounds.zMin, bounds.zMax), style.surround, -1);
    Area(ground, "SurroundRight", Box(bounds.xMax, bounds.xMax + 2 * w, bounds.zMin, bounds.zMax), style.surround, -1);
    Area(ground, "SurroundFar", Box(bounds.xMin - 2 * w, bounds.xMax + 2 * w, bounds.zMax, bounds.zMax + l), style.surround, -1);
    Area(ground, "SurroundNear", Box(bounds.xMin - 2 * w, bounds.xMax + 2 * w, bounds.zMin - l, bounds.zMin), style.surround, -1);
    Area(ground, "Field", Box(bounds.xMin, bounds.xMax, bounds.zMin, bounds.zMax), style.field, 0);
    if (mesh != nullptr) {
        const auto& data = mesh->Data();
        for (size_t p = 0; p < data.Polygons.size(); ++p) {
            std::vector<Mathf::Vector3> points;
            for (const int32_t v : data.Polygons[p].Vertices) points.push_back(ToVector(data.Vertices[static_cast<size_t>(v)]));
            // The fill takes a copy of the points because the outline below needs them as well;
            // only that last use may move them.
            Area(ground, "Area" + std::to_string(p), points, style.RegionColor(data.Polygons[p].Region), 1);
            Outline(ground, "Polygon" + std::to_string(p), std::move(points), style.outline);
        }
    }
    Outline(ground, "Bounds",
            {{bounds.xMin, 0, bounds.zMin}, {bounds.xMax, 0, bounds.zMin}, {bounds.xMax, 0, bounds.zMax}, {bounds.xMin, 0, bounds.zMax}},
            style.border);
    return ground;
}

// Base zones are drawn as they are read, but lanes are gathered from both teams first, since
// portals and towers of either side can stand on the same lane.
void BuildMapAreas(Engine::GameObject& ground, const Systems::MapSettings& map, const GroundBounds& bounds, const GroundStyle& style) {
    std::vector<float> lanes;
    for (int32_t team = 0; team < 2; ++team) {
        const Systems::MapSettings::TeamData data = map.GetTeamData(team);
        for (const auto& zones : data.Portal.Zones) {
            const auto& z = zones.BaseZone;
            Area(ground, "Base" + std::to_string(team), Box(ToFloat(z.XBorder.X), ToFloat(z.XBorder.Y), ToFloat(z.ZBorder.X), ToFloat(z.ZBorder.Y), 0.01f),
                 style.teams.empty() ? style.border : style.teams[static_cast<size_t>(team) % style.teams.size()], 2);
        }
        lanes.push_back(ToFloat(data.Portal.Point._position.X));
        for (const auto& tower : data.Towers) lanes.push_back(ToFloat(tower.Point._position.X));
    }
    // Sorting comes first because unique merges only neighbours. Positions less than half a unit
    // apart become one strip at the lower x: 3.9 and 4.1 leave a single lane at 3.9.
    std::sort(lanes.begin(), lanes.end());
    lanes.erase(std::unique(lanes.begin(), lanes.end(), [](float a, float b) { return std::abs(a - b) < 0.5f; }), lanes.end());
    const float half = style.laneWidth / 2;
    // Strips are cut at the map's edge: with the width 4 and xMin -20, a lane at x -19 covers -20
    // to -17.
    for (const float x : lanes)
        Area(ground, "Lane" + std::to_string(static_cast<int>(std::lround(x))),
             Box(std::max(bounds.xMin, x - half), std::min(bounds.xMax, x + half), bounds.zMin, bounds.zMax, 0.02f), style.lane, 3);
}

// The position is found by trial: the camera is moved to a candidate and the map's four corners
// are projected to the screen. Rotation must therefore be set before any test, and the chosen
// position set again at the end.
void PlaceOverviewCamera(Engine::Camera& camera, const GroundBounds& bounds, float pitchDegrees, float yawDegrees, float coveredShare,
                         float topShare) {
    Engine::Transform& t = camera.transform();
    t.SetLocalEulerAngles({pitchDegrees, yawDegrees, 0});
    const Mathf::Vector3 forward = t.rotation() * Mathf::Vector3{0, 0, 1};
    Mathf::Vector3 ahead{forward.x, 0, forward.z};  // the view's heading on the ground
    // A camera looking straight down has no heading on the ground; the check avoids a division by
    // zero and leaves the vector as it is.
    if (const float n = std::sqrt(ahead.x * ahead.x + ahead.z * ahead.z); n > 0) ahead = ahead * (1 / n);
    const Mathf::Vector3 centre{(bounds.xMin + bounds.xMax) / 2, 0, (bounds.zMin + bounds.zMax) / 2};
    const float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
    const Mathf::Vector3 corners[] = {{bounds.xMin, 0, bounds.zMin}, {bounds.xMax, 0, bounds.zMin},
                                      {bounds.xMin, 0, bounds.zMax}, {bounds.xMax, 0, bounds.zMax}};
    // Screen height counts up from the bottom, so a top share of 0.1 on 1080 pixels puts the limit
    // at 972. The clamp keeps at least a tenth of the height usable.
    const float top = h * (1 - std::clamp(topShare, 0.0f, 0.9f));
    const auto fits = [&](Mathf::Vector3 position, float covered) {
        t.SetPosition(position);
        for (const Mathf::Vector3& c : corners) {
            const Mathf::Vector3 s = camera.WorldToScreenPoint(c);
            // The depth test comes with the others because a corner behind the camera can still
            // project to a point within the screen. Writing the condition negated also rejects NaN
            // coordinates.
            if (!(s.z > camera.nearClipPlane && s.x >= 0 && s.x <= w && s.y >= h * covered && s.y <= top)) return false;
        }
        return true;
    };
    // The nearest distance along the view that fits, to a hundredth of the map's length: every nearer one
    // shows less.
    const float length = std::max(1.0f, std::max(bounds.zMax - bounds.zMin, bounds.xMax - bounds.xMin));
    // Bisection in which `far` always holds a distance that fits, so the result is a tested one.
    // For a length of 80 it starts between 0.8 and 8000 and stops once the gap is at most 0.8,
    // after 14 halvings. No value means that even the farthest distance fails.
    const auto nearest = [&](Mathf::Vector3 aim, float covered) -> std::optional<float> {
        float near = length / 100, far = 100 * length;
        if (!fits(aim - forward * far, covered)) return std::nullopt;
        while (far - near > length / 100) {
            const float mid = (near + far) / 2;
            (fits(aim - forward * mid, covered) ? far : near) = mid;
        }
        return far;
    };
    const std::optional<float> whole = nearest(centre, 0);
    if (!whole) return;
    // Above a covered bottom: aimed nearer the viewer, which lifts the map, by the least shift that keeps
    // the map as large as the whole screen would show it; else the shift that shows it largest.
    Mathf::Vector3 best = centre - forward * *whole;
    std::optional<float> bestDistance;
    // A map 80 long is tried in steps of 4, from no shift up to 40.
    const float step = std::max(1.0f, (bounds.zMax - bounds.zMin) / 20);
    for (float shift = 0; coveredShare > 0 && shift <= (bounds.zMax - bounds.zMin) / 2; shift += step) {
        const Mathf::Vector3 aim = centre - ahead * shift;
        const std::optional<float> distance = nearest(aim, coveredShare);
        // Only a strictly nearer distance replaces the best, so the smaller shift wins a tie. If
        // no shift fits, the whole-screen position stays.
        if (!distance || (bestDistance && *distance >= *bestDistance)) continue;
        best = aim - forward * *distance;
        bestDistance = distance;
        if (*distance <= *whole) break;
    }
    t.SetPosition(best);
}

// A 1920 by 1080 screen gives 0.25, and a wider one gives no more. A 1080 by 1920 screen has the
// aspect 0.5625, about 0.316 of 16:9, so the share is about 0.079.
float HandStripShare(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return 0.25f * std::min(1.0f, aspect / (16.0f / 9.0f));
}

// Null when the stage made no camera, which is how Tick leaves a camera the scene already had
// untouched.
Engine::Camera* BattlefieldStage::OwnCamera() const {
    Engine::GameObject* o = camera_.Get();
    return o == nullptr ? nullptr : o->GetComponent<Engine::Camera>();
}

void BattlefieldStage::Tick() {
    if (!ground_) {
        SimKit::SimulationSession* session = session_.RunningSession();
        // Returning before the ground is set makes the next tick try again; the same holds below
        // while the frame has no map settings.
        if (session == nullptr) return;
        const SimKit::SimNavMesh* mesh = nullptr;
        if (!MapGroundOf(session->VerifiedFrame(), bounds_, mesh)) return;
        Engine::GameObject& ground = BuildNavMeshGround(world_, mesh, bounds_);
        if (const Systems::MapSettings* map = Systems::FindMapSettings(session->VerifiedFrame())) BuildMapAreas(ground, *map, bounds_);
        // From here on the build is skipped, so everything it needs from the session is read
        // within this one tick.
        ground_ = Engine::Ref<Engine::GameObject>(&ground);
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
    // The placed size starts at zero, so a new camera is framed in the tick that makes it; later
    // ticks do the projection search only after a size change.
    if (Engine::Camera* camera = OwnCamera(); camera && (camera->pixelWidth() != placedWidth_ || camera->pixelHeight() != placedHeight_)) {
        placedWidth_ = camera->pixelWidth();
        placedHeight_ = camera->pixelHeight();
        PlaceOverviewCamera(*camera, bounds_, OverviewPitch, yaw_, HandStripShare(placedWidth_, placedHeight_), OverviewTopShare);
    }
}

}  // namespace Halvrek::Client::Battle
