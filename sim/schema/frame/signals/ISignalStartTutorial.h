#pragma once
// A tutorial battle has started: the tutorial begins its first step.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalStartTutorial {
public:
    virtual ~ISignalStartTutorial() = default;
    virtual void StartTutorial(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
