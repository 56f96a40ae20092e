// The record of special offers already shown, kept as a JSON list in the preferences; apart from the
// mediator so the JSON library is parsed only here.
#include <nlohmann/json.hpp>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"

namespace Halvrek::Client::Lobby {

void MainLobbyPanelMediatorUI::SaveShowedSpecialOffers() {
    if (!s_.prefs) return;
    s_.prefs->SetString(ShowedSpecialOffersKeyPrefs, nlohmann::json(showedSpecialOffers).dump());
    s_.prefs->Save();
}

void MainLobbyPanelMediatorUI::LoadShowedSpecialOffers() {
    if (!s_.prefs) return;
    const auto stored = s_.prefs->GetString(ShowedSpecialOffersKeyPrefs);
    if (!stored) return;
    // A stored value that is not a list of texts fails the refresh (nlohmann throws).
    showedSpecialOffers = nlohmann::json::parse(*stored).get<std::vector<std::string>>();
}

}  // namespace Halvrek::Client::Lobby
