#pragma once
// SquadHFSMUpdaterSystem: position 21 of the battle's system list, a filtered system. Advances the state
// machine of every squad by one step per tick; a pause switches it off.
#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineRuntime.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using SquadHFSMFilter = SimKit::Filter<Squad, BotAI::StateMachineAgent>;

class SquadHFSMUpdaterSystem : public SimKit::FilteredSystem<SquadHFSMFilter> {
public:
    static constexpr SystemId Id = SystemId::SquadHFSMUpdaterSystem;
    void Update(SimKit::Frame& frame, SquadHFSMFilter& filter) override {
        BotAI::StateMachineRuntime::Update(frame, frame.DeltaTime(), filter.Entity);
    }
};

}  // namespace Halvrek::Systems
