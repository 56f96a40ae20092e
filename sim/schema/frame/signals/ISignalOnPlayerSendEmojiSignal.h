#pragma once
// A player sent an emoji (the code may be absent).
#include <optional>
#include <string>

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Systems {

class ISignalOnPlayerSendEmojiSignal {
public:
    virtual ~ISignalOnPlayerSendEmojiSignal() = default;
    virtual void OnPlayerSendEmojiSignal(SimKit::Frame& frame, const std::optional<std::string>& code) = 0;
};

}  // namespace Halvrek::Systems
