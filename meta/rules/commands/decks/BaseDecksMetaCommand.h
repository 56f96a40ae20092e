#pragma once
// Base of the deck commands: lookups of deck sets, decks, slots, card models and card settings
// (the first match wins), and the deck cost the budget rules use.
#include <cstdint>
#include <optional>
#include <string_view>

#include "meta/model/cards/CardModel.h"
#include "meta/model/cards/DeckModel.h"
#include "meta/model/cards/DeckSetModel.h"
#include "meta/model/cards/DeckSlotModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/rules/settings/cards/CardSettings.h"
#include "meta/rules/settings/decks/DeckBuildingSettings.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks {

class BaseDecksMetaCommand : public MetaModels::BaseMetaCommand {
protected:
    using DeckSetModel = MetaModels::Cards::Decks::DeckSetModel;
    using DeckModel = MetaModels::Cards::Decks::DeckModel;
    using DeckSlotModel = MetaModels::Cards::Decks::DeckSlotModel;
    using CardModel = MetaModels::CardsModel::CollectionModel::CardModel;
    using CardSettings = GameSettings::CardsSettings::CardSettings;
    using DeckBuildingSettings = GameSettings::DeckBuildingsSettings::DeckBuildingSettings;

    bool TryGetDeckSetModel(int32_t battleModeId, DeckSetModel*& deckSet) const;
    // The deck at `deckId` when that is an index of the set's decks.
    static bool TryGetDeckModel(DeckSetModel& deckSet, int32_t deckId, DeckModel*& deck);
    static bool TryGetDeckSlotModel(DeckModel& deck, std::optional<std::string_view> code,
                                    DeckSlotModel*& slot);
    bool TryGetCardModel(std::optional<std::string_view> code, CardModel*& card) const;
    bool TryGetCardSettings(std::optional<std::string_view> code, const CardSettings*& settings) const;
    bool TryGetDeckBuildingSettings(int32_t battleModeId, const DeckBuildingSettings*& settings) const;
    // Cost times copies over the slots holding copies of a card that has settings.
    [[nodiscard]] int64_t DeckCost(const DeckModel& deck) const;
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Decks
