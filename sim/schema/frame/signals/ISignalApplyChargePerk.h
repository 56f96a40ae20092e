#pragma once
// Applies the Charge perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ChargePerkContainer;

class ISignalApplyChargePerk {
public:
    virtual ~ISignalApplyChargePerk() = default;
    virtual void ApplyChargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                 ChargePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
