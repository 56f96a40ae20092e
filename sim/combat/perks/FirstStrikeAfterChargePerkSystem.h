#pragma once
// FirstStrikeAfterChargePerkSystem: position 94 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyFirstStrikeAfterChargePerk.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"

namespace Halvrek::Systems {

class FirstStrikeAfterChargePerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                                         public ISignalOnSetSquadOrder,
                                         public ISignalApplyFirstStrikeAfterChargePerk {
public:
    static constexpr SystemId Id = SystemId::FirstStrikeAfterChargePerkSystem;
    void ApplyFirstStrikeAfterChargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, FirstStrikeAfterChargePerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnSetSquadOrder(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entityRef*/, OrderType /*orderType*/, SimKit::EntityHandle /*targetEntityRef*/) override {}
};

}  // namespace Halvrek::Systems
