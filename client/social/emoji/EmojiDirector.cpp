/*
 * Answers questions about emojis, decks and settings from the current meta model and game
 * settings, and turns each requested change into a meta signal. Nothing here writes to the model
 * directly, so callers see a change only once the model reflects it. Lookups go back to the source
 * on each call, and the pointers they return refer into that model or those settings, so they
 * should not be held across a replacement. Most reads tolerate missing data, but those that need
 * the current deck throw.
 */
#include "client/social/emoji/EmojiDirector.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

#include <stdexcept>

namespace Halvrek::Client::Social {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;
}

EmojiDirector::EmojiDirector(Services::IMetaModelFeed& models, Services::IMetaSignalPort& signals,
                             Services::IGameSettingsSource& settings)
    : metaModelDirector_(models), signalBus_(signals), settingsProvider_(settings) {
    // The callback captures this object, so it must not fire after the director is gone. Each
    // model update sends both signals of CheckEmojiCollection.
    modelUpdated_ = metaModelDirector_.SubscribeMetaModelUpdated([this](Services::MetaModel&) { CheckEmojiCollection(); });
}

const SharedLogics::EmojiSystemSettings* EmojiDirector::Settings() const {
    const auto* game = settingsProvider_.CurrentGameSettings();
    return game && game->emojiSystemSettings ? game->emojiSystemSettings.Get() : nullptr;
}

// Gives 0 before a deck set exists, which can't be told apart from a real deck id of 0.
int32_t EmojiDirector::CurrentDeckId() const {
    auto* set = DeckSetModel();
    return set ? set->CurrentDeckId : 0;
}

EmojiDeckSetModel* EmojiDirector::DeckSetModel() const {
    auto* model = metaModelDirector_.CurrentMetaModel();
    return model && model->emojiDeckSet ? model->emojiDeckSet.Get() : nullptr;
}

// Linear search in settings order; the first match wins, and entries without a code are passed
// over.
const EmojiSettings* EmojiDirector::GetSettingsByCode(const std::string& code) const {
    const auto* s = Settings();
    if (!s || !s->Emojies) return nullptr;
    for (const auto& e : *s->Emojies)
        if (e && e->Code && *e->Code == code) return e.Get();
    return nullptr;
}

// Searches locked emojis too, so a non-null result doesn't mean the player can use the emoji.
EmojiModel* EmojiDirector::GetModelByCode(const std::string& code) const {
    for (auto* e : GetEmojiCollection())
        if (e->Code && *e->Code == code) return e;
    return nullptr;
}

std::vector<EmojiModel*> EmojiDirector::GetEmojiCollection() const {
    std::vector<EmojiModel*> out;
    auto* model = metaModelDirector_.CurrentMetaModel();
    if (!model || !model->emojiCollection || !model->emojiCollection->Emojies) return out;
    for (auto& e : *model->emojiCollection->Emojies)
        if (e) out.push_back(e.Get());
    return out;
}

std::vector<EmojiModel*> EmojiDirector::GetAvailableEmojiCollection() const {
    std::vector<EmojiModel*> out;
    for (auto* e : GetEmojiCollection())
        if (e->IsAvailable) out.push_back(e);
    return out;
}

std::vector<const EmojiSettings*> EmojiDirector::GetAllSettings() const {
    std::vector<const EmojiSettings*> out;
    if (const auto* s = Settings(); s && s->Emojies)
        for (const auto& e : *s->Emojies)
            if (e) out.push_back(e.Get());
    return out;
}

int32_t EmojiDirector::CountNorViewEmoji() const {
    int32_t n = 0;
    // Each emoji adds 1 only if both flags hold: two available new ones and one locked new one
    // give 2.
    for (auto* e : GetEmojiCollection()) n += e->IsAvailable && e->IsNew;
    return n;
}

EmojiDeckModel& EmojiDirector::GetCurrentDeck() const {
    auto* set = DeckSetModel();
    // A reference can't express a missing deck, so this throws where the pointer lookups return
    // null.
    if (!set) throw std::logic_error("emoji decks read before the first model");
    return set->GetCurrentDeck();
}

// Null entries are dropped, so a position in the result can differ from the one in Slots. Throws
// without a deck set, unlike GetDeckSet, which returns an empty list.
std::vector<EmojiDeckSlot*> EmojiDirector::GetCurrentSlots() const {
    std::vector<EmojiDeckSlot*> out;
    auto& deck = GetCurrentDeck();
    if (deck.Slots)
        for (auto& s : *deck.Slots)
            if (s) out.push_back(s.Get());
    return out;
}

std::vector<EmojiDeckModel*> EmojiDirector::GetDeckSet() const {
    std::vector<EmojiDeckModel*> out;
    if (auto* set = DeckSetModel(); set && set->Decks)
        for (auto& d : *set->Decks)
            if (d) out.push_back(d.Get());
    return out;
}

bool EmojiDirector::HasFreeSlotFromCurrentDeck(EmojiDeckSlot*& slot) const {
    // Cleared first so that a full deck leaves the caller with null instead of an old pointer.
    // Otherwise the first empty slot wins: with slots 0 and 1 taken and 2 and 3 empty, it is slot
    // 2.
    slot = nullptr;
    for (auto* s : GetCurrentSlots())
        if (s->IsEmpty()) {
            slot = s;
            return true;
        }
    return false;
}

void EmojiDirector::SetEmojiViewed(const std::string& code) {
    // Avoids a repeat signal for an emoji already seen. A code with no model still sends it.
    if (const auto* model = GetModelByCode(code); model && !model->IsNew) return;
    signalBus_.FireMetaSignal("ShowEmojiMetaSignal", Args(code));
}

void EmojiDirector::SetCurrentEmojiDeck(int32_t deckId) {
    signalBus_.FireMetaSignal("SetEmojiCurrentDeckIdMetaSignal", Args(deckId));
}
void EmojiDirector::SetEmojiToCurrentDeckSlot(const std::string& emojiCode, int32_t slotId) {
    // The deck id is read at the moment of the call, so a later deck switch doesn't redirect this
    // request.
    SetEmojiToDeckSlot(emojiCode, CurrentDeckId(), slotId);
}
void EmojiDirector::SetEmojiToDeckSlot(const std::string& emojiCode, int32_t deckId, int32_t slotId) {
    // Signal arguments are positional: deck, slot, then code, although this method takes the code
    // first.
    signalBus_.FireMetaSignal("SetEmojiToDeckSlotMetaSignal", Args(deckId, slotId, emojiCode));
}
void EmojiDirector::RemoveEmojiAtDeck(int32_t deckId, int32_t slotId) {
    signalBus_.FireMetaSignal("RemoveEmojiAtDeckMetaSignal", Args(deckId, slotId));
}
void EmojiDirector::ReplaceEmojiAtDeck(int32_t deckId, const std::vector<std::string>& codes) {
    // Sends the whole list of codes in one signal, with no slot ids, so their order is the only
    // position information.
    signalBus_.FireMetaSignal("ReplaceEmojiAtDeckMetaSignal", Args(deckId, codes));
}
// Runs on each model update and sends the collection check before the preset signal, both without
// arguments.
void EmojiDirector::CheckEmojiCollection() {
    signalBus_.FireMetaSignal("CheckEmojiCollectionMetaSignal", {});
    signalBus_.FireMetaSignal("SetEmojiPresetMetaSignal", {});
}

}  // namespace Halvrek::Client::Social
