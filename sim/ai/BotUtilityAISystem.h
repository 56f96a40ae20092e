#pragma once
// BotUtilityAISystem: position 17 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnFlagsSpawned.h"

namespace Halvrek::Systems {

class BotUtilityAISystem : public SimKit::FilteredSystem<PendingFilter>,
                           public ISignalOnFlagsSpawned {
public:
    static constexpr SystemId Id = SystemId::BotUtilityAISystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnFlagsSpawned(SimKit::Frame& /*frame*/) override {}
};

}  // namespace Halvrek::Systems
