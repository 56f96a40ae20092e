#pragma once
// A tap on the screen that may complete the current tutorial step.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalTapTutorialStep {
public:
    virtual ~ISignalTapTutorialStep() = default;
    virtual void TapTutorialStep(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
