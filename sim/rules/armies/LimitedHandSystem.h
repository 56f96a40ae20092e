#pragma once
// LimitedHandSystem: position 25 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class LimitedHandSystem : public SimKit::SignalOnlySystem {
public:
    static constexpr SystemId Id = SystemId::LimitedHandSystem;
    // Starts switched off; the battle rules switch it on when it is needed.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
};

}  // namespace Halvrek::Systems
