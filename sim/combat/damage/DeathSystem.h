#pragma once
// DeathSystem: position 42 of the battle's system list, a filtered system. Notices every body whose
// health has reached zero, once: takes a dead unit out of its squad, brings down a fallen portal's
// towers and announces the death. The entity stays in the frame with its body marked dead.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

using DeathFilter = SimKit::Filter<Body, Team>;

class DeathSystem : public SimKit::FilteredSystem<DeathFilter> {
public:
    static constexpr SystemId Id = SystemId::DeathSystem;
    void Update(SimKit::Frame& frame, DeathFilter& filter) override;
    // Every tower of the team drops to 0 health.
    static void DestroyTowersWhenPortalDead(SimKit::Frame& frame, int32_t teamId);
};

}  // namespace Halvrek::Systems
