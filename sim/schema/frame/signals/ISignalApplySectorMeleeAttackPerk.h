#pragma once
// Applies the SectorMeleeAttack perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct SectorMeleeAttackPerkContainer;

class ISignalApplySectorMeleeAttackPerk {
public:
    virtual ~ISignalApplySectorMeleeAttackPerk() = default;
    virtual void ApplySectorMeleeAttackPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                            SectorMeleeAttackPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
