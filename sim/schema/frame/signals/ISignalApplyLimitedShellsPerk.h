#pragma once
// Applies the LimitedShells perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct LimitedShellsContainer;

class ISignalApplyLimitedShellsPerk {
public:
    virtual ~ISignalApplyLimitedShellsPerk() = default;
    virtual void ApplyLimitedShellsPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                        LimitedShellsContainer container) = 0;
};

}  // namespace Halvrek::Systems
