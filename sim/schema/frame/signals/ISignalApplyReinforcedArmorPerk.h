#pragma once
// Applies the ReinforcedArmor perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ReinforcedArmorPerkContainer;

class ISignalApplyReinforcedArmorPerk {
public:
    virtual ~ISignalApplyReinforcedArmorPerk() = default;
    virtual void ApplyReinforcedArmorPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                          ReinforcedArmorPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
