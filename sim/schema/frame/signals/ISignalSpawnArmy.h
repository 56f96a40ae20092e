#pragma once
// Creates a team's army entity with its card slots.
#include <cstdint>
#include "platform/simkit/FixedPoint.h"
#include "sim/schema/components/ArmySlotContainer.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSpawnArmy {
public:
    virtual ~ISignalSpawnArmy() = default;
    virtual void SpawnArmy(SimKit::Frame& frame, int32_t teamIndex, ArmySlotContainer container,
                           SimKit::FixedPoint manaMultiplier) = 0;
};

}  // namespace Halvrek::Systems
