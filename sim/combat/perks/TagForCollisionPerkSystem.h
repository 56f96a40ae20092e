#pragma once
// TagForCollisionPerkSystem: position 111 of the battle's system list, a filtered system. It holds its place, kind and
// start state. It puts its perk on a spawned squad; its rules over
// time are not written yet.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyTagForCollisionPerk.h"

namespace Halvrek::Systems {

class TagForCollisionPerkSystem : public SimKit::FilteredSystem<PendingFilter>,
                                  public ISignalApplyTagForCollisionPerk {
public:
    static constexpr SystemId Id = SystemId::TagForCollisionPerkSystem;
    void ApplyTagForCollisionPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, TagForCollisionPerkContainer container) override;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
};

}  // namespace Halvrek::Systems
