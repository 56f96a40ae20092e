/*
 * Records a unit's new movement target and resets the flags that describe its progress.
 */
#include "sim/schema/components/UnitMotor.h"

#include "sim/schema/components/NavMeshClamp.h"

namespace Halvrek::Systems {

void UnitMotor::SetTargetPosition(SimKit::Frame& frame, SimKit::FixedVector3 target) {
    // Compares with the previous target, so it has to run before TargetPosition is overwritten
    // below.
    if (target != TargetPosition) ClampedTargetPosition = ClampToNavMesh(frame, NavMesh, target);
    TargetPosition = target;
    HasTargetPosition = true;
    IsTargetPositionReached = false;
    IsStop = false;
}

}  // namespace Halvrek::Systems
