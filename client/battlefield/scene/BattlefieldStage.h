#pragma once
// The battlefield's ground and overview camera, made once the battle's map is known: every polygon of
// the map's navigation mesh as an outline on the ground (coloured by its region, so lanes and zones
// tell apart), the map's bounds as a frame, and a camera tilted over the whole map from the local
// player's side (that side at the bottom of the screen). The views stand on this ground; the camera is only placed when the scene has none.
#include <cstdint>
#include <vector>

#include "client/battlefield/views/BattleSession.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Camera.h"
#include "platform/engine/World.h"
#include "platform/mathf/Vector.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/SimNavMesh.h"

namespace Halvrek::Systems {
class MapSettings;
}

namespace Halvrek::Client::Battle {

struct GroundBounds {
    float xMin = -20, xMax = 20, zMin = -40, zMax = 40;
};

struct GroundStyle {
    std::vector<Mathf::Color> regions{{0.3f, 0.5f, 0.25f, 1}, {0.5f, 0.44f, 0.28f, 1}, {0.3f, 0.42f, 0.55f, 1}};
    Mathf::Color border{0.85f, 0.85f, 0.8f, 1};
    Mathf::Color field{0.2f, 0.33f, 0.17f, 1};        // the map's bounds, under the walkable ground
    Mathf::Color surround{0.13f, 0.19f, 0.11f, 1};    // the land around the map
    Mathf::Color outline{0.22f, 0.38f, 0.2f, 1};      // the walkable polygons' edges
    Mathf::Color lane{0.55f, 0.47f, 0.3f, 1};
    float laneWidth = 4;
    std::vector<Mathf::Color> teams{{0.25f, 0.4f, 0.85f, 0.35f}, {0.85f, 0.25f, 0.2f, 0.35f}};  // the bases' tints
    [[nodiscard]] Mathf::Color RegionColor(int32_t region) const;
};

// The map's bounds and first navigation mesh in the frame's map settings; false when the frame has none.
[[nodiscard]] bool MapGroundOf(const SimKit::Frame& frame, GroundBounds& bounds, const SimKit::SimNavMesh*& mesh);

// A "Ground" object: the land around the map ("Surround<side>"), the map's bounds filled ("Field"), each
// polygon of the navigation mesh filled in its region's colour and outlined, and "Bounds" around the map.
Engine::GameObject& BuildNavMeshGround(Engine::World& world, const SimKit::SimNavMesh* mesh, const GroundBounds& bounds,
                                       const GroundStyle& style = {});

// The map's areas on the ground, as children of `ground` drawn over the field: each team's base zones
// tinted in the team's colour ("Base0", "Base1") and a lane strip ("Lane<x>") along each lane a tower or
// portal stands on, from one end of the map to the other.
void BuildMapAreas(Engine::GameObject& ground, const Systems::MapSettings& map, const GroundBounds& bounds,
                   const GroundStyle& style = {});

// The heading (degrees about the vertical axis) in which the team's squads come onto the map: the
// map's spawn direction of that team; 0 (towards +Z) when the frame has no map.
[[nodiscard]] float TeamSpawnYaw(const SimKit::Frame& frame, int32_t idTeam);

// Places the camera behind the map's centre along the heading `yawDegrees` (0: behind the low-Z edge,
// looking towards +Z), pitched down by `pitchDegrees`, as near as it can be with the whole map on the
// screen at the camera's current screen size, above the bottom `coveredShare` of the screen's height (the
// hand strip) and below its top `topShare` (the HUD's top bar). Facing the local team's spawn heading puts
// that team's side at the bottom of the screen, whichever team it is.
void PlaceOverviewCamera(Engine::Camera& camera, const GroundBounds& bounds, float pitchDegrees = 55, float yawDegrees = 0,
                         float coveredShare = 0, float topShare = 0);

// The share of a screen's height the battle's hand strip covers at the bottom (a quarter of a 16:9 screen;
// the interface is scaled to fit, so on a narrower screen the strip is as much lower as the screen is
// narrower): the map is framed above it, so that every squad on it, the ones at the local side's spawn
// too, can be touched where it is drawn.
[[nodiscard]] float HandStripShare(int width, int height);

// Builds the ground once the battle runs, and an overview camera when the scene has no main camera;
// keeps that camera over the map when the screen's size changes.
class BattlefieldStage final : public DI::ITickable {
public:
    // The overview's tilt (a steeper look drew the long map as a narrow column on a landscape screen), and
    // the screen's top share it leaves to the HUD's top bar.
    static constexpr float OverviewPitch = 45;
    static constexpr float OverviewTopShare = 0.1f;

    BattlefieldStage(Engine::World& world, IBattleSession& session) : world_(world), session_(session) {}
    void Tick() override;
    [[nodiscard]] Engine::GameObject* Ground() const { return ground_.Get(); }
    [[nodiscard]] Engine::Camera* OwnCamera() const;

private:
    Engine::World& world_;
    IBattleSession& session_;
    Engine::Ref<Engine::GameObject> ground_;
    Engine::Ref<Engine::GameObject> camera_;
    GroundBounds bounds_;
    float yaw_ = 0;
    int placedWidth_ = 0, placedHeight_ = 0;
};

}  // namespace Halvrek::Client::Battle
