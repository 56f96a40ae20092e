#pragma once
// Loads the scenes: the start scene and the lobby from the installed scenes by name, a battle scene from
// downloadable content by its location code. Every load fires BeforeSceneLoadSignal and SceneLoadedSignal
// around it and finishes one second of real time after the scene has loaded. Application scope, main
// thread only; the fire-and-forget loads are owned here, so none resumes after the director is gone.
#include <memory>
#include <string>
#include <vector>

#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/util/ShellSignals.h"
#include "platform/engine/SceneManager.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client {

class ScenesDirector {
public:
    static constexpr const char* StartSceneName = "StartScene";
    static constexpr const char* LobbySceneName = "Lobby";
    // The settle delay after a scene has loaded, in seconds of real time.
    static constexpr float AfterLoadSceneDelay = 1.0f;
    static Wire::TimeSpan defaultAfterLoadSceneDelay() { return Wire::TimeSpan::FromSeconds(1); }

    ScenesDirector(Tasks::FrameLoop& loop, Engine::SceneManager& scenes, RemoteAssetProvider& assets, Signals::SignalHub& hub);
    ScenesDirector(const ScenesDirector&) = delete;
    ScenesDirector& operator=(const ScenesDirector&) = delete;

    Tasks::Task<void> LoadStartSceneAsync();
    // A failure is not handled here: it is written to the engine's log as an unhandled failure.
    void LoadStartScene();
    void LoadLobby();
    // Loads the downloadable scene under the code, then fires BattleSceneLoadedSignal.
    Tasks::Task<void> LoadBattleSceneAsync(std::string locationCode);
    // Any failure is written on the error channel.
    void LoadBattleScene(std::string locationCode);
    [[nodiscard]] bool IsBattleSceneLoaded() const;
    // 0 unless a load from the installed scenes runs; else its progress, 0 to 1.
    void GetCurrentSceneLoadingProgress(float& progress) const;

private:
    Tasks::Task<void> LoadScene(std::string code, bool remote);
    // Runs a fire-and-forget load; a failure it lets through is reported as unhandled.
    void Run(Tasks::Task<void> load);
    static Tasks::Task<void> ReportUnhandled(Tasks::Task<void> load);

    Tasks::FrameLoop* loop_;
    Engine::SceneManager* scenes_;
    RemoteAssetProvider* assets_;
    Signals::SignalHub* hub_;
    std::shared_ptr<Engine::AsyncOperation> currentSceneOperation;
    std::vector<Tasks::Task<void>> running_;
};

} // namespace Halvrek::Client
