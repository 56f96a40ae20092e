#pragma once
// ChainLightningSpellSystem: position 66 of the battle's system list, a filtered system.
// Strikes the nearest enemy body, then jumps every HitSpeed seconds to the body of the area farthest
// from the last one struck, each jump weaker by PercentReductionDamage.
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/ChainLightningSpellCardSettings.h"
#include "sim/schema/components/ChainLightningSpellHolder.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using ChainLightningSpellSystemFilter = SimKit::Filter<ChainLightningSpellHolder>;

class ChainLightningSpellSystem : public SimKit::FilteredSystem<ChainLightningSpellSystemFilter> {
public:
    static constexpr SystemId Id = SystemId::ChainLightningSpellSystem;
    void Update(SimKit::Frame& frame, ChainLightningSpellSystemFilter& filter) override;
    static void Apply(SimKit::Frame& frame, int32_t playerIndex, const ChainLightningSpellCardSettings& settings, int32_t idGrade,
                      SimKit::FixedVector3& targetPosition);
};

}  // namespace Halvrek::Systems
