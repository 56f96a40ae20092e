#pragma once
// Gives a trap its damage for the grade.
#include <cstdint>
#include "platform/simkit/EntityHandle.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalInitializeTrapDamage {
public:
    virtual ~ISignalInitializeTrapDamage() = default;
    virtual void InitializeTrapDamage(SimKit::Frame& frame, SimKit::EntityHandle entityRef, int32_t idGrade,
                                      const TrapDamageSpellCardSettings* settings) = 0;
};

}  // namespace Halvrek::Systems
