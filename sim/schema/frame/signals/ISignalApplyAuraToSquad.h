#pragma once
// Applies an aura, found by code, to a squad.
#include <cstdint>
#include <string>
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalApplyAuraToSquad {
public:
    virtual ~ISignalApplyAuraToSquad() = default;
    virtual void ApplyAuraToSquad(SimKit::Frame& frame, SimKit::EntityHandle entityRef,
                                  const std::string& code, int32_t idGrade) = 0;
};

}  // namespace Halvrek::Systems
