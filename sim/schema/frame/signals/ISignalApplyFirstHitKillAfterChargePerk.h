#pragma once
// Applies the FirstHitKillAfterCharge perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct FirstHitKillAfterChargePerkContainer;

class ISignalApplyFirstHitKillAfterChargePerk {
public:
    virtual ~ISignalApplyFirstHitKillAfterChargePerk() = default;
    virtual void ApplyFirstHitKillAfterChargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                                  FirstHitKillAfterChargePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
