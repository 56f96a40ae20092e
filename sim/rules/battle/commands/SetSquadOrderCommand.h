/*
 * Carries a player's order for one squad, with an order number and both a position and a squad as
 * possible targets.
 */
#pragma once
// Gives an order to one of the sender's squads: becomes the SquadSetOrder signal.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationCommand.h"

namespace Halvrek::Commands {

struct SetSquadOrderCommand : SimKit::SimulationCommandOf<SetSquadOrderCommand> {
    // Must name a living entity when the command runs; otherwise the whole order is dropped.
    SimKit::EntityHandle SquadEntity;
    int32_t IdOrder = 0;
    SimKit::FixedVector3 TargetPosition;
    // May be none or already dead: the signal then carries None.
    SimKit::EntityHandle TargetSquadEntity;

    static constexpr auto Fields =
        SimKit::FieldTable{&SetSquadOrderCommand::SquadEntity, &SetSquadOrderCommand::IdOrder,
                   &SetSquadOrderCommand::TargetPosition, &SetSquadOrderCommand::TargetSquadEntity};

    void Execute(SimKit::Frame& frame, int32_t sender) const;
};

}  // namespace Halvrek::Commands
