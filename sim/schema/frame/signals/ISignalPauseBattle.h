#pragma once
// Stops the clock and the systems that move, fight and decide.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalPauseBattle {
public:
    virtual ~ISignalPauseBattle() = default;
    virtual void PauseBattle(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
