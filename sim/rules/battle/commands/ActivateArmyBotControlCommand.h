#pragma once
// The automatic battle: the computer plays the sender's army (true) or hands it back.
#include <cstdint>
#include <tuple>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct ActivateArmyBotControlCommand : SimKit::SimulationCommandOf<ActivateArmyBotControlCommand> {
    bool Status = false;

    static constexpr auto Fields = SimKit::FieldTable{&ActivateArmyBotControlCommand::Status};

    void Execute(SimKit::Frame& frame, int32_t sender) const;
};

}  // namespace Halvrek::Commands
