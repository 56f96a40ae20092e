#pragma once
// The static colliders of a map (ground, walls, static triggers), in a documented file format:
//
//   {"format": "simkit-colliders", "version": 1,
//    "colliders": [
//      {"shape": "box", "center": [x, y, z], "halfExtents": [x, y, z], "layer": 0, "isTrigger": false, "userId": 0},
//      {"shape": "sphere", "center": [x, y, z], "radius": r, ...},
//      {"shape": "triangle", "points": [[x, y, z], [x, y, z], [x, y, z]], ...}]}
//
// Numbers are decimal literals read exactly into FixedPoint; "layer" (0..31, default 0), "isTrigger"
// (default false) and "userId" (any 32-bit integer, default 0, handed back in hits and contacts) are
// optional. A collider's index in the list is its identity in hits and contacts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simkit/SimAsset.h"
#include "platform/simkit/nav/SimPhysicsGeometry.h"

namespace Halvrek::SimKit {

struct SimStaticCollider {
    SimShape Shape;
    int32_t Layer = 0;
    bool IsTrigger = false;
    int32_t UserId = 0;
};

class SimStaticColliders : public AssetBase<SimStaticColliders> {
public:
    static constexpr std::string_view ClassName = "SimStaticColliders";

    std::vector<SimStaticCollider> Colliders;

    // Fails on a malformed document, an unknown shape, a negative radius or half extent, a layer
    // outside 0..31, or coordinates beyond +-2^20 units.
    [[nodiscard]] static std::optional<SimStaticColliders> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace Halvrek::SimKit
