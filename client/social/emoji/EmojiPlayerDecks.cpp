/*
 * Answers questions about the current deck by walking its slots anew on each call, and holds a
 * copy buffer of emoji codes that CopyDeck fills and PasteCopyDeck writes to the current deck.
 * Callers ask TryProceedTutorialLock before changing a deck, because the paste itself does not
 * check the lock.
 */
#include "client/social/emoji/EmojiPlayerDecks.h"

#include "client/shell/util/StringExtensions.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Social {

EmojiPlayerDecks::EmojiPlayerDecks(EmojiDirector& emojiDirector, Services::IMetaModelFeed& models,
                                   Services::IMetaSignalPort& metaSignals, ITutorialDeckLock& tutorialDirector)
    : emojiDirector_(emojiDirector), metaSignals_(metaSignals), tutorialDirector_(tutorialDirector) {
    modelUpdated_ = models.SubscribeMetaModelUpdated([this](Services::MetaModel&) { metaSignals_.FireMetaSignal("CheckStateDecksSignal", {}); });
}

// A deck with no slots at all also counts as empty.
bool EmojiPlayerDecks::CurrentDeckIsEmpty() const {
    for (auto* s : GetCurrentSlots())
        if (!s->IsEmpty()) return false;
    return true;
}

EmojiDeckSlot* EmojiPlayerDecks::GetSlotFromCurrentDeck(const std::string& code) const {
    for (auto* s : GetCurrentSlots())
        if (s->Code && *s->Code == code) return s;
    return nullptr;
}
// On a miss the caller's pointer is overwritten with null.
bool EmojiPlayerDecks::TryGetSlotFromCurrentDeck(const std::string& code, EmojiDeckSlot*& slot) const {
    slot = GetSlotFromCurrentDeck(code);
    return slot != nullptr;
}
EmojiDeckSlot* EmojiPlayerDecks::GetFreeSlotFromCurrentDeck() const {
    for (auto* s : GetCurrentSlots())
        if (s->IsEmpty()) return s;
    return nullptr;
}
bool EmojiPlayerDecks::TryGetFreeSlotFromCurrentDeck(EmojiDeckSlot*& slot) const {
    slot = GetFreeSlotFromCurrentDeck();
    return slot != nullptr;
}

void EmojiPlayerDecks::UpdateIdCurrentDeck(int32_t id) {
    // Choosing the deck that is already current sends no change.
    if (id != IdCurrentDeck()) emojiDirector_.SetCurrentEmojiDeck(id);
}

// The old copy is dropped first, even if nothing replaces it. Gaps close up: slots holding A,
// nothing, a locked B and C leave A and C in the buffer.
void EmojiPlayerDecks::CopyDeck(const std::vector<EmojiDeckSlot*>& slots) {
    copyBuffer_.clear();
    for (const auto* s : slots) {
        if (!s || s->IsEmpty()) continue;
        const auto* model = emojiDirector_.GetModelByCode(*s->Code);
        if (model && !model->IsLocked()) copyBuffer_.push_back(*s->Code);
    }
}

void EmojiPlayerDecks::PasteCopyDeck() {
    if (HasSavedDeck()) ReplaceEmojiAtCurrentDeck(copyBuffer_);
}

// The result is the reverse of CanChangeDeck(): true means blocked, with the message already sent.
bool EmojiPlayerDecks::TryProceedTutorialLock() {
    if (tutorialDirector_.CanChangeDeck()) return false;
    OnShowCollectionMessage.Invoke(Extensions::StringExtensions::Localize(TutorialNotificationLockDeck));
    return true;
}

}  // namespace Halvrek::Client::Social
