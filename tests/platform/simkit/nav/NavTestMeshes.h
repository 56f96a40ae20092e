#pragma once
// Small meshes shared by the navigation tests.
#include <string>

#include "platform/simkit/nav/SimNavMesh.h"

namespace Halvrek::SimKit::NavTest {

inline FixedPoint F(double v) { return FixedPoint::FromRaw(static_cast<int64_t>(v * 65536.0)); }  // test literals only
inline FixedVector3 V(double x, double y, double z) { return {F(x), F(y), F(z)}; }

// A 20 x 20 field with a 4 x 12 obstacle in the middle ([8,12] x [4,16]), flat at height 0:
// left strip 0, bottom passage 1, top passage 2, right strip 3.
inline const char* ObstacleFieldJson = R"({
  "format": "simkit-navmesh", "version": 1, "minAgentRadius": 0.5,
  "vertices": [[0,0,0],[8,0,0],[12,0,0],[20,0,0],[8,0,4],[12,0,4],[8,0,16],[12,0,16],[0,0,20],[8,0,20],[12,0,20],[20,0,20]],
  "polygons": [
    {"vertices": [0,1,4,6,9,8]},
    {"vertices": [1,2,5,4], "region": 1},
    {"vertices": [6,7,10,9], "region": 2},
    {"vertices": [2,3,11,10,7,5]}
  ]
})";

inline SimNavMesh ObstacleField() {
    std::string error;
    auto mesh = SimNavMesh::FromJson(ObstacleFieldJson, &error);
    if (!mesh) throw std::runtime_error(error);
    return *mesh;
}

}  // namespace Halvrek::SimKit::NavTest
