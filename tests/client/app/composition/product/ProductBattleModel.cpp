/*
 * Turns a list of card codes and copy counts into a serialized new-player model, which the test
 * hub then holds as bytes.
 */
#include "tests/client/app/composition/product/ProductBattleModel.h"

#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client::Testing {

void ServeOwnedCards(Halvrek::Testing::TestHubServer& hub, const std::vector<std::pair<std::string, int32_t>>& cards) {
    SharedLogic::MetaModels::MetaModel model = CompositionRig::NewPlayerModel(*CompositionRig::NewGameSettings(), false);
    // Starts a fresh empty list, dropping any cards the new account came with, so an empty
    // argument leaves the player owning none.
    model.collection->Cards.emplace();
    for (const auto& [code, copies] : cards) {
        SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel card;
        card.Code = code;
        card.Copies = copies;
        card.Grade = 1;
        // Entries are appended without merging: {"knight", 6} given twice makes two entries of 6
        // copies, not one of 12.
        model.collection->Cards->emplace_back(std::move(card));
    }
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
}

}  // namespace Halvrek::Client::Testing
