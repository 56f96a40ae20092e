#pragma once
// Applies the ArmorBoostWhenAuraActive perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ArmorBoostWhenAuraActivePerkContainer;

class ISignalApplyArmorBoostWhenAuraActivePerk {
public:
    virtual ~ISignalApplyArmorBoostWhenAuraActivePerk() = default;
    virtual void ApplyArmorBoostWhenAuraActivePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                                   ArmorBoostWhenAuraActivePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
