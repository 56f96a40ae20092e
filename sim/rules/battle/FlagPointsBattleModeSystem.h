#pragma once
// FlagPointsBattleModeSystem: the flag-points mode. Only held flags earn win points; the battle ends at
// its length, by defeat (at once, without a determining phase) or at the target points.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalStartSetupBattleMode.h"

namespace Halvrek::Systems {

class FlagPointsBattleModeSystem : public SimKit::FrameSystem, public ISignalStartSetupBattleMode {
public:
    static constexpr SystemId Id = SystemId::FlagPointsBattleModeSystem;
    void Update(SimKit::Frame& frame) override;
    // Starts switched off; the battle controller switches on the mode of the battle.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    void StartSetupBattleMode(SimKit::Frame& frame) override;
};

}  // namespace Halvrek::Systems
