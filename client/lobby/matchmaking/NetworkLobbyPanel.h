#pragma once
// The matchmaking screen: shown while the client looks for an opponent and until the battle scene
// replaces the lobby. It shows the player's plate, the arena and mode, the elapsed search time, the
// opponent carousel and advice texts; it reveals the opponent once known, lets the player cancel
// while cancelling is allowed, gives up after its timeout, and reacts to a failed search or room
// join, a cancelled friendly battle and the loss of focus. It does not start the search.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/lobby/conductor/LobbyConductorForward.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/lobby/main/LobbyWidgets.h"
#include "client/lobby/matchmaking/IProfileAvatarTimer.h"
#include "client/lobby/matchmaking/NetworkOpponentCarouselUI.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::Lobby {

enum class NetworkStatus : int32_t { Empty = 0, Error = 1, Ready = 2, Connecting = 3 };
enum class LobbyGameType : int32_t { None = 0, Multiplayer = 1, Training = 2, Tutorial = 3, FakeMultiplayer = 4, Friendly = 5 };

// The opponent as the room (or the computer shown as a player) tells it.
struct OpponentInfo {
    std::string UserId, NickName, RankKey;
    int32_t AvatarId = 0, Rating = 0, Level = 0;
};

// The game director and the room director, cut to what the screen follows.
class IMatchmakingGame {
public:
    virtual ~IMatchmakingGame() = default;
    [[nodiscard]] virtual LobbyGameType CurrentGameType() const = 0;
    [[nodiscard]] virtual int32_t CurrentBattleMode() const = 0;
    [[nodiscard]] virtual bool IsSearchMatch() const = 0;
    [[nodiscard]] virtual bool CanCancelMatchSearch() const = 0;
    virtual void CancelMatchSearch() = 0;
    // Dropping the result unsubscribes.
    [[nodiscard]] virtual std::shared_ptr<void> SubscribeEnemyInfo(std::function<void(const OpponentInfo&)> handler) = 0;
    [[nodiscard]] virtual std::shared_ptr<void> SubscribeCancellability(std::function<void(bool)> handler) = 0;
    [[nodiscard]] virtual std::shared_ptr<void> SubscribeJoinRoomFailed(std::function<void()> handler) = 0;
};

// What the screen shows of the player and the lobby's state.
class IMatchmakingPlayer {
public:
    virtual ~IMatchmakingPlayer() = default;
    [[nodiscard]] virtual int32_t Trophies() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual int32_t IdAvatar() const = 0;
    [[nodiscard]] virtual int32_t Level() const = 0;
    [[nodiscard]] virtual std::string RankKey() const = 0;
    [[nodiscard]] virtual int32_t CurrentArenaLevel() const = 0;  // 0-based
    [[nodiscard]] virtual std::string CurrentArenaSprite() const = 0;
    [[nodiscard]] virtual int32_t CurrentSimulationBattleMode() const = 0;
    [[nodiscard]] virtual bool CanFastStartBattle() const = 0;
};

// The music, the server check, the info dialog and the friends' invitation countdowns.
class IMatchmakingServices {
public:
    virtual ~IMatchmakingServices() = default;
    virtual void PlayNetworkPanelMusic() = 0;
    virtual void PlayBackgroundSound() = 0;
    virtual void StopBackgroundSound() = 0;
    virtual void PlayNetworkOpponentFound() = 0;
    virtual Tasks::Task<bool> CheckServerAvailability() = 0;
    virtual void OpenInfoModal(const std::string& header, const std::string& information, const std::string& button) = 0;
    virtual void RevokeFriendlyBattle(const std::string& userId) = 0;
    virtual void StartNewTimerByUserId(const std::string& userId) = 0;
    virtual void StopTimerByUserId(const std::string& userId, bool forget) = 0;
    // Attaches the screen's ring to the user's invitation countdown (or detaches it).
    virtual void AddProfileTimerObserver(IProfileAvatarTimer& ring, const std::string& userId) = 0;
    virtual void RemoveProfileTimerObserver(IProfileAvatarTimer& ring, const std::string& userId) = 0;
    [[nodiscard]] virtual std::shared_ptr<void> SubscribeFriendlyBattleCancelled(
        std::function<void(SharedLogic::Messages::CancelFriendlyBattleReason)> handler) = 0;
};

