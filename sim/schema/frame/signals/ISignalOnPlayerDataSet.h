#pragma once
// A participant's start data has arrived and been read.
#include <cstdint>

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnPlayerDataSet {
public:
    virtual ~ISignalOnPlayerDataSet() = default;
    virtual void OnPlayerDataSet(SimKit::Frame& frame, int32_t player) = 0;
};

}  // namespace Halvrek::Systems
