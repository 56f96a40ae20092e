#pragma once
// TowerHFSMUpdaterSystem: position 19 of the battle's system list, a filtered system. Advances the state
// machine of every tower by one step per tick; a pause switches it off.
#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineRuntime.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using TowerHFSMFilter = SimKit::Filter<Tower, BotAI::StateMachineAgent>;

class TowerHFSMUpdaterSystem : public SimKit::FilteredSystem<TowerHFSMFilter> {
public:
    static constexpr SystemId Id = SystemId::TowerHFSMUpdaterSystem;
    void Update(SimKit::Frame& frame, TowerHFSMFilter& filter) override {
        BotAI::StateMachineRuntime::Update(frame, frame.DeltaTime(), filter.Entity);
    }
};

}  // namespace Halvrek::Systems
