#pragma once
// TroopPositionSystem: position 36 of the battle's system list, a filtered system. Keeps a squad's
// Troop.Position and Troop.Direction at the mean of its living units, a single troop's at its transform.
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using TroopPositionFilter = SimKit::Filter<Troop, SimKit::EntityTransform>;

class TroopPositionSystem : public SimKit::FilteredSystem<TroopPositionFilter> {
public:
    static constexpr SystemId Id = SystemId::TroopPositionSystem;
    void Update(SimKit::Frame& frame, TroopPositionFilter& filter) override;
};

}  // namespace Halvrek::Systems
