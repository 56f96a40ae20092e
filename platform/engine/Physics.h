#pragma once
// Physics queries as plain state: box colliders on scene objects, named layers and ray casts against
// them. A box is axis-aligned in its object's local space (so it turns and scales with the object).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Engine {

using Ray = Camera::Ray;

class BoxCollider : public Cloneable<BoxCollider> {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};
};

struct RaycastHit {
    Vector3 point{};
    float distance = 0;
    BoxCollider* collider = nullptr;
};

class Physics {
public:
    static constexpr int32_t LayerCount = 32;
    static constexpr int32_t AllLayers = -1;
    // The index of a named layer: the built-in "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
    // "UI" 5 and "Ground" 8; -1 for any other name.
    [[nodiscard]] static int32_t NameToLayer(std::string_view name);
    // The mask of the named layers (unknown names add nothing).
    [[nodiscard]] static int32_t GetMask(std::string_view name);
    // The nearest hit within maxDistance of an enabled box on an active object whose layer is in the mask;
    // a box the ray starts inside is not hit.
    static bool Raycast(const World& world, const Ray& ray, float maxDistance, int32_t layerMask, RaycastHit& hit);
};

}  // namespace Halvrek::Engine
