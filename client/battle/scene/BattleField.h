#pragma once
// The battle client's questions about the ground: where a screen point lands on the battlefield's
// ground, where it meets the zero plane, what lies on the ground under a point, and how to pull a point
// back inside the battlefield's bounds. The ground is the colliders on the "Ground" layer; positions lie
// on the X/Z plane with Y up, as in the simulation.
#include <optional>

#include "platform/engine/Physics.h"
#include "platform/engine/World.h"
#include "sim/rules/settings/MapSettings.h"

namespace Halvrek::Client::Battle {

class BattleField {
public:
    static constexpr const char* GroundLayer = "Ground";
    static constexpr float RayHeight = 100.0f;
    static constexpr float MaxRayLength = 1000.0f;
    static constexpr float BorderThreshold = 0.1f;

    // The bounds of the battlefield, lower and upper on X and on Z.
    struct Bounds {
        float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    };
    [[nodiscard]] static Bounds BoundsOf(const Systems::MapSettings& map);

    // mapBounds: those of the current location's map settings, none when the location has none.
    BattleField(Engine::World& world, std::optional<Bounds> mapBounds) : world_(world), bounds_(mapBounds) {}

    // Without map settings the point stays where it is, not on the border.
    [[nodiscard]] Engine::Vector3 ClampPoint(Engine::Vector3 point, bool& isOnBorder) const;
    bool RaycastGroundDownPoint(Engine::Vector3 point, Engine::Vector3& position) const;
    bool RaycastGroundScreen(Engine::Vector3 screenPosition, Engine::Vector3& position) const;
    bool RaycastZeroPlaneScreen(Engine::Vector3 screenPosition, Engine::Vector3& position) const;

private:
    Engine::World& world_;
    std::optional<Bounds> bounds_;
};

}  // namespace Halvrek::Client::Battle
