#pragma once
// CollisionPerkSystem: position 80 of the battle's system list. A unit of a ramming squad that moves
// fast enough damages every hostile body it comes to touch, once per contact.
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/CollisionPerk.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyCollisionPerk.h"

namespace Halvrek::Systems {

using CollisionPerkFilter = SimKit::Filter<CollisionPerk, Body, Team, UnitMotor, SimKit::EntityTransform>;

class CollisionPerkSystem : public SimKit::FilteredSystem<CollisionPerkFilter>,
                            public ISignalApplyCollisionPerk {
public:
    static constexpr SystemId Id = SystemId::CollisionPerkSystem;
    static constexpr SimKit::FixedPoint MinSpeed = SimKit::FixedPoint::FromRaw(6554);     // 0.1
    static constexpr SimKit::FixedPoint ReachFactor = SimKit::FixedPoint::FromRaw(98304);  // 1.5
    void ApplyCollisionPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, CollisionPerkContainer container) override;
    void Update(SimKit::Frame& frame, CollisionPerkFilter& filter) override;
};

}  // namespace Halvrek::Systems
