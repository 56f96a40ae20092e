#pragma once
// ChargePerkSystem: position 70 of the battle's system list. A squad under an Attack order speeds up
// once its target is within the perk's distance, until one of its units engages or the order changes.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/ChargePerk.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyChargePerk.h"

namespace Halvrek::Systems {

using ChargePerkFilter = SimKit::Filter<ChargePerk, Squad, Troop>;

class ChargePerkSystem : public SimKit::FilteredSystem<ChargePerkFilter>,
                         public ISignalApplyChargePerk {
public:
    static constexpr SystemId Id = SystemId::ChargePerkSystem;
    void ApplyChargePerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ChargePerkContainer container) override;
    void Update(SimKit::Frame& frame, ChargePerkFilter& filter) override;
    // The distance from the squad to its last order's target; false when that target is gone.
    static bool TryGetTargetDistance(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, SimKit::FixedPoint& distance);
    // At least one unit of the squad is in an attack.
    [[nodiscard]] static bool IsEngaged(SimKit::Frame& frame, SimKit::EntityHandle squadEntity);
};

}  // namespace Halvrek::Systems
