#pragma once
// BodyBlackboardSetterSystem: position 45 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalBodySetStunned.h"

namespace Halvrek::Systems {

class BodyBlackboardSetterSystem : public SimKit::SignalOnlySystem,
                                   public ISignalBodySetStunned {
public:
    static constexpr SystemId Id = SystemId::BodyBlackboardSetterSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void BodySetStunned(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, SimKit::FrameBool /*status*/) override {}
};

}  // namespace Halvrek::Systems
