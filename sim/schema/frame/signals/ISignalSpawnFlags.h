#pragma once
// The battle mode asks for the map's flags.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSpawnFlags {
public:
    virtual ~ISignalSpawnFlags() = default;
    virtual void SpawnFlags(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
