#pragma once
// SlowdownProjectilePerkSystem: position 101 of the battle's system list, a frame system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplySlowdownProjectilePerk.h"

namespace Halvrek::Systems {

class SlowdownProjectilePerkSystem : public SimKit::FrameSystem,
                                     public ISignalApplySlowdownProjectilePerk {
public:
    static constexpr SystemId Id = SystemId::SlowdownProjectilePerkSystem;
    void ApplySlowdownProjectilePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, SlowdownProjectilePerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/) override {}
};

}  // namespace Halvrek::Systems
