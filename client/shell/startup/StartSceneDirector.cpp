/*
 * Runs the start scene's loading as a chain of coroutines on one shared cancellation token.
 * Initialize goes through StartLoad to PreLoadContent, whose download result OnBundlesDownloaded
 * turns into either a launch of Load or a restart after an error. Load then awaits the remaining
 * steps in order, with ProceedMigration, Authenticate, WarmAssets and ProceedHardReconnect as its
 * helpers. The chain reports its end through tasksCompleted, which ReadyToRestart returns, so a
 * path that stops early has to set it too.
 */
#include "client/shell/startup/StartSceneDirector.h"

#include <exception>

#include "platform/log/EngineLog.h"

namespace Halvrek::Client {

const char* ToString(ServerCommunicationResult result) {
    // There is no default label, so a compiler can warn about an enumerator that is not handled; a
    // value outside the enum falls through to the final return.
    switch (result) {
    case ServerCommunicationResult::Ok: return "Ok";
    case ServerCommunicationResult::ServerNotAvailable: return "ServerNotAvailable";
    case ServerCommunicationResult::WrongVersion: return "WrongVersion";
    case ServerCommunicationResult::InternetNotAvailable: return "InternetNotAvailable";
    case ServerCommunicationResult::NotEnoughSpaceOnDisk: return "NotEnoughSpaceOnDisk";
    case ServerCommunicationResult::ServerOnMaintenance: return "ServerOnMaintenance";
    case ServerCommunicationResult::Unknown: return "Unknown";
    }
    return "Unknown";
}

std::shared_ptr<StartSceneDirector> StartSceneDirector::Create(StartSceneCollaborators collaborators, GameRestartDirector& restart) {
    const Wire::DateTime now = collaborators.loop->UtcNow();
    // A shared_ptr has to own the director, because PreLoadContent and Load call shared_from_this,
    // which throws std::bad_weak_ptr otherwise.
    auto director = std::make_shared<StartSceneDirector>(std::move(collaborators), now);
    restart.RegisterBlocker(director);
    return director;
}

StartSceneDirector::StartSceneDirector(StartSceneCollaborators collaborators, Wire::DateTime now)
    : c_(std::move(collaborators)), startTime(now) {}

// The hooks capture a raw this, so they must be gone before the members are.
StartSceneDirector::~StartSceneDirector() { UnsubscribeToRoomDirectorEvents(); }

void StartSceneDirector::Initialize() { StartLoad(); }

void StartSceneDirector::Dispose() {
    // Set first because the sequence can outlive this call: SubscribeToRoomDirectorEvents reads
    // the flag and adds no hooks from then on.
    disposed_ = true;
    Cancel();
    // The room director outlives the start scene: no hook may call into a director that is gone.
    UnsubscribeToRoomDirectorEvents();
}

// Only requests the stop. ReadyToRestart turns true later, when the sequence reaches a check or
// its end.
void StartSceneDirector::PrepareToRestart() { Cancel(); }

void StartSceneDirector::Cancel() {
    if (tokenSource) tokenSource->Cancel();
}

// Has a side effect: a true result also marks the sequence as finished, so the caller must return
// at once and do no more work.
bool StartSceneDirector::Canceled() {
    if (!token.IsCancellationRequested()) return false;
    tasksCompleted = true;
    return true;
}

void StartSceneDirector::SetLoadingProgress(float value, LoadingStep loadingStep) {
    StartSceneLoadingDataSignal data;
    data.Pending = true;
    data.LoadingStep = loadingStep;
    data.ProgressPercent = value;
    c_.hub->Fire(data);
}

void StartSceneDirector::LogPlayerInfo(const std::string& text) { c_.hub->Fire(StartSceneLogPlayerInfoSignal{text}); }

void StartSceneDirector::StartLoad() {
    if (c_.tweens) c_.tweens->SetTweensCapacity(TweensCapacity, SequencesCapacity);
    c_.topUIConductor->CloseAllPanels();
    // The source and token must exist before PreLoadContent starts, since it passes the token to
    // the download and tests it after each wait.
    tokenSource = std::make_unique<Tasks::CancellationTokenSource>();
    token = tokenSource->Token();
    // A scope that ended before it started its director leaves nothing to run.
    if (disposed_) tokenSource->Cancel();
    PreLoadContent().Forget();
}

Tasks::Task<void> StartSceneDirector::PreLoadContent() {
    auto self = shared_from_this();
    ServerCommunicationResult result = ServerCommunicationResult::Ok;
    if (ContentDeliveryDirector::HasRemoteContent) {
        c_.hub->FireId(LoadingStageId, LoadingStage::DownloadingContent);
        co_await c_.remoteAssetProvider->Initialize();
        if (Canceled()) co_return;
        // Holds the download back while a soft restart is still in progress.
        co_await c_.connectionDirector->WaitForGameRestart();
        if (Canceled()) co_return;
        result = co_await c_.contentDeliveryDirector->DownloadBundles(token);
        if (Canceled()) co_return;
    }
    // The guest id works as a credential: it is neither shown nor logged. The panels show the server's
    // user id once the player has signed in.
    OnBundlesDownloaded(result);
}

void StartSceneDirector::OnBundlesDownloaded(ServerCommunicationResult result) {
    if (result == ServerCommunicationResult::Ok) {
        c_.hub->FireId(LoadingStageId, LoadingStage::Loading);
        // Launched, not awaited, so Load takes its own shared reference to the director instead of
        // relying on the one in PreLoadContent.
        Load().Forget();
        return;
    }
    c_.connectionStatusInfoCollector->SendProblemInfo(ConnectionProblem::BundleDownloadError, result);
    c_.connectionDirector->RestartGameAfterError(result);
    // The restart requested above waits for this blocker, and no later step in this branch would
    // release it.
    tasksCompleted = true;
}

Tasks::Task<void> StartSceneDirector::Load() {
    auto self = shared_from_this();
    // Replaces the construction time, so time spent downloading bundles does not count toward the
    // rejoin delay.
    startTime = c_.loop->UtcNow();
    SetLoadingProgress(10, LoadingStep::ConnectingToServer);

    const ServerCommunicationResult connection = co_await c_.connectionDirector->CheckAllConnections();
    // No dialog is raised here, because CheckAllConnections has already started it along with the
    // restart.
    if (connection != ServerCommunicationResult::Ok) {
        tasksCompleted = true;
        co_return;
    }
    if (Canceled()) co_return;

    const bool migrated = co_await ProceedMigration();
    if (!migrated) {
        tasksCompleted = true;
        co_return;
    }
    if (Canceled()) co_return;

    co_await Authenticate();
    if (Canceled()) co_return;

    LogPlayerInfo(c_.playerData->GetUserId());

    GameSettingsRef settings = co_await c_.backendDirector->GetGameSettings();
    // A failed request gives null and does not stop the load; the provider is then simply not
    // called.
    if (settings) c_.settingsProvider->SetGameSettings(std::move(settings));
    if (Canceled()) co_return;

    const bool modelLoaded = co_await c_.metaModelDirector->LoadMetaModel();
    if (!modelLoaded) {
        tasksCompleted = true;
        co_return;
    }
    if (Canceled()) co_return;

    SetLoadingProgress(20, LoadingStep::LoadingGameData);
    co_await c_.playerData->RequestPlayerDataUpdate();
    if (Canceled()) co_return;

    c_.adsDirector->SetUserId(c_.playerData->GetUserId());
    SetLoadingProgress(40, LoadingStep::LoadingGameData);
    co_await c_.settingsProvider->LoadDatabase();
    if (Canceled()) co_return;

    SetLoadingProgress(60, LoadingStep::LoadingLobby);
    co_await WarmAssets();
    if (Canceled()) co_return;

    SetLoadingProgress(80, LoadingStep::LoadingLobby);
    if (Canceled()) co_return;

    co_await ProceedHardReconnect();
    if (Canceled()) co_return;

    SetLoadingProgress(100, LoadingStep::LoadingLobby);
    // No cancellation check follows this wait. Loading the lobby ends the start scene's scope, and
    // Dispose then cancels the token, so a check here would skip the lobby warming.
    co_await c_.sceneManager->LoadSceneTask(LobbySceneName);
    c_.lobbyWarmerProxy->Warm();
    tasksCompleted = true;
}

Tasks::Task<bool> StartSceneDirector::ProceedMigration() {
    // The first failure is kept instead of leaving at once, so that Dispose still runs after a
    // failed Run. If Run throws A and Dispose throws B, A is logged and B is dropped.
    std::exception_ptr failure;
    std::shared_ptr<IMigrationsDirector> migrations;
    try {
        migrations = c_.migrations();
        if (!migrations) throw std::runtime_error("no migrations director");
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        try {
            co_await migrations->Run();
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            migrations->Dispose();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (!failure) co_return true;
    Log::EngineLog::Exception(failure);
    // The start scene again, directly: no restart panel, no restart signal.
    (void)c_.sceneManager->LoadSceneAsync(0);
    co_return false;
}

Tasks::Task<void> StartSceneDirector::Authenticate() {
    co_await c_.authDirector->LoginProcess();
    co_await c_.authDirector->GetGuestAuthenticationAccessToken();
}

Tasks::Task<void> StartSceneDirector::WarmAssets() {
    constexpr auto keep = KeepObjectsType::DestroyOnClear;
    // These four panels are awaited one after another, so the step lasts until the last is warm;
    // the calls in the second loop are not awaited.
    for (const char* panel : {"LoadingLobbyPanelMediatorUI", "RestartGameLoadingPanelMediatorUI", "ModalPanelMediatorUI",
                              "MainLobbyPanelMediatorUI"})
        co_await c_.templatesProvider->WarmTemplateAsync(panel, keep);
    for (const char* panel : {"CollectionLobbyPanelMediatorUI", "TrophyRoadLobbyPanelMediatorUI", "WarPassLobbyPanelMediatorUI"})
        c_.templatesProvider->WarmTemplate(panel, keep);
}

Tasks::Task<void> StartSceneDirector::ProceedHardReconnect() {
    if (!c_.roomDirector->HaveActiveGame()) co_return;
    Tasks::FrameLoop& loop = *c_.loop;
    // With Load started at 12:00:00 and this point reached at 12:00:04, askAt is 12:00:10 and the
    // wait takes six seconds; reached at 12:00:13, there is no wait.
    const Wire::DateTime askAt = startTime + HardReconnectDelay();
    if (loop.UtcNow() < askAt) co_await loop.WaitUntil([&loop, askAt] { return loop.UtcNow() >= askAt; });
    if (!c_.roomDirector->TryHardReconnect()) co_return;

    // Cleared before the hooks are added, so a room event that arrives afterwards is not
    // overwritten.
    hardReconnectCanceled = false;
    SubscribeToRoomDirectorEvents();
    const Wire::DateTime endTime = loop.UtcNow() + HardReconnectWindow();
    // Ends on a room event or once the window has passed; at exactly endTime the difference is
    // zero and one more frame is waited. After a timeout the hooks stay until a room event,
    // Dispose or the destructor removes them.
    while (!hardReconnectCanceled && !(endTime - loop.UtcNow() < Wire::TimeSpan::Zero))
        co_await loop.NextFrame(Tasks::FrameStage::EndOfFrame);
}

void StartSceneDirector::SubscribeToRoomDirectorEvents() {
    if (disposed_) return;
    // Drops earlier hooks first, as overwriting their ids would leave handlers that can no longer
    // be removed.
    UnsubscribeToRoomDirectorEvents();
    joinedHook_ = c_.roomDirector->OnJoinedRoomEvent().Add([this] { CancelHardReconnect(); });
    failedHook_ = c_.roomDirector->OnJoinRoomFailedEvent().Add([this] { CancelHardReconnect(); });
}

void StartSceneDirector::UnsubscribeToRoomDirectorEvents() {
    if ((!joinedHook_ && !failedHook_) || !c_.roomDirector) return;
    if (joinedHook_) c_.roomDirector->OnJoinedRoomEvent().Remove(joinedHook_);
    if (failedHook_) c_.roomDirector->OnJoinRoomFailedEvent().Remove(failedHook_);
    // ServiceEvent ids start at 1, so 0 means not hooked. Resetting them makes repeated calls
    // harmless, as when the destructor follows Dispose.
    joinedHook_ = failedHook_ = 0;
}

void StartSceneDirector::CancelHardReconnect() {
    hardReconnectCanceled = true;
    // Runs inside ServiceEvent::Raise, which iterates over a copy of the handlers, so removing the
    // running one here is allowed.
    UnsubscribeToRoomDirectorEvents();
}

} // namespace Halvrek::Client
