#pragma once
// An emoji for the other side (and for the computer opponent, which may answer).
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct SendEmojiCommand : SimKit::SimulationCommandOf<SendEmojiCommand> {
    std::optional<std::string> Code;

    static constexpr auto Fields = SimKit::FieldTable{&SendEmojiCommand::Code};

    void Execute(SimKit::Frame& frame, int32_t sender) const;
};

}  // namespace Halvrek::Commands
