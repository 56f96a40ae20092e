#pragma once
// HeightControlSystem: puts an entity on the ground its height ray hit this tick (the first hit's
// height) and removes a one-shot control once applied. A ray that hit nothing changes nothing and
// keeps a one-shot control for the next tick.
#include "platform/simkit/Frame.h"
#include "sim/rules/squads/HeightControlQuerySystem.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class HeightControlSystem : public SimKit::FilteredSystem<HeightControlFilter> {
public:
    static constexpr SystemId Id = SystemId::HeightControlSystem;
    void Update(SimKit::Frame& frame, HeightControlFilter& filter) override;
};

}  // namespace Halvrek::Systems
