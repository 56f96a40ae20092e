#pragma once
// Decides what kind of battle the client is about to play and drives it from the request to a
// running session: a real match search over the room director with the fall-back to a computer
// opponent shown as a player, battles against the computer, friendly rooms, the battle scene load,
// the session start with the battle's start data, cancelling, failing and resuming after a rejoin.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/room/BotClientData.h"
#include "client/room/Guid.h"
#include "client/room/RoomServices.h"
#include "client/shell/util/MatchSearchSignals.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameLoop.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Client {

class BattleSessionRunner;
class RoomDirector;
enum class AnalyticEvents : int32_t;  // client/shell/util/ShellSignals.h

// Chooses battle locations (the locations director).
class ILocationChooser {
public:
    virtual ~ILocationChooser() = default;
    [[nodiscard]] virtual std::string GetRandom() = 0;
    [[nodiscard]] virtual std::string GetRandomLocationByBattleMode(Systems::BattleMode mode) = 0;
};

// The battles the entry can start (the game director).
class IGameStarter {
public:
    virtual ~IGameStarter() = default;
    virtual void FindPVPFromCached() = 0;
    virtual void FindFakePVP() = 0;
    virtual void FindFakePVPFromStaticLocation(const std::string& code) = 0;
    virtual void StartTutorial(std::string tutorialCode) = 0;
    virtual void StartTraining() = 0;
};

class GameDirector final : public IGameStarter {
public:
    static constexpr std::chrono::milliseconds BeforeLoadBattleSceneDelay{4500};
    static constexpr std::pair<int32_t, int32_t> delayReplacePvPToPvB{9, 12};
    static constexpr std::chrono::seconds delayBeforeStartOfflineGame{3};
    static constexpr std::chrono::seconds delayBeforeStartTutorialGame{1};

    // baseConfig: the runtime configuration holding the references that never change per battle.
    GameDirector(Tasks::FrameLoop& loop, Signals::SignalHub& signals, RoomDirector& room, ILocationChooser& locations,
                 IBattleVariantsSource& variants, IBattleSettingsSource& settings, IRoomPlayerProfile& profile,
                 IBattleScenes& scenes, IClientRandom& random, BattleSessionRunner& runner, Systems::RuntimeConfig baseConfig);
    ~GameDirector() override;

    void Initialize();
    void Dispose();

    void FindPVPFromCached() override;
    void FindFakePVP() override;
    void FindFakePVPFromStaticLocation(const std::string& code) override;
    void StartTutorial(std::string tutorialCode) override;
    void StartTraining() override;
    Tasks::Task<void> CreateFriendlyBattleRoom(std::string roomName, Guid newRequestGuid);
    Tasks::Task<void> JoinPrivateRoom(std::string roomName, Guid battleRequestGuid);
    void ConfirmPlayerIsReady();
    void CancelMatchSearch();
    [[nodiscard]] bool CanCancelMatchSearch() const;
    void FinishGame();
    void ClearBattleRequestGuid() { BattleRequestGuid = Guid::Empty(); }
    void DisconnectFromRoom();
    void ReconnectInBattle();
    [[nodiscard]] bool IsReconnected() const;
    [[nodiscard]] bool InRoom() const;
    [[nodiscard]] bool IsConnectingToRoom() const;
    [[nodiscard]] const PlayerRoomInfo& GetEnemyInfo() const { return enemyPlayerInfo; }
    [[nodiscard]] PlayerRoomInfo GetLocalPlayerRoomInfo() const;
    [[nodiscard]] std::string GetLastRoomName() const;
    [[nodiscard]] std::string CurrentBattleId() const;
    void StartFromBattleScene() { CurrentBattleLocationCode = scenes_.ActiveSceneName(); }
    [[nodiscard]] bool IsSearchMatch() const { return isSearchMatch; }
    [[nodiscard]] bool CanCancelGame() const { return canCancelGame; }

    // Battle start data.
    [[nodiscard]] Systems::RuntimeConfig GenerateRuntimeConfig();
    bool RunPVPSimulation();
    bool RunPVBSimulation();
    void UpdateEnemyInfoToFake();
    void UpdateEnemyInfo(const PlayerRoomInfo& info);

    GameType CurrentGameType = GameType::None;
    std::string CurrentBattleLocationCode;
    Systems::BattleMode CurrentBattleMode = Systems::BattleMode::FlagCapture;
    int32_t CurrentBotStrength = 0;
    std::optional<std::string> CurrentTutorial;
    Guid BattleRequestGuid;

    RoomEvent<const PlayerRoomInfo&> OnEnemyPlayerInfoUpdated;
    RoomEvent<bool> OnMatchCancellabilityChange;

private:
    void CacheCurrentBattleSettings();
    void FindPVP();
    Tasks::Task<void> StartPVBInsteadOfPVP(Tasks::CancellationToken token);
    void StartPVBFromCached();
    Tasks::Task<void> StartPVB(Tasks::CancellationToken token);
    Tasks::Task<void> LoadCurrentBattleScene();
    Tasks::Task<void> LoadSceneThenRunPVB();
    void LoadBattleSceneFromRoom();
    void OnStartBattleFromRoom();
    void OnRoomDisconnect();
    void CheckFailSearch();
    void ProceedSoftReconnect();
    void ProceedHardReconnect();
    void SetCancellability(bool value);
    void NewCancellation();
    void ReleaseCancellation();
    void FireAnalytic(AnalyticEvents event);
    void ShutdownSessions();
    // Tells the battle's screens and the analytics when the room link of a running battle goes and comes back.
    void SetConnectionState(bool connected);
    bool connected_ = true;

    Tasks::FrameLoop& loop_;
    Signals::SignalHub& signals_;
    RoomDirector& room_;
    ILocationChooser& locations_;
    IBattleVariantsSource& variants_;
    IBattleSettingsSource& settings_;
    IRoomPlayerProfile& profile_;
    IBattleScenes& scenes_;
    IClientRandom& random_;
    BattleSessionRunner& runner_;
    BotClientData botClientData_;
    Systems::RuntimeConfig baseConfig_;

    PlayerRoomInfo enemyPlayerInfo;
    std::unique_ptr<Tasks::CancellationTokenSource> battleCancellationTokenSource;
    bool canCancelGame = false;
    bool isSearchMatch = false;
    std::vector<int> roomHandlers_;
    Signals::SignalSubscription restartSubscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client
