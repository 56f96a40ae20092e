/*
 * Runs a start scene director in a test, with doubles for the services around it and one journal
 * that they share. A test sets the answers and holds on the rig's fields, calls Make, then moves
 * time with Frame or RunUntil. The doubles write their calls to the script, while the rig's signal
 * subscriptions collect stages, progress and identities. Afterwards the test reads those records
 * or looks calls up by name. The rig has to outlive the director, because the director's
 * collaborators point straight at its members.
 */
#pragma once
// The start scene's loading sequence over scripted services: every call is journaled with the frame and
// the UTC time it came at, and any step can be held until the test lets it go. The content, the
// delivery, the templates, the scene flow and the soft restart are the real ones over a local catalog.
// The rig's set-up compiles once, in StartSceneRig.cpp.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/shell/assets/ContentDeliveryDirector.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/shell/scenes/ScenesDirector.h"
#include "client/shell/startup/StartSceneDirector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Testing {

// Some names carry arguments after a colon, such as "SetUserId:user-42". Find and Count compare
// the whole text, so a search has to include them.
struct Call {
    std::string name;
    int64_t frame;
    Wire::DateTime at;
};

// What every double shares: the journal and the holds.
struct Script {
    Tasks::FrameLoop* loop = nullptr;
    std::vector<Call> calls;
    // A held step waits until its condition holds (checked every frame).
    std::map<std::string, std::function<bool()>> holds;

    void Note(const std::string& name) { calls.push_back({name, loop->FrameCount(), loop->UtcNow()}); }
    // The name is taken by value so that the coroutine owns it across the wait. The journal entry
    // is written before the hold is looked up, so a held step already shows as called. A hold
    // added after that lookup has no effect on the step in progress.
    Tasks::Task<void> Step(std::string name) {
        Note(name);
        auto it = holds.find(name);
        if (it != holds.end()) {
            // A plain pointer in the condition: the map's node outlives the wait.
            const std::function<bool()>* until = &it->second;
            // The condition is read through the map on each check, so assigning a new function
            // under the same name changes a wait in progress. Erasing the name during the wait
            // would leave the pointer dangling.
            co_await loop->WaitUntil([until] { return (*until)(); });
        }
    }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& c : calls) names.push_back(c.name);
        return names;
    }
    // Gives the first entry with that name, or null when there is none. The pointer goes into the
    // vector, so a later Note may invalidate it.
    [[nodiscard]] const Call* Find(const std::string& name) const {
        for (const auto& c : calls)
            if (c.name == name) return &c;
        return nullptr;
    }
    [[nodiscard]] int Count(const std::string& name) const {
        int n = 0;
        // The comparison is made before the addition, so a match adds 1 and a mismatch adds 0.
        for (const auto& c : calls) n += c.name == name;
        return n;
    }
};

struct AuthDouble final : IAuthDirector {
    explicit AuthDouble(Script& s) : s(&s) {}
    Tasks::Task<void> LoginProcess() override { return s->Step("LoginProcess"); }
    Tasks::Task<void> GetGuestAuthenticationAccessToken() override { return s->Step("GetGuestAuthenticationAccessToken"); }
    // The login is reported as successful once the step is let go; no field here makes it fail.
    Tasks::Task<bool> TryLoginWithLastAuthService() override {
        co_await s->Step("TryLoginWithLastAuthService");
        co_return true;
    }
    std::string GetGuestId() override { return guestId; }
    Script* s;
    std::string guestId = "guest-3141592_27182818";
};

struct ConnectionDouble final : IConnectionDirector {
    explicit ConnectionDouble(Script& s) : s(&s) {}
    // The result is read after the hold, so a test can change it while the check is still waiting.
    Tasks::Task<ServerCommunicationResult> CheckAllConnections() override {
        co_await s->Step("CheckAllConnections");
        co_return check;
    }
    // There is no wait in here by itself. A test that wants the director to stay at this point has
    // to put a hold on the name.
    Tasks::Task<void> WaitForGameRestart() override { return s->Step("WaitForGameRestart"); }
    void RestartGameAfterError(ServerCommunicationResult result) override {
        // The note comes first, so the journal shows the error before anything the restart sets
        // off. With a null restart the call is only journaled.
        s->Note(std::string("RestartGameAfterError:") + ToString(result));
        if (restart) restart->RestartGame();
    }
    Script* s;
    ServerCommunicationResult check = ServerCommunicationResult::Ok;
    GameRestartDirector* restart = nullptr;
};

