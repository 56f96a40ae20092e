#pragma once
// SquadDeathSystem: position 43 of the battle's system list, a filtered system. Removes a squad whose
// last unit has died, after paying out its win points and raising the death signals and event.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using SquadDeathFilter = SimKit::Filter<Squad, Team>;

class SquadDeathSystem : public SimKit::FilteredSystem<SquadDeathFilter> {
public:
    static constexpr SystemId Id = SystemId::SquadDeathSystem;
    // The delay before the army's defeat is checked after one of its squads died.
    static constexpr SimKit::FixedPoint DelayDefeated = SimKit::FixedPoint::FromRaw(32768);  // 0.5 s

    void Update(SimKit::Frame& frame, SquadDeathFilter& filter) override;
};

}  // namespace Halvrek::Systems
