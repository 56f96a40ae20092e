// The record of special offers already shown, kept as a JSON list in the preferences; apart from the
// mediator so the JSON library is parsed only here.
#include <nlohmann/json.hpp>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "platform/engine/JsonText.h"

namespace Halvrek::Client::Lobby {

void MainLobbyPanelMediatorUI::SaveShowedSpecialOffers() {
    if (!s_.prefs) return;
    s_.prefs->SetString(ShowedSpecialOffersKeyPrefs, Halvrek::Engine::JsonText(nlohmann::json(showedSpecialOffers)));
    s_.prefs->Save();
}

void MainLobbyPanelMediatorUI::LoadShowedSpecialOffers() {
    if (!s_.prefs) return;
    const auto stored = s_.prefs->GetString(ShowedSpecialOffersKeyPrefs);
    if (!stored) return;
    // A stored value that is not a list of texts fails the refresh (nlohmann throws).
    showedSpecialOffers = Halvrek::Engine::ParseJson(*stored).get<std::vector<std::string>>();
}

}  // namespace Halvrek::Client::Lobby
