/*
 * Looks the mesh up as a frame asset and asks it for the point, falling back to the given target
 * at either step.
 */
#include "sim/schema/components/NavMeshClamp.h"

#include "platform/simkit/nav/SimNavMesh.h"

namespace Halvrek::Systems {

SimKit::FixedVector3 ClampToNavMesh(const SimKit::Frame& frame, SimKit::SimNavMeshRef mesh,
                                    SimKit::FixedVector3 target) {
    const SimKit::SimNavMesh* navMesh = frame.FindAsset<SimKit::SimNavMesh>(mesh.Id);
    if (navMesh == nullptr) return target;
    const SimKit::SimNavMeshPoint point = navMesh->Clamp(target);
    // A negative polygon index means no polygon was found, so Position is not used.
    return point.Polygon >= 0 ? point.Position : target;
}

}  // namespace Halvrek::Systems
