#pragma once
// Clamping a motor's target onto its navigation mesh.
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/SimNavMeshRef.h"

namespace Halvrek::Systems {

// The nearest point of the mesh (the point itself, at the mesh's height, when it lies on the mesh).
// The target unchanged when the reference names no mesh (an id naming no mesh is logged by the
// lookup) or the mesh is empty.
[[nodiscard]] SimKit::FixedVector3 ClampToNavMesh(const SimKit::Frame& frame, SimKit::SimNavMeshRef mesh,
                                                  SimKit::FixedVector3 target);

}  // namespace Halvrek::Systems
