#pragma once
// A client reported that it is ready.
#include <cstdint>

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnClientReady {
public:
    virtual ~ISignalOnClientReady() = default;
    virtual void OnClientReady(SimKit::Frame& frame, int32_t playerIndex) = 0;
};

}  // namespace Halvrek::Systems
