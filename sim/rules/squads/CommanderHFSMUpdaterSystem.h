#pragma once
// CommanderHFSMUpdaterSystem: position 20 of the battle's system list, a filtered system. Advances the state
// machine of every commander by one step per tick; a pause switches it off.
#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineRuntime.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using CommanderHFSMFilter = SimKit::Filter<Commander, BotAI::StateMachineAgent>;

class CommanderHFSMUpdaterSystem : public SimKit::FilteredSystem<CommanderHFSMFilter> {
public:
    static constexpr SystemId Id = SystemId::CommanderHFSMUpdaterSystem;
    void Update(SimKit::Frame& frame, CommanderHFSMFilter& filter) override {
        BotAI::StateMachineRuntime::Update(frame, frame.DeltaTime(), filter.Entity);
    }
};

}  // namespace Halvrek::Systems
