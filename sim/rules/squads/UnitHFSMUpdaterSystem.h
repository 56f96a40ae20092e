#pragma once
// UnitHFSMUpdaterSystem: position 22 of the battle's system list, a filtered system. Advances the state
// machine of every unit by one step per tick; a pause switches it off.
#include "platform/botai/StateMachineAgent.h"
#include "platform/botai/StateMachineRuntime.h"
#include "platform/simkit/Frame.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using UnitHFSMFilter = SimKit::Filter<Unit, BotAI::StateMachineAgent>;

class UnitHFSMUpdaterSystem : public SimKit::FilteredSystem<UnitHFSMFilter> {
public:
    static constexpr SystemId Id = SystemId::UnitHFSMUpdaterSystem;
    void Update(SimKit::Frame& frame, UnitHFSMFilter& filter) override {
        BotAI::StateMachineRuntime::Update(frame, frame.DeltaTime(), filter.Entity);
    }
    // Units write no troop position or team: every unit of a squad shares one nearest-opponent search.
    void BeforeEntities(SimKit::Frame& frame) override { TroopHelper::OpenSharedNearOpponentSearch(frame); }
    void AfterEntities(SimKit::Frame& frame) override { TroopHelper::CloseSharedNearOpponentSearch(frame); }
};

}  // namespace Halvrek::Systems
