#pragma once
// The decks of one battle mode: three player decks and the computer opponent's deck.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/model/cards/DeckModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Cards::Decks {

class DeckSetModel {
public:
    static constexpr int32_t AmountDecks = 4;
    static constexpr int32_t BotDeckId = 3;

    int32_t BattleModeId = 0;
    int32_t SelectedDeck = 0;
    RecordArray<DeckModel> Decks;

    // Sets nothing: the form the wire reader fills.
    DeckSetModel() = default;

    // From one battle mode's deck-building settings (BattleMode, AmountSlots, CommanderSlot0..2,
    // Deck0..2): four decks of AmountSlots empty slots; decks 0 to 2 take their preset when both
    // the commander setting and a non-empty slot list are present; the bot deck never does.
    template <class DeckBuildingSettings>
        requires(!std::is_same_v<DeckBuildingSettings, DeckSetModel>)
    explicit DeckSetModel(const DeckBuildingSettings& settings)
        : BattleModeId(static_cast<int32_t>(settings.BattleMode)), SelectedDeck(0), Decks(std::vector<Box<DeckModel>>{}) {
        for (int32_t i = 0; i < AmountDecks; ++i) Decks->emplace_back(DeckModel(settings.AmountSlots));
        Preset(0, settings.CommanderSlot0, settings.Deck0);
        Preset(1, settings.CommanderSlot1, settings.Deck1);
        Preset(2, settings.CommanderSlot2, settings.Deck2);
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"BattleModeId">(&DeckSetModel::BattleModeId),
                         Key<"SelectedDeck">(&DeckSetModel::SelectedDeck),
                         Key<"Decks">(&DeckSetModel::Decks));
    }

    friend bool operator==(const DeckSetModel&, const DeckSetModel&) = default;

private:
    template <class Commander, class Slots>
    void Preset(size_t deck, const Commander& commander, const Slots& slots) {
        if (!Detail::IsPresent(commander) || !Detail::IsPresent(slots)) return;
        if (Detail::Deref(slots).size() == 0) return;
        (*Decks)[deck]->SetSettings(commander, slots);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Cards::Decks
