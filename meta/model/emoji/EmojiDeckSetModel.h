#pragma once
// The emoji decks and the one in use.
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/emoji/EmojiDeckModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Emoji {

class EmojiDeckSetModel {
public:
    Event<> OnChangedDeckId;

    // Wire members, in order (the misspelt name is the wire key).
    int32_t CurrentDeckId = 0;
    bool IsPresetSeted = false;
    RecordArray<EmojiDeckModel> Decks;

    // Sets nothing: the form the wire reader fills.
    EmojiDeckSetModel() = default;

    // From the emoji settings (DeckSettings with DeckCount and SlotCount): deck 0 in use, that many
    // decks of that many empty slots.
    template <class EmojiSystemSettings>
        requires(!std::is_same_v<EmojiSystemSettings, EmojiDeckSetModel>)
    explicit EmojiDeckSetModel(const EmojiSystemSettings& settings) : Decks(std::vector<Box<EmojiDeckModel>>{}) {
        const auto& deckSettings = Detail::Deref(settings.DeckSettings);
        for (int32_t i = 0; i < deckSettings.DeckCount; ++i) Decks->emplace_back(EmojiDeckModel(deckSettings.SlotCount));
    }

    // The deck id must be valid: one outside Decks throws.
    [[nodiscard]] EmojiDeckModel& GetCurrentDeck() {
        if (!Decks) throw NullReferenceError("null emoji deck array");
        if (CurrentDeckId < 0 || static_cast<size_t>(CurrentDeckId) >= Decks->size())
            throw std::out_of_range("emoji deck id");
        return *(*Decks)[static_cast<size_t>(CurrentDeckId)];
    }
    // No bound check here: GetCurrentDeck refuses a bad id when it is used.
    void SetId(int32_t id, IPostExecutionEvents& events) {
        CurrentDeckId = id;
        events.AddPostExecutionEvents([this] { OnChangedDeckId.Invoke(); });
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"CurrentDeckId">(&EmojiDeckSetModel::CurrentDeckId),
                         Key<"IsPresetSeted">(&EmojiDeckSetModel::IsPresetSeted),
                         Key<"Decks">(&EmojiDeckSetModel::Decks));
    }

    friend bool operator==(const EmojiDeckSetModel&, const EmojiDeckSetModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Emoji
