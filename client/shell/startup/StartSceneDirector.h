#pragma once
// The start scene's one active service: downloads the preload content, then runs the loading sequence
// (server checks, migrations, sign-in, game settings, the meta model, player data, the client settings
// database, warming the first screens, the rejoin of an interrupted battle) and loads the lobby. Each
// step is awaited; cancellation (a soft restart, the end of the scope) takes effect at the checks between
// steps. It is the blocker the soft restart waits for. Main thread only.
//
// The running sequence keeps the director alive until it ends, because the lobby load ends the start
// scene's scope while the sequence still has its last steps to run.
#include <memory>
#include <string>

#include "client/shell/assets/ContentDeliveryDirector.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/shell/startup/StartSceneServices.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::Client {

struct StartSceneCollaborators {
    Signals::SignalHub* hub = nullptr; // the start scene's hub
    Tasks::FrameLoop* loop = nullptr;
    Engine::SceneManager* sceneManager = nullptr;
    Engine::TweenManager* tweens = nullptr; // none: the capacity is left alone
    std::shared_ptr<IPlayerData> playerData;
    std::shared_ptr<IBackendDirector> backendDirector;
    std::shared_ptr<RemoteAssetProvider> remoteAssetProvider;
    std::shared_ptr<ISettingsProvider> settingsProvider;
    std::shared_ptr<TemplatesProvider> templatesProvider;
    std::shared_ptr<IAuthDirector> authDirector;
    std::shared_ptr<IConnectionDirector> connectionDirector;
    MigrationsDirectorFactory migrations;
    std::shared_ptr<ITopUIConductor> topUIConductor;
    std::shared_ptr<IMetaModelDirector> metaModelDirector;
    std::shared_ptr<IRoomDirector> roomDirector;
    std::shared_ptr<ContentDeliveryDirector> contentDeliveryDirector;
    std::shared_ptr<IConnectionStatusInfoCollector> connectionStatusInfoCollector;
    std::shared_ptr<IAdsDirector> adsDirector;
    std::shared_ptr<ILobbyWarmerProxy> lobbyWarmerProxy;
};

class StartSceneDirector final : public DI::IInitializable,
                                 public DI::IDisposable,
                                 public IGameRestartBlocker,
                                 public std::enable_shared_from_this<StartSceneDirector> {
public:
    static constexpr const char* LobbySceneName = "Lobby";
    static constexpr const char* LoadingStageId = "LoadingStage";
    static constexpr int TweensCapacity = 1250;
    static constexpr int SequencesCapacity = 50;
    // The rejoin is asked for no earlier than this after the sequence began, and waited for this long.
    static Wire::TimeSpan HardReconnectDelay() { return Wire::TimeSpan::FromSeconds(10); }
    static Wire::TimeSpan HardReconnectWindow() { return Wire::TimeSpan::FromSeconds(10); }

    // Creates the director and registers it with the soft restart.
    static std::shared_ptr<StartSceneDirector> Create(StartSceneCollaborators collaborators, GameRestartDirector& restart);

    StartSceneDirector(StartSceneCollaborators collaborators, Wire::DateTime now);
    ~StartSceneDirector() override;
    StartSceneDirector(const StartSceneDirector&) = delete;
    StartSceneDirector& operator=(const StartSceneDirector&) = delete;

    void Initialize() override;
    // Cancels the sequence and removes the rejoin hooks.
    void Dispose() override;
    void PrepareToRestart() override;
    bool ReadyToRestart() override { return tasksCompleted; }

    void SetLoadingProgress(float value, LoadingStep loadingStep);
    void LogPlayerInfo(const std::string& text);

    [[nodiscard]] bool HardReconnectHooked() const { return joinedHook_ != 0 || failedHook_ != 0; }

private:
    void StartLoad();
    Tasks::Task<void> PreLoadContent();
    void OnBundlesDownloaded(ServerCommunicationResult result);
    Tasks::Task<void> Load();
    Tasks::Task<bool> ProceedMigration();
    Tasks::Task<void> Authenticate();
    Tasks::Task<void> WarmAssets();
    Tasks::Task<void> ProceedHardReconnect();
    void SubscribeToRoomDirectorEvents();
    void UnsubscribeToRoomDirectorEvents();
    void CancelHardReconnect();
    // The check between steps: true (and the sequence ended) when cancellation was requested.
    bool Canceled();
    void Cancel();

    StartSceneCollaborators c_;
    Wire::DateTime startTime;
    bool hardReconnectCanceled = false;
    std::unique_ptr<Tasks::CancellationTokenSource> tokenSource;
    Tasks::CancellationToken token;
    bool tasksCompleted = false;
    bool disposed_ = false;
    int joinedHook_ = 0, failedHook_ = 0;
};

} // namespace Halvrek::Client