// A player's name plate (UI kit).
class IPlayerDataPlate {
public:
    virtual ~IPlayerDataPlate() = default;
    virtual void Setup(int32_t rating, const std::string& nickName, int32_t idAvatar, int32_t level, const std::string& rankKey) = 0;
    virtual void SetupStartFriendlyInvite() = 0;
    virtual void SetupSuccessFriendlyInvite() = 0;
    virtual void SetupUnsuccessFriendlyInvite(SharedLogic::Messages::CancelFriendlyBattleReason reason) = 0;
};
// The arena card (progression screens).
class IArenaCard {
public:
    virtual ~IArenaCard() = default;
    virtual void UpdateNetworkArena(const std::string& gameMode, int32_t currentArena, const std::string& mapSprite,
                                    LobbyGameType gameType) = 0;
};
// Something shown or hidden as a whole (the advice carousel).
class IShowHide {
public:
    virtual ~IShowHide() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class NetworkLobbyPanelViewUI final : public Engine::Cloneable<NetworkLobbyPanelViewUI, UI::BaseViewUI>, public IInjectable {
public:
    void InjectDependencies(DI::DiContainer& container) override;
    void Awake() override { Bind(); }
    void Bind();
    void Start() override;
    void OnDestroy() override;

    void UpdateBackButtonImmediately(bool status);
    void UpdateBackButton(bool status);
    void HideCenter();
    void SetActiveCancelButton(bool status);
    void SetTimerData(const std::string& minutes, const std::string& seconds);
    void SetPlayerInfo(int32_t rating, const std::string& nickName, int32_t idAvatar, int32_t level, const std::string& rankKey);
    void SetEnemyInfo(int32_t rating, const std::string& nickName, int32_t idAvatar, int32_t level, const std::string& rankKey);
    void SetArenaInfo(const std::string& gameMode, int32_t currentArena, const std::string& mapSprite, LobbyGameType gameType);
    void SetHeaderText(const std::string& text);
    void SetNetworkStatusText(const std::string& text);
    void SetActiveTimer(bool active);
    void ShowAdvices(bool status);
    void SetupFriendlyResult(SharedLogic::Messages::CancelFriendlyBattleReason reason);
    // Dots after the message, one step every 0.5 s: 3, 2, 1, 0, 1, 2, 3, 2 ... until stopped.
    Tasks::Task<void> DotsAnimation(std::string message);
    [[nodiscard]] static std::string DotsText(const std::string& message, int step);

    Halvrek::UI::UIEvent<> OnClickBack;

    IPlayerDataPlate* _playerInfoUI = nullptr;
    IPlayerDataPlate* _EnemyInfoUI = nullptr;
    Halvrek::UI::Button* _backButton = nullptr;
    Halvrek::UI::CanvasGroup* _backButtonCanvasGroup = nullptr;
    NetworkOpponentCarouselUI* _carousel = nullptr;
    Halvrek::UI::Text *_minText = nullptr, *_secText = nullptr, *_networkStatusText = nullptr, *_headerText = nullptr;
    Engine::GameObject* _timerRoot = nullptr;
    IShowHide* _advicesCarousel = nullptr;
    Engine::GameObject* _advicesObject = nullptr;
    IArenaCard* _arenaUi = nullptr;
    Engine::GameObject* _opponetInfoGO = nullptr;
    std::vector<Halvrek::UI::CanvasGroup*> _FadeCanvasGroup;
    Halvrek::UI::CanvasGroup* _centerCanvasGroup = nullptr;
    IProfileAvatarTimer* _opponentTimer = nullptr;
    Engine::GameObject* _opponentTimerObject = nullptr;
    Engine::TweenManager* tweens = nullptr;
    Engine::TweenHandle hideBackButtonAnimationSequence, hideCenterAnimationSequence;
};

class NetworkLobbyPanelMediatorUI final : public UI::BaseMediatorUI<NetworkLobbyPanelViewUI>, public INetworkLobbyPanel {
public:
    NetworkLobbyPanelMediatorUI(NetworkLobbyPanelViewUI& view, std::shared_ptr<Signals::SignalHub> signalBus,
                                std::shared_ptr<LobbyConductorUI> conductor, std::shared_ptr<IMatchmakingGame> game,
                                std::shared_ptr<IMatchmakingPlayer> player, std::shared_ptr<IMatchmakingServices> services);
    ~NetworkLobbyPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Dispose() override;

