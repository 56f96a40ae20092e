#pragma once
// Asks for a battle speed; only the speeds the rules know are passed on.
#include <cstdint>
#include <tuple>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"
#include "sim/schema/components/BattleSpeed.h"

namespace Halvrek::Commands {

struct SetBattleSpeedCommand : SimKit::SimulationCommandOf<SetBattleSpeedCommand> {
    Systems::BattleSpeed Speed = Systems::BattleSpeed::Normal;

    static constexpr auto Fields = SimKit::FieldTable{&SetBattleSpeedCommand::Speed};

    void Execute(SimKit::Frame& frame, int32_t sender) const;
};

}  // namespace Halvrek::Commands
