#pragma once
// A squad is to be spawned at a given position and rotation.
#include <cstdint>
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/components/HandCard.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSpawnSquadAtPoint {
public:
    virtual ~ISignalSpawnSquadAtPoint() = default;
    virtual void SpawnSquadAtPoint(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard,
                                   SimKit::FixedVector3 position, SimKit::FixedQuaternion rotation) = 0;
};

}  // namespace Halvrek::Systems
