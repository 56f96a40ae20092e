#pragma once
// HealSystem: position 31 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class HealSystem : public SimKit::SignalOnlySystem {
public:
    static constexpr SystemId Id = SystemId::HealSystem;
};

}  // namespace Halvrek::Systems
