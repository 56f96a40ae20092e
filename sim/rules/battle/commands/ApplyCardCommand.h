#pragma once
// Plays the card of an army slot: becomes the ApplyCard signal, whose hand system checks it.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct ApplyCardCommand : SimKit::SimulationCommandOf<ApplyCardCommand> {
    int32_t SlotID = 0;
    bool HasTargetPosition = false;
    SimKit::FixedVector3 TargetPosition;
    SimKit::EntityHandle TargetSquadEntity;

    static constexpr auto Fields =
        SimKit::FieldTable{&ApplyCardCommand::SlotID, &ApplyCardCommand::HasTargetPosition,
                   &ApplyCardCommand::TargetPosition, &ApplyCardCommand::TargetSquadEntity};

    void Execute(SimKit::Frame& frame, int32_t sender) const;
};

}  // namespace Halvrek::Commands
