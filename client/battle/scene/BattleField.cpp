/*
 * Turns map settings into float bounds and finds positions on the battlefield from world or screen
 * points. ClampPoint keeps a point inside the bounds and uses the downward ray to set it on the
 * ground. The two screen queries start from the main camera, one hitting ground colliders and the
 * other a mathematical plane at height zero. The ray queries zero their output first and return
 * false when they find nothing.
 */
#include "client/battle/scene/BattleField.h"

#include <algorithm>
#include <cmath>

namespace Halvrek::Client::Battle {

namespace {
// The raw value counts 65536ths: 98304 gives 1.5. The division is done in double so that rounding
// to float happens once, at the end.
float ToFloat(SimKit::FixedPoint v) { return static_cast<float>(static_cast<double>(v.RawValue) / 65536.0); }
}  // namespace

BattleField::Bounds BattleField::BoundsOf(const Systems::MapSettings& map) {
    return {ToFloat(map._xSize.X), ToFloat(map._xSize.Y), ToFloat(map._zSize.X), ToFloat(map._zSize.Y)};
}

Engine::Vector3 BattleField::ClampPoint(Engine::Vector3 point, bool& isOnBorder) const {
    isOnBorder = false;
    if (!bounds_) return point;
    const Engine::Vector3 clamped{std::clamp(point.x, bounds_->minX, bounds_->maxX), point.y,
                                  std::clamp(point.z, bounds_->minZ, bounds_->maxZ)};
    // Measured before the ground lookup and with y unchanged, so only the sideways shift counts: x
    // 12 held to a maximum of 10 gives a distance of 2. If no ground is found, the clamped point
    // keeps its own height.
    isOnBorder = Engine::Vector3::Distance(point, clamped) > BorderThreshold;
    Engine::Vector3 ground;
    return RaycastGroundDownPoint(clamped, ground) ? ground : clamped;
}

bool BattleField::RaycastGroundDownPoint(Engine::Vector3 point, Engine::Vector3& position) const {
    position = {};
    Engine::RaycastHit hit;
    // Starting RayHeight above the point also finds ground that lies somewhat higher than the
    // point itself.
    const Engine::Ray ray{point + Engine::Vector3::Up() * RayHeight, Engine::Vector3{0, -1, 0}};
    if (!Engine::Physics::Raycast(world_, ray, MaxRayLength, Engine::Physics::GetMask(GroundLayer), hit)) return false;
    position = hit.point;
    return true;
}

bool BattleField::RaycastGroundScreen(Engine::Vector3 screenPosition, Engine::Vector3& position) const {
    position = {};
    const Engine::Camera* camera = world_.MainCamera();
    if (camera == nullptr) return false;
    Engine::RaycastHit hit;
    const Engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0});
    if (!Engine::Physics::Raycast(world_, ray, MaxRayLength, Engine::Physics::GetMask(GroundLayer), hit)) return false;
    position = hit.point;
    return true;
}

bool BattleField::RaycastZeroPlaneScreen(Engine::Vector3 screenPosition, Engine::Vector3& position) const {
    position = {};
    const Engine::Camera* camera = world_.MainCamera();
    if (camera == nullptr) return false;
    const Engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0});
    // The plane through the origin with normal up: origin.y + t * direction.y = 0.
    if (std::abs(ray.direction.y) < 1e-6f) return false;
    // With the origin at height 10 and direction.y -0.5, t is 20. A negative t means the plane
    // lies behind the ray's start, so there is no hit.
    const float t = -ray.origin.y / ray.direction.y;
    if (t < 0) return false;
    position = ray.GetPoint(t);
    return true;
}

}  // namespace Halvrek::Client::Battle
