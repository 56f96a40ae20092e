#pragma once
// BodyBlackboardSetterSystem: position 45 of the battle's system list, a signal-only system. It writes a
// unit's stunned state into its blackboard, which the unit graph reads.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalBodySetStunned.h"

namespace Halvrek::Systems {

class BodyBlackboardSetterSystem : public SimKit::SignalOnlySystem,
                                   public ISignalBodySetStunned {
public:
    static constexpr SystemId Id = SystemId::BodyBlackboardSetterSystem;
    // Only for a unit's body with a blackboard: "IsStunned" = status.
    void BodySetStunned(SimKit::Frame& frame, SimKit::EntityHandle entityRef, SimKit::FrameBool status) override;
};

}  // namespace Halvrek::Systems
