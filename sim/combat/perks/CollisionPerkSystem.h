#pragma once
// CollisionPerkSystem: position 80 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyCollisionPerk.h"

namespace Halvrek::Systems {

class CollisionPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                            public ISignalApplyCollisionPerk {
public:
    static constexpr SystemId Id = SystemId::CollisionPerkSystem;
    void ApplyCollisionPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, CollisionPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
