/*
 * Refreshes where a troop is from the transforms of this tick: a single troop copies its own, a
 * squad takes the mean over its living units and gets a mean facing as well.
 */
#include "sim/rules/squads/TroopPositionSystem.h"

#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"

namespace Halvrek::Systems {

using SimKit::FixedVector3;

void TroopPositionSystem::Update(SimKit::Frame& frame, TroopPositionFilter& filter) {
    Troop* troop = filter.Get<Troop>();
    if (troop->Type == TroopType::Single) {
        troop->Position = filter.Get<SimKit::EntityTransform>()->Position;
        return;
    }
    const Squad* squad = frame.TryGetPointer<Squad>(filter.Entity);
    if (squad == nullptr) return;
    FixedVector3 position;
    FixedVector3 forward;
    int64_t count = 0;
    for (const SimKit::EntityHandle unit : frame.ResolveList(squad->Units())) {
        const Body* body = frame.TryGetPointer<Body>(unit);
        const SimKit::EntityTransform* transform = frame.TryGetPointer<SimKit::EntityTransform>(unit);
        if (body == nullptr || transform == nullptr || !body->IsAlive()) continue;
        position = position + transform->Position;
        forward = forward + transform->Forward();
        ++count;
    }
    // With no living unit the troop keeps its last position and direction, and the divisions below
    // never see zero.
    if (count == 0) return;
    troop->Position = FixedVector3{position.X / count, position.Y / count, position.Z / count};
    // The mean is not scaled back to length one: facings (1,0,0) and (0,0,1) give (0.5,0,0.5).
    troop->Direction = FixedVector3{forward.X / count, forward.Y / count, forward.Z / count};
}

}  // namespace Halvrek::Systems
