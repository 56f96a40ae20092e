/*
 * Lets the computer's army send emojis, as reactions to battle events and at set times. Each
 * reaction looks for settings entries that fit the event and hands them to TrySendEmoji, which
 * rolls the entry's probability and draws a fitting emoji from the army's deck. The drawn emoji
 * waits in a single pending place on BotArmyEmoji until UpdateSendPool finds its time come and
 * raises the event. OnAdded has to fill that component first, since the deck, the settings
 * reference and the timed flags all come from it.
 */
#include "sim/ai/BotEmojiSystem.h"

#include <algorithm>
#include <array>

#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/battle/Time.h"
#include "sim/rules/settings/BotEmojisSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

const BotEmojisSettings* EmojisOf(const Frame& frame) { return frame.FindAsset<BotEmojisSettings>(GetRuntimeConfig(frame).BotEmojisSettings); }

bool Has(const std::vector<EmojiType>& types, EmojiType type) { return std::find(types.begin(), types.end(), type) != types.end(); }

// The entries of a list in order; the first that queues an emoji ends the reaction.
template <class Entries, class Applies>
void React(Frame& frame, const Entries& entries, Applies applies) {
    EntityHandle entity;
    const BotEmojiReactionSettings* settings = nullptr;
    // Without a bot army, its component or its settings the event is ignored and no random number
    // is drawn.
    if (!BotEmojiSystem::TryGetBotEmojiParameters(frame, entity, settings)) return;
    for (const auto& entry : entries(*settings)) {
        // A later entry gets its own roll only when the earlier ones did not apply or failed.
        if (applies(entry) && BotEmojiSystem::TrySendEmoji(frame, entity, entry)) return;
    }
}

}  // namespace

void BotEmojiSystem::Update(Frame& frame, BotEmojiFilter& filter) {
    UpdateByTimeTrySend(frame, filter.Entity);
    UpdateSendPool(frame, filter.Entity);
}

void BotEmojiSystem::OnAdded(Frame& frame, EntityHandle entity, BotArmyEmoji* /*component*/) {
    const RuntimeConfig& config = GetRuntimeConfig(frame);
    const std::vector<EmojiWithType> deck = GenerateDeck(frame);
    const auto* reactions = frame.FindAsset<BotEmojiReactionSettings>(config.BotEmojiReactionSettings);
    // One flag for each timed entry, matched by index in UpdateByTimeTrySend. Without the asset
    // the list is empty.
    const int32_t timed = reactions != nullptr ? static_cast<int32_t>(reactions->ByTimeSettings.size()) : 0;
    SimKit::FrameList<EmojiWithType> emojis = frame.AllocateList<EmojiWithType>(DeckSize);
    for (const EmojiWithType& e : deck) emojis.Add(e);
    SimKit::FrameList<SimKit::FrameBool> statuses = frame.AllocateList<SimKit::FrameBool>(timed);
    for (int32_t i = 0; i < timed; ++i) statuses.Add(SimKit::FrameBool(false));
    // The list allocations may move components: look the component up again.
    BotArmyEmoji* emoji = frame.TryGetPointer<BotArmyEmoji>(entity);
    if (emoji == nullptr) return;
    emoji->ReactionSettings = AssetRefBotEmojiReactionSettings{config.BotEmojiReactionSettings};
    emoji->Emojis(emojis.Ptr());
    emoji->ByTimeTrySendStatuses(statuses.Ptr());
    emoji->TimeLastSquadDeadTeam0 = NoDeath;
    emoji->TimeLastSquadDeadTeam1 = NoDeath;
}

// Builds the deck: at most DeckSize emojis, each of a different type, taken in random order. A
// type with no emoji in the asset is skipped, so the deck can come out shorter.
std::vector<EmojiWithType> BotEmojiSystem::GenerateDeck(Frame& frame) {
    std::vector<EmojiWithType> deck;
    const BotEmojisSettings* emojis = EmojisOf(frame);
    std::array<EmojiType, 7> types{EmojiType::LaughPositive, EmojiType::Angry,    EmojiType::SadDisappointed, EmojiType::SurprisedWorried,
                                   EmojiType::Kiss,          EmojiType::WinkSmirk, EmojiType::Love};
    SimKit::FrameRandom& rng = Globals(frame).RngSession;
    // Shuffles from the back: the first round swaps a random place of 0 to 6 with place 6, the
    // last one of 0 to 1 with place 1. These six draws come before the asset test, so a missing
    // asset does not change how many are used here.
    for (int32_t n = static_cast<int32_t>(types.size()); n >= 2; --n) std::swap(types[static_cast<size_t>(rng.Next(0, n))], types[static_cast<size_t>(n - 1)]);
    if (emojis == nullptr) return deck;
    for (const EmojiType type : types) {
        if (static_cast<int32_t>(deck.size()) >= DeckSize) break;
        std::vector<int32_t> indices;
        for (size_t i = 0; i < emojis->Container.Emojis.size(); ++i) {
            if (emojis->Container.Emojis[i].Type == type) indices.push_back(static_cast<int32_t>(i));
        }
        if (indices.empty()) continue;
        // The index points into Container.Emojis and is kept up to the send, so it holds only
        // while the asset's order stays the same.
        deck.push_back(EmojiWithType{type, indices[static_cast<size_t>(rng.Next(0, static_cast<int32_t>(indices.size())))]});
    }
    return deck;
}

