#include "sim/rules/squads/HeightControlQuerySystem.h"

#include "platform/simkit/nav/SimPhysicsScene.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/rules/settings/SettingsAccess.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::FixedVector3;

void HeightControlQuerySystem::Update(SimKit::Frame& frame, HeightControlFilter& filter) {
    const MapSettings* map = FindMapSettings(frame);
    const int32_t mask = map != nullptr ? map->GroundLayerMask : 0;
    const FixedVector3 start = filter.Get<SimKit::EntityTransform>()->Position + FixedVector3{FixedPoint::Zero, RayAbove, FixedPoint::Zero};
    const FixedVector3 end = start - FixedVector3{FixedPoint::Zero, RayLength, FixedPoint::Zero};
    // The scene is made on first use; the component pointers of the filter are not used after it.
    const int32_t index = SimKit::SimPhysicsScene::AddLineCast(frame, start, end, true, mask, true);
    if (HeightControl* control = frame.TryGetPointer<HeightControl>(filter.Entity)) control->queryHitIndex = index;
}

}  // namespace Halvrek::Systems
