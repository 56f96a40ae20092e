#pragma once
// The matchmaking screen's widgets on the shared ones: each player's plate is the player plate on its
// own object, and the arena card names the battle mode and the arena on one line.
#include <cstdint>
#include <string>

#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/ui/common/PlayerDataUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Lobby {

class MatchmakingPlayerPlateUI final : public Engine::Cloneable<MatchmakingPlayerPlateUI>, public IPlayerDataPlate {
public:
    void Setup(int32_t rating, const std::string& nickName, int32_t idAvatar, int32_t level, const std::string& rankKey) override;
    void SetupStartFriendlyInvite() override;
    void SetupSuccessFriendlyInvite() override;
    void SetupUnsuccessFriendlyInvite(SharedLogic::Messages::CancelFriendlyBattleReason reason) override;

private:
    [[nodiscard]] Halvrek::UI::PlayerDataUI* Plate() const { return gameObject().GetComponent<Halvrek::UI::PlayerDataUI>(); }
};

class MatchmakingArenaCardUI final : public Engine::Cloneable<MatchmakingArenaCardUI>, public IArenaCard {
public:
    Halvrek::UI::Text* _nameText = nullptr;
    Halvrek::UI::Text* _arenaNumberText = nullptr;
    Halvrek::UI::Image* _arenaImage = nullptr;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_nameText, _arenaNumberText, _arenaImage); }
    // The mode's name as given (already translated), or the tutorial's or training's caption for those
    // games; "Arena <n>"; the arena's picture (hidden when the arena has none).
    void UpdateNetworkArena(const std::string& gameMode, int32_t currentArena, const std::string& mapSprite,
                            LobbyGameType gameType) override;
};

}  // namespace Halvrek::Client::Lobby
