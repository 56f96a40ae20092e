#pragma once
// StunPerkSystem: position 78 of the battle's system list. Puts the stun perk on a spawned squad and
// owns the stun state of every body: apply, extend, count down, end.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyStun.h"
#include "sim/schema/frame/signals/ISignalApplyStunPerk.h"

namespace Halvrek::Systems {

using StunEffectFilter = SimKit::Filter<StunEffect, Body>;

class StunPerkSystem : public SimKit::FilteredSystem<StunEffectFilter>,
                       public ISignalApplyStun,
                       public ISignalApplyStunPerk {
public:
    static constexpr SystemId Id = SystemId::StunPerkSystem;
    void ApplyStunPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, StunPerkContainer container) override;
    void Update(SimKit::Frame& frame, StunEffectFilter& filter) override;
    void ApplyStun(SimKit::Frame& frame, SimKit::EntityHandle target, SimKit::FixedPoint duration) override;
};

}  // namespace Halvrek::Systems
