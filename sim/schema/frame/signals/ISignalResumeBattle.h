#pragma once
// Restarts what PauseBattle stopped.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalResumeBattle {
public:
    virtual ~ISignalResumeBattle() = default;
    virtual void ResumeBattle(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
