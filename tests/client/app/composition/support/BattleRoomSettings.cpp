/*
 * Builds the hub's model bytes and edits the game settings for the battle rigs. Both byte builders
 * make a new model from the settings, fix its random seed and state, apply their one change and
 * serialise it, so callers receive bytes and no model. The two setters change the caller's object
 * in place and replace what was there.
 */
#include "tests/client/app/composition/support/BattleRoomSettings.h"

#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Client::Testing {

std::vector<uint8_t> VeteranModelBytes(const SharedLogic::GameSettingsModels::GameSettings& settings, int32_t totalBattles) {
    SharedLogic::MetaModels::MetaModel model(settings);
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    model.gameStatistics->TotalBattles = totalBattles;
    return SharedLogic::Hub::WritePayload(model);
}

std::vector<uint8_t> OwnedCardsModelBytes(const SharedLogic::GameSettingsModels::GameSettings& settings,
                                          const std::vector<std::pair<std::string, int32_t>>& cards) {
    SharedLogic::MetaModels::MetaModel model(settings);
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    SetOwnedCards(model, cards);
    return SharedLogic::Hub::WritePayload(model);
}

void SetOwnedCards(SharedLogic::MetaModels::MetaModel& model, const std::vector<std::pair<std::string, int32_t>>& cards) {
    // Emplacing starts a new list, dropping the cards the model was built with. A code named twice
    // gives two entries, as nothing is merged.
    model.collection->Cards.emplace();
    for (const auto& [code, copies] : cards) {
        SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel card;
        card.Code = code;
        card.Copies = copies;
        card.Grade = 1;
        model.collection->Cards->emplace_back(std::move(card));
    }
}

void AddOpenBattleLocation(SharedLogic::GameSettingsModels::GameSettings& settings, const std::string& location) {
    // Each variant's list is replaced by one entry, so with "field0" no other location is left to
    // draw.
    for (auto& variant : *settings.BattleVariants->Variants) {
        SharedLogic::GameSettingsModels::LocationWithProbability entry;
        entry.Code = location;
        entry.Probability = 1;
        variant->AvailableLocations.emplace().emplace_back(entry);
    }
    SharedLogic::Battle::BattleLocationSettings open;
    open.Code = location;
    open.AvailableOnStart = true;
    // The settings' locations are replaced too, so a second call with another location leaves only
    // the later one, here and in the variants.
    settings.BattleLocations.Emplace().Locations.emplace().emplace_back(open);
}

} // namespace Halvrek::Client::Testing
