#pragma once
// BotEmojiSystem: position 16 of the battle's system list, a filtered system. It holds its place, kind and
// start state; its rules are not written yet, so it does nothing.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/PendingFilter.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalOnCardApplied.h"
#include "sim/schema/frame/signals/ISignalOnFlagCaptured.h"
#include "sim/schema/frame/signals/ISignalOnPlayerSendEmojiSignal.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"
#include "sim/schema/frame/signals/ISignalStartBattle.h"

namespace Halvrek::Systems {

class BotEmojiSystem : public SimKit::FilteredSystem<PendingFilter>,
                       public ISignalOnBattleEnded,
                       public ISignalStartBattle,
                       public ISignalOnFlagCaptured,
                       public ISignalOnCardApplied,
                       public ISignalOnPlayerSendEmojiSignal,
                       public ISignalOnSquadDead {
public:
    static constexpr SystemId Id = SystemId::BotEmojiSystem;
    void Update(SimKit::Frame& /*frame*/, PendingFilter& /*filter*/) override {}
    // Starts switched off; the battle rules switch it on when it is needed.
    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    // Its reactions to these signals join with its rules; until then they do nothing.
    void OnBattleEnded(SimKit::Frame& /*frame*/, BattleResultInfo /*result*/) override {}
    void StartBattle(SimKit::Frame& /*frame*/) override {}
    void OnFlagCaptured(SimKit::Frame& /*frame*/, int32_t /*idOwner*/) override {}
    void OnCardApplied(SimKit::Frame& /*frame*/, int32_t /*playerIndex*/, const std::string& /*code*/) override {}
    void OnPlayerSendEmojiSignal(SimKit::Frame& /*frame*/, const std::optional<std::string>& /*code*/) override {}
    void OnSquadDead(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*squadEntity*/) override {}
};

}  // namespace Halvrek::Systems
