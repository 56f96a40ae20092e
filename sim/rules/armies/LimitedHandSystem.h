#pragma once
// LimitedHandSystem: position 25 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"

namespace Halvrek::Systems {

class LimitedHandSystem : public SimKit::SignalOnlySystem,
                          public ISignalApplyCard {
public:
    static constexpr SystemId Id = SystemId::LimitedHandSystem;
    // Starts switched off; the battle rules switch it on when it is needed.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    // Its reactions to these signals join with its rules; until then they do nothing.
    void ApplyCard(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, int32_t /*slotID*/, SimKit::FrameBool /*hasTargetPosition*/, SimKit::FixedVector3 /*targetPosition*/, SimKit::EntityHandle /*targetSquadEntity*/) override {}
};

}  // namespace Halvrek::Systems
