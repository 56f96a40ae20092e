#pragma once
// A strategy that chooses where a played squad appears. Strategies hold no state: they read and
// advance the SpawnHolder components of the frame.
#include <cstdint>

#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/PointWithRotation.h"
#include "sim/schema/components/SpawnHolder.h"

namespace Halvrek::Systems {

class BaseSquadSpawnController {
public:
    virtual ~BaseSquadSpawnController() = default;
    // All zeros when no point is found.
    [[nodiscard]] virtual PointWithRotation GetPoint(SimKit::Frame& frame, int32_t playerIndex, bool hasTargetPosition,
                                                     SimKit::FixedVector3 targetPosition) const = 0;

    // The holder's next point, taken in turn (the index wraps to 0 after the last). A holder without
    // points gives all zeros and keeps its index at 0.
    [[nodiscard]] static PointWithRotation GetPoint(SimKit::Frame& frame, SpawnHolder& holder);
};

class SinglePointSquadSpawnController : public BaseSquadSpawnController {
public:
    // The next point of the player's army; the target is ignored.
    [[nodiscard]] PointWithRotation GetPoint(SimKit::Frame& frame, int32_t playerIndex, bool hasTargetPosition,
                                             SimKit::FixedVector3 targetPosition) const override;
};

class NearBuildingSquadSpawnController : public BaseSquadSpawnController {
public:
    // The next point of the player's standing building nearest to the target, or of a random one.
    [[nodiscard]] PointWithRotation GetPoint(SimKit::Frame& frame, int32_t playerIndex, bool hasTargetPosition,
                                             SimKit::FixedVector3 targetPosition) const override;
};

}  // namespace Halvrek::Systems
