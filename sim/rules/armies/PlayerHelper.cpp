/*
 * Turns a player's start deck into the slots an army is spawned with, and works out the level of
 * the computer opponent. A DeckSlot passes through AddSlot, CreateSlotCopies and TryCreateSlot,
 * which give one ArmySlot per copy. The slots end up in a frame list wrapped in an
 * ArmySlotContainer, or in an ordinary vector when the caller wants to inspect the deck first. The
 * functions keep no state between calls: start data and settings are read from the frame each
 * time.
 */
#include "sim/rules/armies/PlayerHelper.h"

#include <algorithm>
#include <limits>

#include "platform/simkit/PlayerData.h"
#include "sim/rules/settings/BotBattleSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/MetaSettings.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/start/RuntimePlayer.h"

namespace Halvrek::Systems {

namespace {

// Points into the player's start data and owns nothing. Null means no data was sent, which both
// callers turn into an empty deck.
const std::vector<DeckSlot>* DeckOf(const SimKit::Frame& frame, int32_t playerIndex) {
    const RuntimePlayer* player = SimKit::GetPlayerData<RuntimePlayer>(frame, playerIndex);
    return player != nullptr ? &player->DeckSlots : nullptr;
}

}  // namespace

ArmySlotContainer PlayerHelper::AllocatePlayerArmySlots(SimKit::Frame& frame, int32_t playerIndex) {
    const std::vector<DeckSlot>* deck = DeckOf(frame, playerIndex);
    return AllocateArmySlots(frame, deck != nullptr ? *deck : std::vector<DeckSlot>{});
}

ArmySlotContainer PlayerHelper::AllocateArmySlots(SimKit::Frame& frame, const std::vector<DeckSlot>& deckSlots) {
    SimKit::FrameList<ArmySlot> slots = frame.AllocateList<ArmySlot>(static_cast<int32_t>(deckSlots.size()));
    for (const DeckSlot& d : deckSlots) AddSlot(frame, d.Code, d.IdGrade, d.Amount, d.PerkGrades, slots);
    ArmySlotContainer container;
    container.slots(slots.Ptr());
    return container;
}

// Takes over finished slots as they stand: ids are kept, not renumbered, so the caller must pass
// slots whose ids are already distinct.
ArmySlotContainer PlayerHelper::AllocateArmySlots(SimKit::Frame& frame, const std::vector<ArmySlot>& slots) {
    SimKit::FrameList<ArmySlot> list = frame.AllocateList<ArmySlot>(static_cast<int32_t>(slots.size()));
    for (const ArmySlot& s : slots) list.Add(s);
    ArmySlotContainer container;
    container.slots(list.Ptr());
    return container;
}

std::vector<ArmySlot> PlayerHelper::GetDeck(SimKit::Frame& frame, int32_t playerIndex) {
    std::vector<ArmySlot> slots;
    if (const std::vector<DeckSlot>* deck = DeckOf(frame, playerIndex)) {
        for (const DeckSlot& d : *deck) AddSlot(frame, d.Code, d.IdGrade, d.Amount, d.PerkGrades, slots);
    }
    return slots;
}

void PlayerHelper::AddSlot(SimKit::Frame& frame, std::string_view code, int32_t grade, int32_t amount,
                           const std::vector<int32_t>& perkGrades, SimKit::FrameList<ArmySlot>& slots) {
    // Numbering goes on from the last slot, not from the count. A deck with amounts 3 and 2 gives
    // ids 0, 1, 2 for the first card and 3, 4 for the second.
    const int32_t firstId = slots.Count() == 0 ? 0 : slots.Get(slots.Count() - 1).ID + 1;
    for (const ArmySlot& s : CreateSlotCopies(frame, code, grade, amount, perkGrades, firstId)) slots.Add(s);
}

void PlayerHelper::AddSlot(SimKit::Frame& frame, std::string_view code, int32_t grade, int32_t amount,
                           const std::vector<int32_t>& perkGrades, std::vector<ArmySlot>& slots) {
    const int32_t firstId = slots.empty() ? 0 : slots.back().ID + 1;
    for (const ArmySlot& s : CreateSlotCopies(frame, code, grade, amount, perkGrades, firstId)) slots.push_back(s);
}

std::vector<ArmySlot> PlayerHelper::CreateSlotCopies(SimKit::Frame& frame, std::string_view code, int32_t grade,
                                                     int32_t amount, const std::vector<int32_t>& perkGrades,
                                                     int32_t firstId) {
    std::vector<ArmySlot> copies;
    // An amount of zero or less gives no copies. The copies share one code, so an unknown card
    // drops them all together and leaves no hole in the ids.
    for (int32_t i = 0; i < amount; ++i) {
        ArmySlot slot;
        if (TryCreateSlot(frame, firstId + i, code, grade, perkGrades, slot)) copies.push_back(slot);
    }
    return copies;
}

bool PlayerHelper::TryCreateSlot(SimKit::Frame& frame, int32_t slotId, std::string_view code, int32_t grade,
                                 const std::vector<int32_t>& perkGrades, ArmySlot& slot) {
    // Reset first, so a failed call leaves a default slot and nothing from the caller's earlier
    // use.
    slot = ArmySlot{};
    const auto* group = frame.FindAsset<CardsGroupAsset>(GetRuntimeConfig(frame).Cards);
    const CardSettings* card = nullptr;
    // The card is checked before the perk list is allocated, so an unknown code takes no list from
    // the frame.
    if (group == nullptr || !group->TryGetCardSpec(frame, code, card)) return false;
    slot.ID = slotId;
    slot.Card = AssetRefCardSettings{card->Id};
    slot.CardGrade = grade;
    SimKit::FrameList<int32_t> perks = frame.AllocateList<int32_t>(static_cast<int32_t>(perkGrades.size()));
    for (const int32_t g : perkGrades) perks.Add(g);
    slot.PerkGrades(perks.Ptr());
    return true;
}

bool PlayerHelper::TryGetLevelIndex(SimKit::Frame& frame, int32_t playerIndex, int32_t& levelIndex) {
    const RuntimePlayer* player = SimKit::GetPlayerData<RuntimePlayer>(frame, playerIndex);
    levelIndex = player != nullptr ? player->LevelIndex : 0;
    return player != nullptr;
}

int32_t PlayerHelper::GetBotLevelIndex(SimKit::Frame& frame) {
    int32_t levelIndex = 0;
    // The result can be ignored because the call writes 0 when player 0 has no start data.
    TryGetLevelIndex(frame, 0, levelIndex);
    const RuntimePlayer* player = SimKit::GetPlayerData<RuntimePlayer>(frame, 0);
    const auto* meta = frame.FindAsset<MetaSettings>(GetRuntimeConfig(frame).Meta);
    const auto* bot = frame.FindAsset<BotBattleSettings>(GetRuntimeConfig(frame).BotBattleSettings);
    return GetBotLevelIndex(levelIndex, player != nullptr ? player->BotLevel : 0, meta, bot);
}

int32_t PlayerHelper::GetBotLevelIndex(int32_t playerLevelIndex, int32_t botLevel, const MetaSettings* metaSettings,
                                       const BotBattleSettings* botBattleSettings) {
    const BotBattleSettings::DifficultySettings* difficulty =
        botBattleSettings != nullptr ? botBattleSettings->GetDifficulty(botLevel) : nullptr;
    // Added in 64 bits, so a large level plus a large delta cannot overflow before the clamp.
    // Level 5 with a delta of -8 gives -3, which becomes 0.
    const int64_t level = static_cast<int64_t>(playerLevelIndex) + (difficulty != nullptr ? difficulty->PlayerLevelDelta : 0);
    // A negative maximum is raised to 0, because std::clamp needs its lower bound not to exceed
    // the upper one.
    const int64_t max = metaSettings != nullptr ? std::max(metaSettings->MaxPlayerLevelIndex, 0) : std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp<int64_t>(level, 0, max));
}

}  // namespace Halvrek::Systems
