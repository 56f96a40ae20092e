#pragma once
// AutoBattleBattleModeSystem: the battle the computer plays for both sides, by the win-points rules.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalRewardWinPoints.h"
#include "sim/schema/frame/signals/ISignalStartSetupBattleMode.h"

namespace Halvrek::Systems {

class AutoBattleBattleModeSystem : public SimKit::FrameSystem,
                          public ISignalStartSetupBattleMode,
                          public ISignalRewardWinPoints {
public:
    static constexpr SystemId Id = SystemId::AutoBattleBattleModeSystem;
    void Update(SimKit::Frame& frame) override;
    // Starts switched off; the battle controller switches on the mode of the battle.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    void StartSetupBattleMode(SimKit::Frame& frame) override;
    void RewardWinPoints(SimKit::Frame& frame, int32_t opponentPlayerIndex, SimKit::FixedPoint value) override;
};

}  // namespace Halvrek::Systems