// On true, entity is the bot army, it has a BotArmyEmoji and settings is not null. Callers rely on
// this and use the component without a further test.
bool BotEmojiSystem::TryGetBotEmojiParameters(Frame& frame, EntityHandle& entity, const BotEmojiReactionSettings*& settings) {
    settings = nullptr;
    if (!ArmyHelper::TryGetBotArmy(frame, entity)) return false;
    const BotArmyEmoji* emoji = frame.TryGetPointer<BotArmyEmoji>(entity);
    if (emoji == nullptr) return false;
    settings = frame.FindAsset<BotEmojiReactionSettings>(emoji->ReactionSettings.Id);
    return settings != nullptr;
}

bool BotEmojiSystem::TryGetEmojiType(Frame& frame, const std::string& code, EmojiType& type) {
    const BotEmojisSettings* emojis = EmojisOf(frame);
    return emojis != nullptr && emojis->TryGetEmojiType(frame, code, type);
}

// True means an emoji was drawn and passed on, even if AddEmojiToSend then drops it because
// another is waiting.
bool BotEmojiSystem::TrySendEmoji(Frame& frame, EntityHandle entity, const BaseEmojiSendSettings& settings) {
    const FixedPoint r = Globals(frame).RngSession.NextFixed();
    // A draw equal to Probability still passes: with 0.25, a draw of 0.25 goes on and 0.3 stops.
    if (r > settings.Probability) return false;
    const BotArmyEmoji* emoji = frame.TryGetPointer<BotArmyEmoji>(entity);
    if (emoji == nullptr) return false;
    std::vector<int32_t> candidates;
    for (const EmojiWithType& e : frame.ResolveList(emoji->Emojis())) {
        if (Has(settings.SuitableSendTypes, e.Type)) candidates.push_back(e.Index);
    }
    if (candidates.empty()) return false;
    AddEmojiToSend(frame, candidates[static_cast<size_t>(Globals(frame).RngSession.Next(0, static_cast<int32_t>(candidates.size())))]);
    return true;
}

void BotEmojiSystem::AddEmojiToSend(Frame& frame, int32_t index) {
    EntityHandle entity;
    const BotEmojiReactionSettings* settings = nullptr;
    if (!TryGetBotEmojiParameters(frame, entity, settings)) return;
    BotArmyEmoji* emoji = frame.TryGetPointer<BotArmyEmoji>(entity);
    // One emoji waits at a time; a later one is dropped.
    if (static_cast<bool>(emoji->IsNeedSend)) return;
    emoji->IsNeedSend = SimKit::FrameBool(true);
    emoji->SendIndex = index;
    emoji->TimeSend = Time::GetCurrentTime(frame) + Globals(frame).RngSession.Next(settings->DelaySend.X, settings->DelaySend.Y);
}

void BotEmojiSystem::UpdateByTimeTrySend(Frame& frame, EntityHandle entity) {
    const BotArmyEmoji* emoji = frame.TryGetPointer<BotArmyEmoji>(entity);
    if (emoji == nullptr) return;
    const auto* settings = frame.FindAsset<BotEmojiReactionSettings>(emoji->ReactionSettings.Id);
    if (settings == nullptr) return;
    SimKit::FrameList<SimKit::FrameBool> statuses = frame.ResolveList(emoji->ByTimeTrySendStatuses());
    if (!statuses.IsValid()) return;
    const FixedPoint elapsed = Globals(frame).BattleController.BattleTimer;
    // The flags were allocated for the number of entries found in OnAdded; the smaller count keeps
    // both indexes in range.
    const int32_t count = std::min(statuses.Count(), static_cast<int32_t>(settings->ByTimeSettings.size()));
    for (int32_t i = 0; i < count; ++i) {
        // At most one due entry is handled per update. With entries at 30 and 60 and the timer at
        // 61, this update takes the first and the next update the second. The flag is set before
        // the roll, so an entry gets one try even if it sends nothing.
        if (static_cast<bool>(statuses.Get(i)) || FixedPoint::FromInt(settings->ByTimeSettings[static_cast<size_t>(i)].Time) > elapsed) continue;
        *statuses.GetPointer(i) = SimKit::FrameBool(true);
        TrySendEmoji(frame, entity, settings->ByTimeSettings[static_cast<size_t>(i)]);
        return;
    }
}