struct StatusDouble final : IConnectionStatusInfoCollector {
    explicit StatusDouble(Script& s) : s(&s) {}
    void SendProblemInfo(ConnectionProblem problem, ServerCommunicationResult result) override {
        // The problem is written as its number and the result as its text, joined by colons.
        s->Note("SendProblemInfo:" + std::to_string(static_cast<int>(problem)) + ":" + ToString(result));
    }
    Script* s;
};

struct BackendDouble final : IBackendDirector {
    explicit BackendDouble(Script& s) : s(&s) {}
    Tasks::Task<GameSettingsRef> GetGameSettings() override {
        co_await s->Step("GetGameSettings");
        // The settings are copied out after the hold. If a test sets none, the caller gets a
        // default-constructed reference.
        co_return settings;
    }
    Script* s;
    GameSettingsRef settings;
};

struct MetaModelDouble final : IMetaModelDirector {
    explicit MetaModelDouble(Script& s) : s(&s) {}
    Tasks::Task<bool> LoadMetaModel() override {
        co_await s->Step("LoadMetaModel");
        // Setting loaded to false makes the call return false instead of throwing.
        co_return loaded;
    }
    Script* s;
    bool loaded = true;
};

struct PlayerDataDouble final : IPlayerData {
    explicit PlayerDataDouble(Script& s) : s(&s) {}
    // Reading the id leaves no trace in the journal, unlike the other two methods.
    std::string GetUserId() override { return userId; }
    Tasks::Task<void> RequestPlayerDataUpdate() override { return s->Step("RequestPlayerDataUpdate"); }
    void UploadPlayerDataSnapshot() override { s->Note("UploadPlayerDataSnapshot"); }
    Script* s;
    std::string userId = "user-42";
};

struct AdsDouble final : IAdsDirector {
    explicit AdsDouble(Script& s) : s(&s) {}
    void SetUserId(const std::string& userId) override { s->Note("SetUserId:" + userId); }
    Script* s;
};

// Both questions are answered at once from the fields below. The events are handed out by
// reference and nothing in the double raises them, so a test has to raise joined or failed itself.
struct RoomDouble final : IRoomDirector {
    explicit RoomDouble(Script& s) : s(&s) {}
    bool HaveActiveGame() override {
        s->Note("HaveActiveGame");
        return activeGame;
    }
    bool TryHardReconnect() override {
        s->Note("TryHardReconnect");
        return accepts;
    }
    ServiceEvent& OnJoinedRoomEvent() override { return joined; }
    ServiceEvent& OnJoinRoomFailedEvent() override { return failed; }
    Script* s;
    bool activeGame = false;
    bool accepts = true;
    ServiceEvent joined, failed;
};

struct TopUIDouble final : ITopUIConductor {
    explicit TopUIDouble(Script& s) : s(&s) {}
    void CloseAllPanels() override { s->Note("CloseAllPanels"); }
    Script* s;
};

struct WarmerDouble final : ILobbyWarmerProxy {
    explicit WarmerDouble(Script& s) : s(&s) {}
    void Warm() override { s->Note("Warm"); }
    Script* s;
};

struct MigrationsDouble final : IMigrationsDirector {
    MigrationsDouble(Script& s, std::optional<std::string> failure) : s(&s), failure(std::move(failure)) {}
    Tasks::Task<void> Run() override {
        co_await s->Step("Migrations.Run");
        // The failure is thrown after the hold, so a held run fails only when the test lets it go.
        if (failure) throw std::runtime_error(*failure);
    }
    void Dispose() override { s->Note("Migrations.Dispose"); }
    Script* s;
    std::optional<std::string> failure;
};

struct SettingsDouble final : ISettingsProvider {
    explicit SettingsDouble(Script& s) : s(&s) {}
    void SetGameSettings(GameSettingsRef settings) override {
        s->Note("SetGameSettings");
        // Only the last settings handed over are kept; the journal tells how many times it
        // happened.
        received = std::move(settings);
    }
    Tasks::Task<void> LoadDatabase() override { return s->Step("LoadDatabase"); }
    Script* s;
    GameSettingsRef received;
};

