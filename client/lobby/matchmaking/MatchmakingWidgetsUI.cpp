#include "client/lobby/matchmaking/MatchmakingWidgetsUI.h"

#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Lobby {

void MatchmakingPlayerPlateUI::Setup(int32_t rating, const std::string& nickName, int32_t idAvatar, int32_t level,
                                     const std::string& rankKey) {
    if (auto* plate = Plate()) plate->Setup(rating, nickName, idAvatar, level, rankKey);
}

void MatchmakingPlayerPlateUI::SetupStartFriendlyInvite() {
    if (auto* plate = Plate()) plate->SetupStartFriendlyInvite();
}

void MatchmakingPlayerPlateUI::SetupSuccessFriendlyInvite() {
    if (auto* plate = Plate()) plate->SetupSuccessFriendlyInvite();
}

void MatchmakingPlayerPlateUI::SetupUnsuccessFriendlyInvite(SharedLogic::Messages::CancelFriendlyBattleReason reason) {
    if (auto* plate = Plate()) plate->SetupUnsuccessFriendlyInvite(reason);
}

void MatchmakingArenaCardUI::UpdateNetworkArena(const std::string& gameMode, int32_t currentArena, const std::string&, LobbyGameType) {
    if (!_nameText) return;
    _nameText->text = gameMode + ": " + Extensions::StringExtensions::Localize("Arena") + " " + std::to_string(currentArena);
}

}  // namespace Halvrek::Client::Lobby
