#pragma once
// BotEmojiSystem: position 16 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class BotEmojiSystem : public SimKit::FilteredSystem<PendingFilter> {
public:
    static constexpr SystemId Id = SystemId::BotEmojiSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Starts switched off; the battle rules switch it on when it is needed.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
};

}  // namespace Halvrek::Systems
