#pragma once
// SquadMotorSystem: position 33 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalSquadUpdateMoveSpeed.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"

namespace Halvrek::Systems {

class SquadMotorSystem : public SimKit::FilteredSystem<PendingFilter>,
                         public ISignalSquadUpdateMoveSpeed,
                         public ISignalUnitDead {
public:
    static constexpr SystemId Id = SystemId::SquadMotorSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void SquadUpdateMoveSpeed(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/) override {}
    void UnitDead(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*unitEntityRef*/, SimKit::EntityHandle /*squadOwnerEntityRef*/) override {}
};

}  // namespace Halvrek::Systems
