/*
 * Adds rating to the nation of the selected deck's commander and fills in missing nation states.
 * The rating command walks from the selected battle mode to the deck set, deck, commander card and
 * nation, and ends without a change as soon as a link is missing. The state check collects the new
 * models first and hands them over in one call.
 */
#include <vector>

#include "meta/rules/commands/nations/AddRatingNationMetaCommand.h"
#include "meta/rules/commands/nations/CheckStateNationsMetaCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/cards/Nation.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Nations {

using Source::GameSettings::CardsSettings::CardSettings;
using Source::GameSettings::CardsSettings::NationNames;

void AddRatingNationMetaCommand::Execute() {
    const auto& deckSets = metaModel().deckSets->DeckSets;
    if (!deckSets) return;
    const int32_t mode = metaModel().battleVariants->SelectedBattleModeId;
    const Cards::Decks::DeckSetModel* deckSet = nullptr;
    // The first deck set of the mode is taken; a later one with the same mode id is not looked at.
    for (const auto& s : *deckSets) {
        if (s && s->BattleModeId == mode) {
            deckSet = s.Get();
            break;
        }
    }
    if (!deckSet || !deckSet->Decks) return;
    const int32_t selected = deckSet->SelectedDeck;
    // A stored index outside the decks selects nothing.
    if (selected < 0 || static_cast<size_t>(selected) >= deckSet->Decks->size()) return;
    const auto& deck = (*deckSet->Decks)[static_cast<size_t>(selected)];
    if (!deck || !deck->CommanderSlot) return;
    const auto& code = deck->CommanderSlot->Code;
    if (!code || code->empty()) return;

    const auto& cards = gameSettings().CardsSettings;
    if (!cards) return;
    const CardSettings* card = nullptr;
    if (!cards->TryGetCard(*code, card)) return;
    MetaModels::Nations::NationModel* nation = nullptr;
    // The card's nation value is the id of the state. Without such a state the rating is dropped;
    // none is created here.
    if (!TryGetNationModel(static_cast<int32_t>(card->Nation), nation)) return;
    nation->AddRating(Amount);
}

void CheckStateNationsMetaCommand::Execute() {
    std::vector<Box<MetaModels::Nations::NationModel>> created;
    // Ids are indexes into NationNames: with 3 names and a state only for id 1, models for 0 and 2
    // are made, in that order.
    for (size_t id = 0; id < NationNames.size(); ++id) {
        MetaModels::Nations::NationModel* existing = nullptr;
        if (!TryGetNationModel(static_cast<int32_t>(id), existing))
            created.emplace_back(CreateEmptyModel(static_cast<int32_t>(id)));
    }
    if (!created.empty()) metaModel().nations->AddNation(std::move(created));
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Nations
