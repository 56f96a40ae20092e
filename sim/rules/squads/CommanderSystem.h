#pragma once
// CommanderSystem: position 44 of the battle's system list, a signal-only system. Unlike a squad, a
// commander keeps its orders and its state machine when berserk is applied to it, so its reaction to
// the berserk signal deliberately changes nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"

namespace Halvrek::Systems {

class CommanderSystem : public SimKit::SignalOnlySystem,
                        public ISignalOnApplyBerserk {
public:
    static constexpr SystemId Id = SystemId::CommanderSystem;
    void OnApplyBerserk(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/) override {}
};

}  // namespace Halvrek::Systems
