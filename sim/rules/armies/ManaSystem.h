#pragma once
// ManaSystem: position 24 of the battle's system list, a filtered system over the armies. While the
// battle runs, every army gains mana each tick (faster in the boost phase at the end of the battle
// time), up to the hand's MaxMana.
#include "platform/simkit/Filter.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using ManaFilter = SimKit::Filter<Army, Team>;

class ManaSystem : public SimKit::FilteredSystem<ManaFilter> {
public:
    static constexpr SystemId Id = SystemId::ManaSystem;
    void Update(SimKit::Frame& frame, ManaFilter& filter) override;
};

}  // namespace Halvrek::Systems
