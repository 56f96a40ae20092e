#pragma once
// EndlessDeckDeterminingWinnerSystem: position 58 of the battle's system list, a frame system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class EndlessDeckDeterminingWinnerSystem : public SimKit::FrameSystem {
public:
    static constexpr SystemId Id = SystemId::EndlessDeckDeterminingWinnerSystem;
    void Update(SimKit::Frame& /*frame*/) override {}
    // Starts switched off; the battle rules switch it on when it is needed.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
};

}  // namespace Halvrek::Systems
