/*
 * Carries out the emoji commands on the model's emoji collection and emoji deck set, with the
 * emoji settings as read-only input. States are found by code, decks and slots by zero-based
 * index; a miss is a null pointer, which the activation and slot commands take as nothing to do. A
 * null collection list, deck array or slot array raises NullReferenceError instead. The collection
 * has to be filled first, which CheckEmojiCollectionCommand does from the settings. The preset and
 * the reward change no slot or state themselves but issue further commands through the
 * executioner.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandTable.h"
#include "meta/rules/commands/emoji/ActivateEmojiCommand.h"
#include "meta/rules/commands/emoji/CheckEmojiCollectionCommand.h"
#include "meta/rules/commands/emoji/EmojiRewardCommand.h"
#include "meta/rules/commands/emoji/RemoveEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/ReplaceEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/SetEmojiCurrentDeckIdCommand.h"
#include "meta/rules/commands/emoji/SetEmojiPresetCommand.h"
#include "meta/rules/commands/emoji/SetEmojiToDeckSlotCommand.h"
#include "meta/rules/commands/emoji/ShowEmojiCommand.h"
#include "meta/rules/commands/emoji/UnlockAllEmojiCommand.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji {

namespace {

using EmojiModel = ::Halvrek::SharedLogic::MetaModels::Emoji::EmojiModel;
using EmojiDeckModel = ::Halvrek::SharedLogic::MetaModels::Emoji::EmojiDeckModel;
using EmojiDeckSlot = ::Halvrek::SharedLogic::MetaModels::Emoji::EmojiDeckSlot;

std::vector<Box<EmojiModel>>& Emojis(MetaModel& model) {
    auto& list = model.emojiCollection->Emojies;
    if (!list) throw NullReferenceError("null emoji list");
    return *list;
}

// The first state with exactly that code.
EmojiModel* FindEmoji(MetaModel& model, const NullableString& code) {
    for (auto& e : Emojis(model))
        if (e && e->Code == code) return e.Get();
    return nullptr;
}

EmojiDeckModel* DeckAt(MetaModel& model, int32_t deckId) {
    auto& decks = model.emojiDeckSet->Decks;
    if (!decks) throw NullReferenceError("null emoji deck array");
    // With three decks, ids 0 to 2 pass, while -1 and 3 give null.
    if (deckId < 0 || static_cast<size_t>(deckId) >= decks->size()) return nullptr;
    return (*decks)[static_cast<size_t>(deckId)].Get();
}

EmojiDeckSlot* SlotAt(MetaModel& model, int32_t deckId, int32_t slotId) {
    EmojiDeckModel* deck = DeckAt(model, deckId);
    if (!deck) return nullptr;
    if (!deck->Slots) throw NullReferenceError("null emoji slot array");
    if (slotId < 0 || static_cast<size_t>(slotId) >= deck->Slots->size()) return nullptr;
    return (*deck->Slots)[static_cast<size_t>(slotId)].Get();
}

}  // namespace

void CheckEmojiCollectionCommand::Execute() {
    const auto& settings = gameSettings().emojiSystemSettings->Emojies;
    if (!settings) return;
    for (const auto& entry : *settings) {
        // The search runs again for each entry and sees states added a moment ago, so a code
        // listed twice in the settings gets one state, with the first entry's availability. For
        // the same reason a second run adds nothing.
        if (!entry || FindEmoji(metaModel(), entry->Code)) continue;
        Emojis(metaModel()).emplace_back(EmojiModel(entry->Code, entry->isAvailableOnStart, false));
    }
}

void ActivateEmojiCommand::Execute() {
    if (EmojiModel* emoji = FindEmoji(metaModel(), Code)) emoji->Unlock();
}

void ShowEmojiCommand::Execute() {
    if (EmojiModel* emoji = FindEmoji(metaModel(), Code)) emoji->IsNew = false;
}

void UnlockAllEmojiCommand::Execute() {
    for (auto& e : Emojis(metaModel())) {
        if (!e) continue;
        e->IsAvailable = true;
        // Also clears the mark on emojis that were available already but not yet shown.
        e->IsNew = false;
    }
}

void SetEmojiToDeckSlotCommand::Execute() {
    const EmojiModel* emoji = FindEmoji(metaModel(), EmojiCode);
    // Availability is tested only when the emoji is placed; nothing here looks at the emojis
    // already standing in slots.
    if (!emoji || !emoji->IsAvailable) return;
    if (EmojiDeckSlot* slot = SlotAt(metaModel(), DeckId, SlotId)) slot->Set(EmojiCode, *this);
}

void RemoveEmojiAtDeckCommand::Execute() {
    if (EmojiDeckSlot* slot = SlotAt(metaModel(), DeckId, SlotId)) slot->Set(std::string(), *this);
}

// Gives one text per value in the same order, because a position in the list is later a slot
// number: null, "a", true, 7 become a null code, "a", "True", "7". One value without a text form
// makes the whole call throw, so the constructor that uses it builds no command.
std::vector<NullableString> ReplaceEmojiAtDeckCommand::ToTexts(const std::vector<UntaggedValue>& values) {
    std::vector<NullableString> texts;
    for (const UntaggedValue& v : values) {
        if (v.IsNull()) {
            texts.emplace_back();
        } else if (v.Is<std::string>()) {
            // Flags are tested before integers, so a flag gets its word whatever AsInteger would
            // make of it.
            texts.emplace_back(v.As<std::string>());
        } else if (v.Is<bool>()) {
            texts.emplace_back(v.As<bool>() ? "True" : "False");
        } else if (const auto n = v.AsInteger()) {
            texts.emplace_back(std::to_string(*n));
        } else {
            throw CommandArgumentsError("an emoji code of a kind that has no text form");
        }
    }
    return texts;
}

std::optional<std::vector<NullableString>> ReplaceEmojiAtDeckCommand::ToOptionalTexts(const UntaggedValue& value) {
    // Null and an empty list differ: without a list Execute changes nothing, while an empty list
    // empties the deck's slots.
    if (value.IsNull()) return std::nullopt;
    if (!value.Is<UntaggedValue::List>()) throw CommandArgumentsError("emoji codes are not a list");
    return ToTexts(value.As<UntaggedValue::List>());
}

void ReplaceEmojiAtDeckCommand::Execute() {
    EmojiDeckModel* deck = DeckAt(metaModel(), DeckId);
    if (!deck || !Codes) return;
    if (!deck->Slots) throw NullReferenceError("null emoji slot array");
    // Runs over the slots, not the codes. With four slots and two codes, slots 0 and 1 take the
    // codes and 2 and 3 are emptied; with six codes the last two are ignored. A null slot is
    // passed over but still uses up its code.
    for (size_t i = 0; i < deck->Slots->size(); ++i) {
        auto& slot = (*deck->Slots)[i];
        if (!slot) continue;
        slot->Set(i < Codes->size() ? (*Codes)[i] : NullableString(std::string()), *this);
    }
}

void SetEmojiPresetCommand::Execute() {
    auto& deckSet = *metaModel().emojiDeckSet;
    if (deckSet.IsPresetSeted) return;
    const auto& preset = gameSettings().emojiSystemSettings->EmojiPreset;
    if (!preset) throw NullReferenceError("null emoji preset");
    // Capped by the size of the collection too: a preset of five against three states tries
    // positions 0 to 2 only. With an empty collection nothing is placed, yet the flag below is
    // still set, so the collection must be filled before this runs.
    const size_t count = std::min(preset->size(), Emojis(metaModel()).size());
    for (size_t i = 0; i < count; ++i)
        executioner().ExecuteCommand(
            std::make_unique<SetEmojiToDeckSlotCommand>(0, static_cast<int32_t>(i), (*preset)[i]));
    // Set after the loop, so an exception on the way leaves the preset open for another run.
    // Positions that were passed over do not hold it back.
    deckSet.IsPresetSeted = true;
}

void SetEmojiCurrentDeckIdCommand::Execute() { metaModel().emojiDeckSet->SetId(DeckId, *this); }

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Emoji

namespace Halvrek::SharedLogic::MetaModels::Commands {

// Only the reward's code matters here; the visual id and the reward source play no part in the
// unlocking.
void EmojiRewardCommand::Execute() { executioner().ExecuteCommand(std::make_unique<Emoji::ActivateEmojiCommand>(Reward.Code)); }

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
