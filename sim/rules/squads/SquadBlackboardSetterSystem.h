#pragma once
// SquadBlackboardSetterSystem: position 34 of the battle's system list, a signal-only system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadCancelSoftOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetCancelOrderIsHasMeleeTarget.h"
#include "sim/schema/frame/signals/ISignalSquadSetFear.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetSoftOrder.h"

namespace Halvrek::Systems {

class SquadBlackboardSetterSystem : public SimKit::SignalOnlySystem,
                                    public ISignalSquadSetOrder,
                                    public ISignalSquadCancelOrder,
                                    public ISignalSquadSetSoftOrder,
                                    public ISignalSquadCancelSoftOrder,
                                    public ISignalSquadSetFear,
                                    public ISignalSquadSetCancelOrderIsHasMeleeTarget {
public:
    static constexpr SystemId Id = SystemId::SquadBlackboardSetterSystem;
    // Its reactions to these signals join with its rules; until then they do nothing.
    void SquadSetOrder(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, SimKit::EntityHandle /*squadEntity*/, int32_t /*idOrder*/, SimKit::FixedVector3 /*targetPosition*/, SimKit::EntityHandle /*targetSquadEntity*/) override {}
    void SquadCancelOrder(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/) override {}
    void SquadSetSoftOrder(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*squadEntity*/, SimKit::FixedVector3 /*targetPosition*/) override {}
    void SquadCancelSoftOrder(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*squadEntity*/) override {}
    void SquadSetFear(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*squadEntity*/, SimKit::FrameBool /*status*/) override {}
    void SquadSetCancelOrderIsHasMeleeTarget(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*squadEntity*/, SimKit::FrameBool /*status*/) override {}
};

}  // namespace Halvrek::Systems
