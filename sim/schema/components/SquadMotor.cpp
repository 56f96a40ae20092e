/*
 * Implements the target change and the speed factors of a squad's motor; the factors go straight
 * to MultiplierList.
 */
#include "sim/schema/components/SquadMotor.h"

#include "sim/schema/components/MultiplierList.h"
#include "sim/schema/components/NavMeshClamp.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

void SquadMotor::SetTargetPosition(SimKit::Frame& frame, SimKit::FixedVector3 target) {
    // Compared before TargetPosition is overwritten below, or the test could never see a change.
    // Ordering the same point at time 10 and again at 12 leaves StartMovementTime at 10.
    if (target != TargetPosition) {
        ClampedTargetPosition = ClampToNavMesh(frame, NavMesh, target);
        StartMovementTime = Globals(frame).BattleController.Time;
    }
    // Keeps the unclamped request, so the next call compares one request with another.
    TargetPosition = target;
    HasTargetPosition = true;
    IsTargetPositionReached = false;
    // Runs for a repeated target too, so the same order can restart a stopped squad.
    IsStop = false;
}

SimKit::FixedPoint SquadMotor::GetSpeedMultiplier(SimKit::Frame& frame) const {
    return MultiplierList::Product(frame, SpeedMultipliersPtr);
}

void SquadMotor::AddSpeedMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor) {
    MultiplierList::Add(frame, SpeedMultipliersPtr, factor);
}

void SquadMotor::RemoveSpeedMultiplier(SimKit::Frame& frame, SimKit::FixedPoint factor) {
    MultiplierList::Remove(frame, SpeedMultipliersPtr, factor);
}

}  // namespace Halvrek::Systems
