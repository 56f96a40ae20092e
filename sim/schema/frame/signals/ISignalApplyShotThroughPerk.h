#pragma once
// Applies the ShotThrough perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ShotThroughPerkContainer;

class ISignalApplyShotThroughPerk {
public:
    virtual ~ISignalApplyShotThroughPerk() = default;
    virtual void ApplyShotThroughPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                      ShotThroughPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
