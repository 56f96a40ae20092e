#pragma once
// A flag changed hands.
#include <cstdint>

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnFlagCaptured {
public:
    virtual ~ISignalOnFlagCaptured() = default;
    virtual void OnFlagCaptured(SimKit::Frame& frame, int32_t idOwner) = 0;
};

}  // namespace Halvrek::Systems