    void SetSearchTimeout(int32_t seconds) override { timeoutSearchSec = seconds; }
    void SetFriendlyBattlePanel(const SharedLogic::Messages::PlayerProfileData& profileData) override;
    void SetFriendlyBattlePanel(const OpenFriendlyBattleNetworkPanelSignal& signal) override;
    void CancelMatchSearch(bool permissionToRevoke) override;
    void ShowNetworkStatus(NetworkStatus networkStatus);
    void ClosePanel();

    // "minutes", "seconds" of an elapsed time: no leading zero for minutes, two digits for seconds.
    [[nodiscard]] static std::pair<std::string, std::string> ElapsedText(int32_t seconds);

    [[nodiscard]] int32_t TimeoutSearchSec() const { return timeoutSearchSec; }
    [[nodiscard]] bool IsFriendlyBattle() const { return isFriendlyBattle; }

private:
    Tasks::Task<void> OpeningSequence();
    Tasks::Task<void> ElapsedTime();
    Tasks::Task<void> Timeout(int32_t seconds);
    Tasks::Task<void> Reveal();
    Tasks::Task<void> AfterFriendlyCancel(SharedLogic::Messages::CancelFriendlyBattleReason reason);
    Tasks::Task<void> AfterSearchFailed();
    void SetupEnemyInfo(const OpponentInfo& enemyInfo);
    void SubscribeEnemyInfo();
    void SubscribeCancellability();
    [[nodiscard]] std::function<bool()> CanCancel() const;
    void OnFriendlyBattleCancelled(SharedLogic::Messages::CancelFriendlyBattleReason reason);
    void OnJoinRoomFailed();
    void OnApplicationFocusChange(bool hasFocus);
    void ResetOpponentRing();
    void SetupFriendlyOpponent(int32_t trophies, const std::string& nickname, const std::string& avatar);

    std::shared_ptr<Signals::SignalHub> hub_;
    Signals::SignalHub& signalBus_;
    Tasks::FrameLoop& loop_;
    std::shared_ptr<LobbyConductorUI> conductor_;
    std::shared_ptr<IMatchmakingGame> game_;
    std::shared_ptr<IMatchmakingPlayer> player_;
    std::shared_ptr<IMatchmakingServices> services_;

    int32_t timeoutSearchSec = 0;
    std::string connecting, lookingForAnOpponent, networkError;
    NetworkStatus preNetworkStatus = NetworkStatus::Empty;
    Tasks::CancellationTokenSource cancellationToken;
    std::optional<std::string> opponentUserId;
    bool isFriendlyBattle = false;

    Tasks::StepRoutines routines_;
    Tasks::StepRoutines::RoutineId statusRoutine = 0, elapsedRoutine = 0, timeoutRoutine = 0;
    std::shared_ptr<void> enemyInfo_, cancellability_, joinFailed_, friendlyCancelled_;
    std::vector<Signals::SignalSubscription> subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Lobby
