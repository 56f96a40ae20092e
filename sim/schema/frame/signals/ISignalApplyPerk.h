#pragma once
// Applies a perk, found by code, to a squad.
#include <cstdint>
#include <string>
#include "platform/simkit/EntityHandle.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalApplyPerk {
public:
    virtual ~ISignalApplyPerk() = default;
    virtual void ApplyPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity,
                           const std::string& perkCode, int32_t idGrade) = 0;
};

}  // namespace Halvrek::Systems
