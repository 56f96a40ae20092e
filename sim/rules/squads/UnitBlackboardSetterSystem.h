#pragma once
// UnitBlackboardSetterSystem: position 40 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalUnitSetTargetPosition.h"
#include "sim/schema/frame/signals/ISignalUnitUpdateTargetAttack.h"

namespace Halvrek::Systems {

class UnitBlackboardSetterSystem : public SimKit::SignalOnlySystem,
                                   public ISignalUnitSetTargetPosition,
                                   public ISignalUnitUpdateTargetAttack {
public:
    static constexpr SystemId Id = SystemId::UnitBlackboardSetterSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void UnitSetTargetPosition(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, SimKit::FixedVector3 /*targetPosition*/) override {}
    void UnitUpdateTargetAttack(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, SimKit::EntityHandle /*targetEntityRef*/, int32_t /*idAttack*/) override {}
};

}  // namespace Halvrek::Systems
