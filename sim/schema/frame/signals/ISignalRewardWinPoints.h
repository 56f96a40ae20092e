#pragma once
// Win points for the other player than opponentPlayerIndex.
#include <cstdint>
#include "platform/simkit/FixedPoint.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalRewardWinPoints {
public:
    virtual ~ISignalRewardWinPoints() = default;
    virtual void RewardWinPoints(SimKit::Frame& frame, int32_t opponentPlayerIndex,
                                 SimKit::FixedPoint value) = 0;
};

}  // namespace Halvrek::Systems
