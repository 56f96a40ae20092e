/*
 * Answers deck questions and passes deck edits on to the EmojiDirector, which holds the decks. The
 * inline methods keep no deck state here, so each call sees the director's present state. Removal
 * and replacement read the current deck id at the moment of the call. The copy buffer is the one
 * piece of emoji data stored in the class itself.
 */
#pragma once
// The deck-editing service of the emoji screens: questions about the current emoji deck, edits through
// the emoji director, the copy buffer of copy and paste (it lives as long as the process), and the
// refusal of deck edits while the battle tutorial runs.
#include <string>
#include <vector>

#include "client/progression/trophy_road/HandlerList.h"
#include "client/social/emoji/EmojiDirector.h"
#include "platform/signals/SignalHub.h"

namespace Halvrek::Client::Social {

// Whether the tutorials allow deck changes now.
class ITutorialDeckLock {
public:
    virtual ~ITutorialDeckLock() = default;
    [[nodiscard]] virtual bool CanChangeDeck() const = 0;
};

// Keeps references to the director, the signal port and the tutorial lock, so all three must
// outlive it.
class EmojiPlayerDecks {
public:
    static constexpr const char* TutorialNotificationLockDeck = "LockedInBattleTutorial";

    EmojiPlayerDecks(EmojiDirector& emojiDirector, Services::IMetaModelFeed& models, Services::IMetaSignalPort& metaSignals,
                     ITutorialDeckLock& tutorialDirector);

    // Can be null: GeneralDeckController tests it before it counts slots or subscribes to deck
    // changes.
    [[nodiscard]] EmojiDeckSetModel* DeckSetModel() const { return emojiDirector_.DeckSetModel(); }
    [[nodiscard]] std::vector<EmojiDeckModel*> AllDecks() const { return emojiDirector_.GetDeckSet(); }
    [[nodiscard]] EmojiDeckModel& GetCurrentDeck() const { return emojiDirector_.GetCurrentDeck(); }
    [[nodiscard]] int32_t IdCurrentDeck() const { return emojiDirector_.CurrentDeckId(); }
    [[nodiscard]] std::vector<EmojiDeckSlot*> GetCurrentSlots() const { return emojiDirector_.GetCurrentSlots(); }
    [[nodiscard]] bool CurrentDeckIsEmpty() const;
    [[nodiscard]] std::vector<EmojiModel*> GetEmojiCollection() const { return emojiDirector_.GetEmojiCollection(); }
    [[nodiscard]] std::vector<const EmojiSettings*> GetEmojiCollectionWithSettings() const { return emojiDirector_.GetAllSettings(); }
    [[nodiscard]] const EmojiSettings* GetEmojiSettings(const std::string& code) const { return emojiDirector_.GetSettingsByCode(code); }
    [[nodiscard]] EmojiDeckSlot* GetSlotFromCurrentDeck(const std::string& code) const;
    bool TryGetSlotFromCurrentDeck(const std::string& code, EmojiDeckSlot*& slot) const;
    // Relies on GetSlotFromCurrentDeck returning null for a code that is not in the deck.
    [[nodiscard]] bool HasEmojiInCurrentDeck(const std::string& code) const { return GetSlotFromCurrentDeck(code) != nullptr; }
    [[nodiscard]] EmojiDeckSlot* GetFreeSlotFromCurrentDeck() const;
    bool TryGetFreeSlotFromCurrentDeck(EmojiDeckSlot*& slot) const;
    // Fills slot just as TryGetFreeSlotFromCurrentDeck does, so it is more than a yes or no
    // question.
    bool HasFreeSlotFromCurrentDeck(EmojiDeckSlot*& slot) const { return TryGetFreeSlotFromCurrentDeck(slot); }

    // GeneralDeckController passes a slot's position in GetCurrentSlots() as slotId, here and for
    // the removal.
    void AddEmojiIntoCurrentDeck(const std::string& code, int32_t slotId) { emojiDirector_.SetEmojiToCurrentDeckSlot(code, slotId); }
    void RemoveEmojiFromCurrentDeck(int32_t slotId) { emojiDirector_.RemoveEmojiAtDeck(IdCurrentDeck(), slotId); }
    void ReplaceEmojiAtCurrentDeck(const std::vector<std::string>& codes) { emojiDirector_.ReplaceEmojiAtDeck(IdCurrentDeck(), codes); }
    void UpdateIdCurrentDeck(int32_t id);
    void SetEmojiViewed(const std::string& code) { emojiDirector_.SetEmojiViewed(code); }

    void CopyDeck(const std::vector<EmojiDeckSlot*>& slots);
    [[nodiscard]] bool HasSavedDeck() const { return !copyBuffer_.empty(); }
    // Gives out the buffer itself, not a snapshot; a caller that keeps the codes must copy them.
    [[nodiscard]] const std::vector<std::string>& CopyBuffer() const { return copyBuffer_; }
    void PasteCopyDeck();
    bool TryProceedTutorialLock();

    Progression::HandlerList<const std::string&> OnShowCollectionMessage;

private:
    EmojiDirector& emojiDirector_;
    Services::IMetaSignalPort& metaSignals_;
    ITutorialDeckLock& tutorialDirector_;
    // Emoji codes rather than slot pointers, so the copy does not depend on the life of the slots
    // it came from.
    std::vector<std::string> copyBuffer_;
    Signals::SignalSubscription modelUpdated_;
};

}  // namespace Halvrek::Client::Social
