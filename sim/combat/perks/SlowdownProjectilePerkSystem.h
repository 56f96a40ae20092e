#pragma once
// SlowdownProjectilePerkSystem: position 101 of the battle's system list, a frame system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class SlowdownProjectilePerkSystem : public SimKit::FrameSystem {
public:
    static constexpr SystemId Id = SystemId::SlowdownProjectilePerkSystem;
    void Update(SimKit::Frame& /*frame*/) override {}
};

}  // namespace Halvrek::Systems
