#pragma once
// WinPointsBattleModeSystem: position 54 of the battle's system list, a frame system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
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
    void Update(SimKit::Frame& /*frame*/) override {}
    // Starts switched off; the battle rules switch it on when it is needed.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    // Its reactions to these signals join with its rules; until then they do nothing.
    void StartSetupBattleMode(SimKit::Frame& /*frame*/) override {}
    void RewardWinPoints(SimKit::Frame& /*frame*/, int32_t /*opponentPlayerIndex*/, SimKit::FixedPoint /*value*/) override {}
};

}  // namespace Halvrek::Systems