struct RestartPanel final : IRestartGamePanel {
    void OpenRestartGamePanel() override { ++opened; }
    int opened = 0;
};

// Frames of 0.1 s that move the real-time clock and the calendar together.
struct StartSceneRig {
    static std::vector<ContentEntry> Content();

    StartSceneRig();
    // Sequences still waiting end here, while the services they hold exist.
    ~StartSceneRig();
    // The doubles, the services and the subscriptions hold pointers into this very object. A copy
    // would have doubles writing to the first rig's script.
    StartSceneRig(const StartSceneRig&) = delete;
    StartSceneRig& operator=(const StartSceneRig&) = delete;

    std::shared_ptr<StartSceneDirector> Make();
    template <class T>
    static std::shared_ptr<T> Share(T& object) {
        // This is the aliasing constructor with an empty owner: the result points at the object
        // but has no control block, so releasing it deletes nothing. The object must outlive every
        // such pointer.
        return std::shared_ptr<T>(std::shared_ptr<T>{}, &object);
    }

    // Both clocks move before the loop runs, so code resumed in the frame already sees the new
    // time.
    void Frame() {
        realtime.AdvanceSeconds(0.1);
        wall.Advance(Wire::TimeSpan::FromMilliseconds(100));
        loop.RunFrame(0.1);
    }
    // Frames until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        // The condition is checked before each frame, so one that already holds costs no frame.
        // The default of 600 frames covers 60 seconds.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frame();
        }
        // One more check is needed because the last frame may have made the condition true.
        return condition();
    }
    [[nodiscard]] double SecondsSince(Wire::DateTime start) const { return (loop.UtcNow() - start).TotalSeconds(); }

    // Members are built in this order and destroyed in reverse. The folder comes before the
    // catalog that takes its root and storage, the clocks before the loop, and the loop before the
    // services built on it.
    ContentFolder folder{Content()};
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Engine::SceneManager scenes{world};
    Engine::TweenManager tweens{loop};
    Signals::SignalHub hub{loop, "ProjectContext"};
    Engine::ContentCatalog catalog{loop, folder.root, folder.storage};
    RemoteAssetProvider assets{loop, catalog, scenes};
    int64_t freeMegabytes = 1024;
    // The free space is read through the rig when asked for, so a test can change freeMegabytes
    // after construction.
    ContentDeliveryDirector delivery{hub, loop, catalog, [this] { return freeMegabytes; }};
    UI::TemplateStore templates{world};
    // Whatever the asset is, the builder returned here adds nothing to the game object.
    TemplatesProvider templatesProvider{loop, assets, templates, [](const Asset&) { return [](Engine::GameObject&) {}; }};
    ScenesDirector scenesDirector{loop, scenes, assets, hub};
    RestartPanel restartPanel;
    GameRestartDirector restart{loop, hub, restartPanel, scenesDirector};

    // The doubles below take the address of this script, so it is declared ahead of them.
    Script script;
    AuthDouble auth{script};
    ConnectionDouble connection{script};
    StatusDouble status{script};
    BackendDouble backend{script};
    MetaModelDouble metaModel{script};
    PlayerDataDouble playerData{script};
    AdsDouble ads{script};
    RoomDouble room{script};
    TopUIDouble topUI{script};
    WarmerDouble warmer{script};
    SettingsDouble settings{script};
    // Empty means that the migrations succeed; a text becomes the message of the error they throw.
    std::optional<std::string> migrationFailure;

    // Weak, so that the rig does not keep the director alive and a test can watch it being
    // released.
    std::weak_ptr<StartSceneDirector> director;
    // Declared after the hub, so the subscriptions end before the hub is destroyed.
    std::vector<Signals::SignalSubscription> subs;
    struct Progress {
        StartSceneLoadingDataSignal data;
        int64_t frame;
    };
    std::vector<Progress> progress;
    std::vector<std::string> identities;
    std::vector<LoadingStage> stages;
    int restartedSignals = 0, startScenesBuilt = 0, lobbiesBuilt = 0;
};

} // namespace Halvrek::Client::Testing
