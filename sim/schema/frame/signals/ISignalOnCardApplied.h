#pragma once
// A card of the hand was applied.
#include <cstdint>
#include <string>

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnCardApplied {
public:
    virtual ~ISignalOnCardApplied() = default;
    virtual void OnCardApplied(SimKit::Frame& frame, int32_t playerIndex, const std::string& code) = 0;
};

}  // namespace Halvrek::Systems
