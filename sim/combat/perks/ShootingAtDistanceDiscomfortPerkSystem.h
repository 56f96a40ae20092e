#pragma once
// ShootingAtDistanceDiscomfortPerkSystem: position 97 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyShootingAtDistanceDiscomfortPerk.h"

namespace Halvrek::Systems {

class ShootingAtDistanceDiscomfortPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                                               public ISignalApplyShootingAtDistanceDiscomfortPerk {
public:
    static constexpr SystemId Id = SystemId::ShootingAtDistanceDiscomfortPerkSystem;
    void ApplyShootingAtDistanceDiscomfortPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ShootingAtDistanceDiscomfortPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
