#pragma once
// HeightControlQuerySystem: for every entity with HeightControl, a vertical ray from 10 units above to
// 10 units below it against the map's ground layers (static colliders only), registered before the
// kit's physics step resolves this tick's casts. HeightControlSystem applies the hit later in the tick.
#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/schema/components/HeightControl.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

struct HeightControlFilter : SimKit::Filter<HeightControl, SimKit::EntityTransform> {};

class HeightControlQuerySystem : public SimKit::FilteredSystem<HeightControlFilter> {
public:
    static constexpr SystemId Id = SystemId::HeightControlQuerySystem;
    static constexpr SimKit::FixedPoint RayAbove = SimKit::FixedPoint::FromInt(10);
    static constexpr SimKit::FixedPoint RayLength = SimKit::FixedPoint::FromInt(20);

    void Update(SimKit::Frame& frame, HeightControlFilter& filter) override;
};

}  // namespace Halvrek::Systems
