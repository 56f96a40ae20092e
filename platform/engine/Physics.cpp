/*
 * Answers layer lookups and ray casts against the box colliders of a world. A cast walks every
 * object, drops those ruled out by activity, layer or collider, and moves the ray into each
 * remaining box's local space. There the slab test gives the entry distance, and the entry point
 * goes back to world space to be measured. Nothing is kept between calls, so each cast sees the
 * transforms as they are at that moment.
 */
#include "platform/engine/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/engine/World.h"

namespace Halvrek::Engine {

namespace {

constexpr std::array<std::pair<std::string_view, int32_t>, 6> BuiltInLayers{
    {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}, {"Ground", 8}}};

// Entry and exit distances of a ray through a box [lo, hi]; false when it misses.
bool Slabs(Vector3 origin, Vector3 direction, Vector3 lo, Vector3 hi, float& enter, float& exit) {
    enter = -std::numeric_limits<float>::infinity();
    exit = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float l[3] = {lo.x, lo.y, lo.z};
    const float h[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, and dividing by its near-zero
        // component would give infinities or NaN. It misses when it starts outside the pair;
        // otherwise this axis sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < l[i] || o[i] > h[i]) return false;
            continue;
        }
        float t0 = (l[i] - o[i]) / d[i];
        float t1 = (h[i] - o[i]) / d[i];
        // A negative direction component meets the high face first, so the two distances are put
        // in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // A negative exit means the whole box lies behind the origin.
    return exit >= 0;
}

}  // namespace

int32_t Physics::NameToLayer(std::string_view name) {
    for (const auto& [n, index] : BuiltInLayers)
        if (n == name) return index;
    return -1;
}

int32_t Physics::GetMask(std::string_view name) {
    const int32_t layer = NameToLayer(name);
    // "Ground" is layer 8, so its mask is 1 << 8 = 256.
    return layer < 0 ? 0 : static_cast<int32_t>(1u << layer);
}

bool Physics::Raycast(const World& world, const Ray& ray, float maxDistance, int32_t layerMask, RaycastHit& hit) {
    hit = {};
    bool found = false;
    const Vector3 direction = ray.direction.Normalized();
    for (GameObject* object : world.Objects()) {
        // The range check also keeps the shift below within 32 bits.
        if (!object->activeInHierarchy() || object->layer < 0 || object->layer >= LayerCount) continue;
        if ((static_cast<uint32_t>(layerMask) & (1u << object->layer)) == 0) continue;
        auto* box = object->GetComponent<BoxCollider>();
        if (box == nullptr || !box->enabled()) continue;
        // Into the box's local space, where it is axis-aligned.
        const Affine toLocal = object->transform().LocalToWorld().Inverse();
        const Vector3 origin = toLocal.Point(ray.origin);
        // Not normalised again: under scale 2 the local direction has length 0.5, so the entry
        // distance still counts world units along the ray.
        const Vector3 localDirection = toLocal.linear * direction;
        const Vector3 half = box->size * 0.5f;
        float enter = 0, exit = 0;
        if (!Slabs(origin, localDirection, box->center - half, box->center + half, enter, exit)) continue;
        if (enter < 0) continue;  // a ray that starts inside a box does not hit it
        const Vector3 world = object->transform().TransformPoint(origin + localDirection * enter);
        const float distance = Vector3::Distance(world, ray.origin);
        // On equal distances the box found first stays the hit.
        if (distance > maxDistance || (found && distance >= hit.distance)) continue;
        hit = {world, distance, box};
        found = true;
    }
    return found;
}

}  // namespace Halvrek::Engine
