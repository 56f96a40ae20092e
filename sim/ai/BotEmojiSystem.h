#pragma once
// BotEmojiSystem: position 16 of the battle's system list, a filtered system over the computer
// opponent's army (player index 1). Switched off at the start; the computer player's set-up switches
// it on for a computer opponent with emoji reactions. It draws the computer's emoji deck (at most 5
// types) and answers the battle's moments (start, cards, deaths, flags, the player's emojis, time,
// the end) by the reaction tables, one emoji at a time, sent after a random delay as OnSendEmoji.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/BotEmojiReactionSettings.h"
#include "sim/schema/components/BotArmyEmoji.h"
#include "sim/schema/components/EmojiType.h"
#include "sim/schema/components/EmojiWithType.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalOnCardApplied.h"
#include "sim/schema/frame/signals/ISignalOnFlagCaptured.h"
#include "sim/schema/frame/signals/ISignalOnPlayerSendEmojiSignal.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"
#include "sim/schema/frame/signals/ISignalStartBattle.h"

namespace Halvrek::Systems {

using BotEmojiFilter = SimKit::Filter<Team, BotArmyEmoji>;

class BotEmojiSystem : public SimKit::FilteredSystem<BotEmojiFilter>,
                       public SimKit::ISignalOnComponentAdded<BotArmyEmoji>,
                       public ISignalOnBattleEnded,
                       public ISignalStartBattle,
                       public ISignalOnFlagCaptured,
                       public ISignalOnCardApplied,
                       public ISignalOnPlayerSendEmojiSignal,
                       public ISignalOnSquadDead {
public:
    static constexpr SystemId Id = SystemId::BotEmojiSystem;
    static constexpr int32_t DeckSize = 5;
    // A squad death within this time of the previous one of its team counts as a group death.
    const SimKit::FixedPoint minDeltaTimeSquadGroupDead = SimKit::FixedPoint::FromInt(2);
    static constexpr SimKit::FixedPoint NoDeath = SimKit::FixedPoint::FromInt(-10);

    void OnInit(SimKit::Frame& frame) override { frame.SystemDisable(RuntimeIndex()); }
    void Update(SimKit::Frame& frame, BotEmojiFilter& filter) override;
    void OnAdded(SimKit::Frame& frame, SimKit::EntityHandle entity, BotArmyEmoji* component) override;

    void OnPlayerSendEmojiSignal(SimKit::Frame& frame, const std::optional<std::string>& code) override;
    void OnCardApplied(SimKit::Frame& frame, int32_t playerIndex, const std::string& code) override;
    void StartBattle(SimKit::Frame& frame) override;
    void OnBattleEnded(SimKit::Frame& frame, BattleResultInfo result) override;
    void OnFlagCaptured(SimKit::Frame& frame, int32_t idOwner) override;
    void OnSquadDead(SimKit::Frame& frame, SimKit::EntityHandle squadEntity) override;

    static void UpdateByTimeTrySend(SimKit::Frame& frame, SimKit::EntityHandle entity);
    static void UpdateSendPool(SimKit::Frame& frame, SimKit::EntityHandle entity);
    // At most 5 emojis of different types, in a shuffled type order.
    [[nodiscard]] static std::vector<EmojiWithType> GenerateDeck(SimKit::Frame& frame);
    static bool TryGetBotEmojiParameters(SimKit::Frame& frame, SimKit::EntityHandle& entity, const BotEmojiReactionSettings*& settings);
    static bool TryGetEmojiType(SimKit::Frame& frame, const std::string& code, EmojiType& type);
    // One probability draw; on success a suitable emoji of the deck is queued.
    static bool TrySendEmoji(SimKit::Frame& frame, SimKit::EntityHandle entity, const BaseEmojiSendSettings& settings);
    static void AddEmojiToSend(SimKit::Frame& frame, int32_t index);
};

}  // namespace Halvrek::Systems
