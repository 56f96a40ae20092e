#pragma once
// A spell card taken from the hand is to be applied.
#include <cstdint>
#include "platform/simkit/FixedVector3.h"
#include "sim/schema/components/HandCard.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalApplySpell {
public:
    virtual ~ISignalApplySpell() = default;
    virtual void ApplySpell(SimKit::Frame& frame, int32_t playerIndex, HandCard handCard,
                            SimKit::FixedVector3 targetPosition) = 0;
};

}  // namespace Halvrek::Systems
