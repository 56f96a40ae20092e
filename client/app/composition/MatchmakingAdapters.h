#pragma once
// The matchmaking screen's ports over the application's services: the game and room directors, the
// player's standing, and the music, server check, info dialog and friends' invitation countdowns.
#include <memory>
#include <string>

#include "client/lobby/main/MainLobbyServices.h"
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::UI::Common {
class TopUIConductor;
}

namespace Halvrek::Client {

class GameDirector;
class RoomDirector;
class IBattleSettingsSource;
class BackgroundAudioController;
class UIAudioController;
namespace Network {
class BackendDirector;
class HubsDirector;
} // namespace Network
namespace Services {
class BattleVariantsDirector;
class TrophyRoadSystem;
} // namespace Services
namespace Social {
class FriendsDirector;
}
namespace Tutorial {
class TutorialDirector;
}
namespace Lobby {
class LobbySpritesProvider;
}

// The game director's search and opponent, the room director's failed joins. A subscription keeps both
// directors alive until it is dropped.
class MatchmakingGame final : public Lobby::IMatchmakingGame {
public:
    MatchmakingGame(std::shared_ptr<GameDirector> game, std::shared_ptr<RoomDirector> room) : game_(std::move(game)), room_(std::move(room)) {}
    [[nodiscard]] Lobby::LobbyGameType CurrentGameType() const override;
    [[nodiscard]] int32_t CurrentBattleMode() const override;
    [[nodiscard]] bool IsSearchMatch() const override;
    [[nodiscard]] bool CanCancelMatchSearch() const override;
    void CancelMatchSearch() override;
    [[nodiscard]] std::shared_ptr<void> SubscribeEnemyInfo(std::function<void(const Lobby::OpponentInfo&)> handler) override;
    [[nodiscard]] std::shared_ptr<void> SubscribeCancellability(std::function<void(bool)> handler) override;
    [[nodiscard]] std::shared_ptr<void> SubscribeJoinRoomFailed(std::function<void()> handler) override;

private:
    std::shared_ptr<GameDirector> game_;
    std::shared_ptr<RoomDirector> room_;
};

// The player's plate, arena and mode from the main panel's player and trophy-road ports, the variants
// director, the lobby's sprites and the tutorial director; the rank is that of the player's level in the
// game settings' level table, as the room announces it.
class MatchmakingPlayer final : public Lobby::IMatchmakingPlayer {
public:
    struct Sources {
        std::shared_ptr<Lobby::IMainLobbyPlayer> player;
        std::shared_ptr<Services::TrophyRoadSystem> road;
        std::shared_ptr<Services::BattleVariantsDirector> variants;
        std::shared_ptr<Lobby::LobbySpritesProvider> sprites;
        std::shared_ptr<Tutorial::TutorialDirector> tutorial;
        std::shared_ptr<IBattleSettingsSource> levels;
    };
    explicit MatchmakingPlayer(Sources sources) : s_(std::move(sources)) {}
    [[nodiscard]] int32_t Trophies() const override;
    [[nodiscard]] std::string Name() const override { return s_.player->Name(); }
    [[nodiscard]] int32_t IdAvatar() const override { return s_.player->IdAvatar(); }
    [[nodiscard]] int32_t Level() const override { return s_.player->GetLevel(s_.player->ExperiencePoints()); }
    [[nodiscard]] std::string RankKey() const override;
    [[nodiscard]] int32_t CurrentArenaLevel() const override;
    [[nodiscard]] std::string CurrentArenaSprite() const override;
    [[nodiscard]] int32_t CurrentSimulationBattleMode() const override;
    [[nodiscard]] bool CanFastStartBattle() const override;

private:
    Sources s_;
};

// The lobby's music and sounds, the backend's server check, the top layer's info dialog, the hub's
// revocation and the friends director's countdowns, which drive the screen's ring.
class MatchmakingServices final : public Lobby::IMatchmakingServices {
public:
    struct Sources {
        std::shared_ptr<BackgroundAudioController> background;
        std::shared_ptr<UIAudioController> sounds;
        std::shared_ptr<Network::BackendDirector> backend;
        std::shared_ptr<::Halvrek::UI::Common::TopUIConductor> top;
        std::shared_ptr<Network::HubsDirector> hubs;
        std::shared_ptr<Social::FriendsDirector> friends;
    };
    explicit MatchmakingServices(Sources sources) : s_(std::move(sources)) {}
    void PlayNetworkPanelMusic() override;
    void PlayBackgroundSound() override;
    void StopBackgroundSound() override;
    void PlayNetworkOpponentFound() override;
    Tasks::Task<bool> CheckServerAvailability() override;
    void OpenInfoModal(const std::string& header, const std::string& information, const std::string& button) override;
    void RevokeFriendlyBattle(const std::string& userId) override;
    void StartNewTimerByUserId(const std::string& userId) override;
    void StopTimerByUserId(const std::string& userId, bool forget) override;
    void AddProfileTimerObserver(Lobby::IProfileAvatarTimer& ring, const std::string& userId) override;
    void RemoveProfileTimerObserver(Lobby::IProfileAvatarTimer& ring, const std::string& userId) override;
    [[nodiscard]] std::shared_ptr<void> SubscribeFriendlyBattleCancelled(
        std::function<void(SharedLogic::Messages::CancelFriendlyBattleReason)> handler) override;

private:
    Sources s_;
};

// The dialogs' and the informer's ports (the lobby layers, the decks' battle mode).
void BindDialogPorts(DI::DiContainer& container);

} // namespace Halvrek::Client
