#pragma once
// Places the map's neutral auras.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSpawnMapAuras {
public:
    virtual ~ISignalSpawnMapAuras() = default;
    virtual void SpawnMapAuras(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
