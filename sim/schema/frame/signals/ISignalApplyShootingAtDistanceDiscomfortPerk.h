#pragma once
// Applies the ShootingAtDistanceDiscomfort perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ShootingAtDistanceDiscomfortPerkContainer;

class ISignalApplyShootingAtDistanceDiscomfortPerk {
public:
    virtual ~ISignalApplyShootingAtDistanceDiscomfortPerk() = default;
    virtual void ApplyShootingAtDistanceDiscomfortPerk(
        SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
        ShootingAtDistanceDiscomfortPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
