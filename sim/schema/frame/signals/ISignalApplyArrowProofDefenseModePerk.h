#pragma once
// Applies the ArrowProofDefenseMode perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ArrowProofDefenseModePerkContainer;

class ISignalApplyArrowProofDefenseModePerk {
public:
    virtual ~ISignalApplyArrowProofDefenseModePerk() = default;
    virtual void ApplyArrowProofDefenseModePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                                ArrowProofDefenseModePerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
