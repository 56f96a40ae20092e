#pragma once
// A squad card taken from the hand is to be spawned at its spawn point.
#include <cstdint>
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/HandCard.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSpawnSquadFromHand {
public:
    virtual ~ISignalSpawnSquadFromHand() = default;
    virtual void SpawnSquadFromHand(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard,
                                    SimKit::FrameBool hasTargetPosition, SimKit::FixedVector3 targetPosition,
                                    SimKit::EntityHandle targetSquadEntity) = 0;
};

}  // namespace Halvrek::Systems
