#pragma once
// WinPointsDeterminingWinnerSystem: after a wipe-out in the win-points modes the battle pauses while
// this system fills the winner's points up to the target (within timeDeterminingWinner); then it
// resumes the battle, whose mode ends it by extermination.
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class WinPointsDeterminingWinnerSystem : public SimKit::FrameSystem {
public:
    static constexpr SystemId Id = SystemId::WinPointsDeterminingWinnerSystem;
    // Time in which an empty winner's points fill up to the target (raw 327680).
    static constexpr SimKit::FixedPoint timeDeterminingWinner = SimKit::FixedPoint::FromInt(5);

    void Update(SimKit::Frame& frame) override;
    // Starts switched off; a wipe-out in a win-points mode switches it on.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
};

}  // namespace Halvrek::Systems
