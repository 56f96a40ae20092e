/*
 * Reads and changes take separate paths here: const getters look up decks, slots, models and
 * settings when called, while the setters return nothing, so a caller learns the effect of a
 * change by reading again. Decks and slots come back as non-const pointers or references, but
 * changes are meant to go through the setters and not through those pointers. Code lookups can
 * come back empty-handed, so their results need a null check.
 */
#pragma once
// The client's facade over the emoji part of the meta model (collection, decks) and of the game
// settings. Every change is a bound meta signal; after every model load it asks for missing emojis
// and for the starting deck to be applied once. It caches nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "client/services/MetaServicePorts.h"
#include "meta/model/emoji/EmojiCollectionModel.h"
#include "meta/model/emoji/EmojiDeckSetModel.h"
#include "meta/rules/settings/emoji/EmojiSystemSettings.h"

namespace Halvrek::Client::Social {

using EmojiModel = SharedLogic::MetaModels::Emoji::EmojiModel;
using EmojiDeckModel = SharedLogic::MetaModels::Emoji::EmojiDeckModel;
using EmojiDeckSlot = SharedLogic::MetaModels::Emoji::EmojiDeckSlot;
using EmojiDeckSetModel = SharedLogic::MetaModels::Emoji::EmojiDeckSetModel;
using EmojiSettings = SharedLogics::EmojiSettings;
using EmojiType = SharedLogics::EmojiType;

class EmojiDirector {
public:
    EmojiDirector(Services::IMetaModelFeed& metaModelDirector, Services::IMetaSignalPort& signalBus,
                  Services::IGameSettingsSource& settingsProvider);

    [[nodiscard]] int32_t CurrentDeckId() const;
    [[nodiscard]] EmojiDeckSetModel* DeckSetModel() const;
    [[nodiscard]] const EmojiSettings* GetSettingsByCode(const std::string& code) const;
    // EmojiPlayerDecks::CopyDeck relies on null meaning that a code has no model, and drops such a
    // code from the copy.
    [[nodiscard]] EmojiModel* GetModelByCode(const std::string& code) const;
    [[nodiscard]] std::vector<EmojiModel*> GetEmojiCollection() const;
    [[nodiscard]] std::vector<EmojiModel*> GetAvailableEmojiCollection() const;
    [[nodiscard]] std::vector<const EmojiSettings*> GetAllSettings() const;
    [[nodiscard]] int32_t CountNorViewEmoji() const;
    // Returns a reference, so unlike DeckSetModel() it has no way to report a missing deck.
    [[nodiscard]] EmojiDeckModel& GetCurrentDeck() const;
    [[nodiscard]] std::vector<EmojiDeckSlot*> GetCurrentSlots() const;
    [[nodiscard]] std::vector<EmojiDeckModel*> GetDeckSet() const;
    bool HasFreeSlotFromCurrentDeck(EmojiDeckSlot*& slot) const;

    void SetEmojiViewed(const std::string& code);
    void SetCurrentEmojiDeck(int32_t deckId);
    void SetEmojiToCurrentDeckSlot(const std::string& emojiCode, int32_t slotId);
    void SetEmojiToDeckSlot(const std::string& emojiCode, int32_t deckId, int32_t slotId);
    void RemoveEmojiAtDeck(int32_t deckId, int32_t slotId);
    void ReplaceEmojiAtDeck(int32_t deckId, const std::vector<std::string>& codes);
    void CheckEmojiCollection();

private:
    [[nodiscard]] const SharedLogics::EmojiSystemSettings* Settings() const;

    // The three services are held by reference and must outlive the director.
    Services::IMetaModelFeed& metaModelDirector_;
    Services::IMetaSignalPort& signalBus_;
    Services::IGameSettingsSource& settingsProvider_;
    Signals::SignalSubscription modelUpdated_;
};

}  // namespace Halvrek::Client::Social
