#pragma once
// The countdown is over: the battle starts.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalStartBattle {
public:
    virtual ~ISignalStartBattle() = default;
    virtual void StartBattle(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
