#pragma once
// Applies the ChargeFirstStrike perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ChargeFirstStrikePerkContainer;

class ISignalApplyChargeFirstStrikePerk {
public:
    virtual ~ISignalApplyChargeFirstStrikePerk() = default;
    virtual void ApplyChargeFirstStrikePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                            ChargeFirstStrikePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
