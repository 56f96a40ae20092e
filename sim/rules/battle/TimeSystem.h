#pragma once
// Advances the battle clock by the tick length every tick, on predicted frames too and already while
// waiting; the pause switches it off.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class TimeSystem : public SimKit::FrameSystem {
public:
    static constexpr SystemId Id = SystemId::TimeSystem;
    void Update(SimKit::Frame& frame) override;
};

}  // namespace Halvrek::Systems
