#pragma once
// CommanderSystem: position 44 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"

namespace Halvrek::Systems {

class CommanderSystem : public SimKit::SignalOnlySystem,
                        public ISignalOnApplyBerserk {
public:
    static constexpr SystemId Id = SystemId::CommanderSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnApplyBerserk(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/) override {}
};

}  // namespace Halvrek::Systems
