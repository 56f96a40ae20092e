/*
 * Adapts the shared player plate and the arena card to the interfaces through which the
 * matchmaking panel drives them. The plate's methods look up the PlayerDataUI on their own object
 * at each call and forward to it, so without that component they do nothing.
 */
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

void MatchmakingArenaCardUI::UpdateNetworkArena(const std::string& gameMode, int32_t currentArena, const std::string& mapSprite,
                                                LobbyGameType gameType) {
    using Extensions::StringExtensions::Localize;
    // Only the tutorial and training games replace the name with a caption; for other game types
    // gameMode is shown as passed.
    if (_nameText)
        _nameText->text = gameType == LobbyGameType::Tutorial   ? Localize("MenuTutorial")
                          : gameType == LobbyGameType::Training ? Localize("MenuTraining")
                                                                : gameMode;
    if (_arenaNumberText) _arenaNumberText->text = Localize("Arena") + " " + std::to_string(currentArena);
    if (_arenaImage) {
        _arenaImage->sprite = mapSprite;
        // The active state is written on each call, so a card hidden for an empty sprite comes
        // back when a later call names one.
        _arenaImage->gameObject().SetActive(!mapSprite.empty());
    }
}

}  // namespace Halvrek::Client::Lobby
