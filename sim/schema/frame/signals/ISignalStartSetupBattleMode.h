#pragma once
// The battle's mode system (the one enabled) sets up its map objects.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalStartSetupBattleMode {
public:
    virtual ~ISignalStartSetupBattleMode() = default;
    virtual void StartSetupBattleMode(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
