#pragma once
// FirstStrikeAfterChargePerkSystem: position 94 of the battle's system list. A charge begun far
// enough from its target gives every unit a damage factor for its next hit, once the charge ends.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/ChargePerk.h"
#include "sim/schema/components/FirstStrikeAfterChargePerk.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyFirstStrikeAfterChargePerk.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"

namespace Halvrek::Systems {

using FirstStrikeAfterChargePerkFilter = SimKit::Filter<FirstStrikeAfterChargePerk, ChargePerk, Squad, Troop>;

class FirstStrikeAfterChargePerkSystem : public SimKit::FilteredSystem<FirstStrikeAfterChargePerkFilter>,
                                         public ISignalOnSetSquadOrder,
                                         public ISignalApplyFirstStrikeAfterChargePerk {
public:
    static constexpr SystemId Id = SystemId::FirstStrikeAfterChargePerkSystem;
    void ApplyFirstStrikeAfterChargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, FirstStrikeAfterChargePerkContainer container) override;
    void Update(SimKit::Frame& frame, FirstStrikeAfterChargePerkFilter& filter) override;
    void OnSetSquadOrder(SimKit::Frame& frame, SimKit::EntityHandle entityRef, OrderType orderType, SimKit::EntityHandle targetEntityRef) override;
};

}  // namespace Halvrek::Systems
