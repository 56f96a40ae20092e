#pragma once
// The endless-deck mode asks for both teams' portals and towers.

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalSpawnEndlessDeckObjects {
public:
    virtual ~ISignalSpawnEndlessDeckObjects() = default;
    virtual void SpawnEndlessDeckObjects(SimKit::Frame& frame) = 0;
};

}  // namespace Halvrek::Systems