void BotEmojiSystem::UpdateSendPool(Frame& frame, EntityHandle entity) {
    BotArmyEmoji* emoji = frame.TryGetPointer<BotArmyEmoji>(entity);
    if (emoji == nullptr || !static_cast<bool>(emoji->IsNeedSend) || Time::GetCurrentTime(frame) < emoji->TimeSend) return;
    // Freed before the index test, so an index outside the asset's list is discarded instead of
    // blocking later emojis.
    emoji->IsNeedSend = SimKit::FrameBool(false);
    const BotEmojisSettings* emojis = EmojisOf(frame);
    if (emojis == nullptr || emoji->SendIndex < 0 || emoji->SendIndex >= static_cast<int32_t>(emojis->Container.Emojis.size())) return;
    const Team* team = frame.TryGetPointer<Team>(entity);
    frame.Events().Raise<EventOnSendEmoji>(team != nullptr ? team->ID : 1,
                                           EventText(emojis->Container.Emojis[static_cast<size_t>(emoji->SendIndex)].Code));
}

void BotEmojiSystem::OnPlayerSendEmojiSignal(Frame& frame, const std::optional<std::string>& code) {
    EmojiType type{};
    // A player emoji with no code, or one whose type is not found, gets no reply.
    if (!code || !TryGetEmojiType(frame, *code, type)) return;
    EntityHandle entity;
    const BotEmojiReactionSettings* settings = nullptr;
    if (!TryGetBotEmojiParameters(frame, entity, settings)) return;
    for (const ReplyEmojiSendSettings& entry : settings->ReplySettings) {
        for (const EmojiType incoming : entry.SuitableIncomingTypes) {
            // A failed roll does not end the search: a later entry listing the same type gets its
            // own try.
            if (incoming == type && TrySendEmoji(frame, entity, entry)) return;
        }
    }
}

void BotEmojiSystem::OnCardApplied(Frame& frame, int32_t playerIndex, const std::string& code) {
    const auto* group = frame.FindAsset<CardsGroupAsset>(GetRuntimeConfig(frame).Cards);
    const CardSettings* card = nullptr;
    // Without the cards group card stays null, and entries can then match only by code.
    if (group != nullptr) group->TryGetCardSpec(frame, code, card);
    React(frame, [](const BotEmojiReactionSettings& s) -> const auto& { return s.ApplyCardSettings; },
          [&](const ApplyCardEmojiSendSettings& e) {
              if (e.PlayerIndex != playerIndex) return false;
              if (std::find(e.Codes.begin(), e.Codes.end(), code) != e.Codes.end()) return true;
              return card != nullptr && std::find(e.CardTypes.begin(), e.CardTypes.end(), card->CardType) != e.CardTypes.end();
          });
}

void BotEmojiSystem::StartBattle(Frame& frame) {
    React(frame, [](const BotEmojiReactionSettings& s) -> const auto& { return s.OnStartBattleSettings; },
          [](const OnStartBattleEmojiSendSettings&) { return true; });
}

void BotEmojiSystem::OnBattleEnded(Frame& frame, BattleResultInfo result) {
    React(frame, [](const BotEmojiReactionSettings& s) -> const auto& { return s.OnEndBattleSettings; },
          [&](const OnEndBattleEmojiSendSettings& e) { return e.IdWinner == result.IdWinner; });
}

void BotEmojiSystem::OnFlagCaptured(Frame& frame, int32_t idOwner) {
    React(frame, [](const BotEmojiReactionSettings& s) -> const auto& { return s.OnFlagCapturedSettings; },
          [&](const OnFlagCapturedEmojiSendSettings& e) { return e.IdOwner == idOwner; });
}

// Reacts to a squad's death, telling a lone one from one that follows shortly on another of the
// same team.
void BotEmojiSystem::OnSquadDead(Frame& frame, EntityHandle squadEntity) {
    const Team* team = frame.TryGetPointer<Team>(squadEntity);
    if (team == nullptr) return;
    const int32_t teamId = team->ID;
    EntityHandle entity;
    const BotEmojiReactionSettings* settings = nullptr;
    if (!TryGetBotEmojiParameters(frame, entity, settings)) return;
    const FixedPoint now = Time::GetCurrentTime(frame);
    const BotArmyEmoji* emoji = frame.TryGetPointer<BotArmyEmoji>(entity);
    const FixedPoint last = teamId == 0 ? emoji->TimeLastSquadDeadTeam0 : emoji->TimeLastSquadDeadTeam1;
    // The gap must be strictly shorter than the minimum for the group list; a gap equal to it
    // counts as a single death.
    const std::vector<OnSquadDeadEmojiSendSettings>& list =
        now - last < minDeltaTimeSquadGroupDead ? settings->OnSquadGroupDeadSettings : settings->OnSquadDeadSettings;
    bool sent = false;
    for (const OnSquadDeadEmojiSendSettings& entry : list) {
        if (entry.PlayerIndex != teamId) continue;
        sent = TrySendEmoji(frame, entity, entry);
        // Unlike React, this stops at the first entry for the team even if its roll fails.
        break;
    }
    // A reaction that sent sets the team's time back to NoDeath, as OnAdded does; otherwise this
    // death becomes the one the next is measured from.
    BotArmyEmoji* current = frame.TryGetPointer<BotArmyEmoji>(entity);
    (teamId == 0 ? current->TimeLastSquadDeadTeam0 : current->TimeLastSquadDeadTeam1) = sent ? NoDeath : now;
}

}  // namespace Halvrek::Systems
