#pragma once
// Applies the ArmorPiercing perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ArmorPiercingPerkContainer;

class ISignalApplyArmorPiercingPerk {
public:
    virtual ~ISignalApplyArmorPiercingPerk() = default;
    virtual void ApplyArmorPiercingPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                        ArmorPiercingPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
