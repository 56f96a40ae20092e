#pragma once
// Applies the AuraSpawn perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct AuraSpawnPerkContainer;

class ISignalApplyAuraSpawnPerk {
public:
    virtual ~ISignalApplyAuraSpawnPerk() = default;
    virtual void ApplyAuraSpawnPerk(SimKit::Frame& frame, SimKit::EntityHandle target,
                                    AuraSpawnPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
