#pragma once
// Applies the ArrowProof perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct ArrowProofPerkContainer;

class ISignalApplyArrowProofPerk {
public:
    virtual ~ISignalApplyArrowProofPerk() = default;
    virtual void ApplyArrowProofPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                     ArrowProofPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
