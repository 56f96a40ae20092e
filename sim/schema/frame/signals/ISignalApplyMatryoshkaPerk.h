#pragma once
// Applies the Matryoshka perk to a squad with the perk's settings for the squad's grade.
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

// Declared with the perk components.
struct MatryoshkaPerkContainer;

class ISignalApplyMatryoshkaPerk {
public:
    virtual ~ISignalApplyMatryoshkaPerk() = default;
    virtual void ApplyMatryoshkaPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                                     MatryoshkaPerkContainer container) = 0;
};

}  // namespace Halvrek::Systems
