#pragma once
// FlagCaptureBattleModeSystem: the flag-capture and king-of-the-hill modes. Before the battle's length
// a side that fully holds every flag wins, or a beaten army loses; at the length the side holding more
// flags wins.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalStartSetupBattleMode.h"

namespace Halvrek::Systems {

class FlagCaptureBattleModeSystem : public SimKit::FrameSystem, public ISignalStartSetupBattleMode {
public:
    static constexpr SystemId Id = SystemId::FlagCaptureBattleModeSystem;
    void Update(SimKit::Frame& frame) override;
    // Starts switched off; the battle controller switches on the mode of the battle.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    void StartSetupBattleMode(SimKit::Frame& frame) override;
};

}  // namespace Halvrek::Systems
