#pragma once
// FlagSpeedPerkSystem: position 83 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class FlagSpeedPerkSystem : public SimKit::SignalOnlySystem {
public:
    static constexpr SystemId Id = SystemId::FlagSpeedPerkSystem;
};

}  // namespace Halvrek::Systems
