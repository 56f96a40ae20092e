#pragma once
// FirstHitKillAfterChargePerkSystem: position 95 of the battle's system list. A charge begun far
// enough from its target gives every unit a chance to kill listed kinds of troop with its next hit.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/ChargePerk.h"
#include "sim/schema/components/FirstHitKillAfterChargePerk.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyFirstHitKillAfterChargePerk.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"

namespace Halvrek::Systems {

using FirstHitKillAfterChargePerkFilter = SimKit::Filter<FirstHitKillAfterChargePerk, ChargePerk, Squad, Troop>;

class FirstHitKillAfterChargePerkSystem : public SimKit::FilteredSystem<FirstHitKillAfterChargePerkFilter>,
                                          public ISignalOnSetSquadOrder,
                                          public ISignalApplyFirstHitKillAfterChargePerk {
public:
    static constexpr SystemId Id = SystemId::FirstHitKillAfterChargePerkSystem;
    void ApplyFirstHitKillAfterChargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, FirstHitKillAfterChargePerkContainer container) override;
    void Update(SimKit::Frame& frame, FirstHitKillAfterChargePerkFilter& filter) override;
    void OnSetSquadOrder(SimKit::Frame& frame, SimKit::EntityHandle entityRef, OrderType orderType, SimKit::EntityHandle targetEntityRef) override;
};

}  // namespace Halvrek::Systems
