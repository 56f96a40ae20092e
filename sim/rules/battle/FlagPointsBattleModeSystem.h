#pragma once
// FlagPointsBattleModeSystem: position 56 of the battle's system list, a frame system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalStartSetupBattleMode.h"

namespace Halvrek::Systems {

class FlagPointsBattleModeSystem : public SimKit::FrameSystem,
                                   public ISignalStartSetupBattleMode {
public:
    static constexpr SystemId Id = SystemId::FlagPointsBattleModeSystem;
    void Update(SimKit::Frame& /*frame*/) override {}
    // Starts switched off; the battle rules switch it on when it is needed.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    // Its reactions to these signals join with its rules; until then they do nothing.
    void StartSetupBattleMode(SimKit::Frame& /*frame*/) override {}
};

}  // namespace Halvrek::Systems
