#pragma once
// EndlessDeckDeterminingWinnerSystem: at the end of an endless-deck battle without towers and with
// unequal portals, the battle pauses while both portals are drained by the same amount until the
// weaker one is down (a grade-8 portal loses PortalHealthPerLevel[0] in timeDeterminingWinner); then
// it resumes, and the mode ends the battle by portal health.
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class EndlessDeckDeterminingWinnerSystem : public SimKit::FrameSystem {
public:
    static constexpr SystemId Id = SystemId::EndlessDeckDeterminingWinnerSystem;
    // Raw 196608.
    static constexpr SimKit::FixedPoint timeDeterminingWinner = SimKit::FixedPoint::FromInt(3);

    void Update(SimKit::Frame& frame) override;
    // Starts switched off; the endless-deck mode switches it on.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
};

}  // namespace Halvrek::Systems
