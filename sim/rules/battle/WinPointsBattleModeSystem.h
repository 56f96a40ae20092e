#pragma once
// WinPointsBattleModeSystem: the win-points mode. Flags and destroyed cards earn win points; the battle
// ends at its length (more whole points wins), by defeat or at the target points. A wipe-out first
// pauses the battle while WinPointsDeterminingWinnerSystem fills the winner's points.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalRewardWinPoints.h"
#include "sim/schema/frame/signals/ISignalStartSetupBattleMode.h"

namespace Halvrek::Systems {

class WinPointsBattleModeSystem : public SimKit::FrameSystem,
                          public ISignalStartSetupBattleMode,
                          public ISignalRewardWinPoints {
public:
    static constexpr SystemId Id = SystemId::WinPointsBattleModeSystem;
    void Update(SimKit::Frame& frame) override;
    // Starts switched off; the battle controller switches on the mode of the battle.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    void StartSetupBattleMode(SimKit::Frame& frame) override;
    void RewardWinPoints(SimKit::Frame& frame, int32_t opponentPlayerIndex, SimKit::FixedPoint value) override;
};

}  // namespace Halvrek::Systems
