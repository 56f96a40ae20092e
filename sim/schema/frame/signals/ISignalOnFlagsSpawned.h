#pragma once
// The map's flags exist now.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnFlagsSpawned {
public:
    virtual ~ISignalOnFlagsSpawned() = default;
    virtual void OnFlagsSpawned(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
