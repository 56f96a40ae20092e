#pragma once
// Applies the FirstStrikeAfterCharge perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct FirstStrikeAfterChargePerkContainer;

class ISignalApplyFirstStrikeAfterChargePerk {
public:
    virtual ~ISignalApplyFirstStrikeAfterChargePerk() = default;
    virtual void ApplyFirstStrikeAfterChargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                                 FirstStrikeAfterChargePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
