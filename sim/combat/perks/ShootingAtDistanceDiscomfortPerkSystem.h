#pragma once
// ShootingAtDistanceDiscomfortPerkSystem: position 97 of the battle's system list. The squad's units
// take the perk's damage factor while the squad's target is inside its discomfort radius, checked at
// most every 0.5 s.
#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/ShootingAtDistanceDiscomfortPerk.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyShootingAtDistanceDiscomfortPerk.h"

namespace Halvrek::Systems {

using ShootingAtDistanceDiscomfortPerkFilter = SimKit::Filter<Troop, SquadAttack, ShootingAtDistanceDiscomfortPerk>;

class ShootingAtDistanceDiscomfortPerkSystem : public SimKit::FilteredSystem<ShootingAtDistanceDiscomfortPerkFilter>,
                                               public SimKit::ISignalOnComponentRemoved<ShootingAtDistanceDiscomfortPerk>,
                                               public ISignalApplyShootingAtDistanceDiscomfortPerk {
public:
    static constexpr SystemId Id = SystemId::ShootingAtDistanceDiscomfortPerkSystem;
    static constexpr SimKit::FixedPoint deltaTimeCheck = SimKit::FixedPoint::FromRaw(32768);  // 0.5 s
    void ApplyShootingAtDistanceDiscomfortPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, ShootingAtDistanceDiscomfortPerkContainer container) override;
    void Update(SimKit::Frame& frame, ShootingAtDistanceDiscomfortPerkFilter& filter) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, ShootingAtDistanceDiscomfortPerk* component) override;
};

}  // namespace Halvrek::Systems
