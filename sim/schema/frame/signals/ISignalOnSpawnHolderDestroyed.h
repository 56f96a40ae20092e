#pragma once
// A spawn holder (portal or tower) was destroyed.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnSpawnHolderDestroyed {
public:
    virtual ~ISignalOnSpawnHolderDestroyed() = default;
    virtual void OnSpawnHolderDestroyed(SimKit::Frame& frame, SimKit::EntityHandle entityRef) = 0;
};

}  // namespace Halvrek::Systems
