/*
 * Passes a player's card play to an implementing system through one virtual call.
 */
#pragma once
// A player plays the card of an army slot.
#include <cstdint>
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalApplyCard {
public:
    virtual ~ISignalApplyCard() = default;
    // The flag travels beside targetPosition because a vector of zeros is itself a valid point and
    // cannot signal a missing position.
    virtual void ApplyCard(SimKit::Frame& frame, int32_t playerIndex, int32_t slotID,
                           SimKit::FrameBool hasTargetPosition, SimKit::FixedVector3 targetPosition,
                           SimKit::EntityHandle targetSquadEntity) = 0;
};

}  // namespace Halvrek::Systems
