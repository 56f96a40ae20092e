/*
 * Applies the height found by the ray cast that HeightControlQuerySystem registered earlier in the
 * tick, with queryHitIndex as the link between the two.
 */
#include "sim/rules/squads/HeightControlSystem.h"

#include <vector>

#include "platform/simkit/nav/SimPhysicsScene.h"

namespace Halvrek::Systems {

void HeightControlSystem::Update(SimKit::Frame& frame, HeightControlFilter& filter) {
    // Copied by value, so isOnce can be read at the end without relying on the filter's pointer.
    const HeightControl control = *filter.Get<HeightControl>();
    if (control.queryHitIndex == 0) return;
    const std::vector<SimKit::SimPhysicsHit> hits = SimKit::SimPhysicsScene::GetLineCastHits(frame, control.queryHitIndex);
    if (hits.empty()) return;
    if (SimKit::EntityTransform* transform = frame.TryGetPointer<SimKit::EntityTransform>(filter.Entity)) {
        transform->Position.Y = hits.front().Point.Y;
    }
    if (control.isOnce) frame.Remove<HeightControl>(filter.Entity);
}

}  // namespace Halvrek::Systems
