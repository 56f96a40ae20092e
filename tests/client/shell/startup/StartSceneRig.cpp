// The start scene rig's set-up, compiled once for the start scene's test files: the doubles and the real
// services are made and wired here.
#include "tests/client/shell/startup/StartSceneRig.h"

namespace Halvrek::Client::Testing {

// Two boot entries carry the preload label and 4096 characters of data. The panel entries have no
// labels, and their data is the panel's own name: "ModalPanel" becomes the key "UI/ModalPanel"
// with the file "ModalPanel.bin".
std::vector<ContentEntry> StartSceneRig::Content() {
    std::vector<ContentEntry> entries{{"Boot/A", "boot-a.bin", {"preload"}, std::string(4096, 'a')},
                                      {"Boot/B", "boot-b.bin", {"preload"}, std::string(4096, 'b')}};
    for (const char* panel : {"LoadingLobbyPanel", "RestartGameLoadingPanel", "ModalPanel", "MainLobbyPanel", "CollectionLobbyPanel",
                              "TrophyRoadLobbyPanel", "WarPassLobbyPanel"})
        entries.push_back({std::string("UI/") + panel, std::string(panel) + ".bin", {}, panel});
    return entries;
}

StartSceneRig::StartSceneRig() {
    // Note reads the frame and the time through this pointer without a null check, so it is set
    // before a double can be called.
    script.loop = &loop;
    hub.DeclareSignal<StartSceneLoadingDataSignal>().RunAsync();
    hub.DeclareSignal<StartSceneLogPlayerInfoSignal>().OptionalSubscriber();
    hub.DeclareSignalWithId<LoadingStage>("LoadingStage").RunAsync();
    hub.DeclareSignal<AnalyticSignal>().OptionalSubscriber();
    hub.DeclareSignal<GameRestartedSignal>().OptionalSubscriber();
    hub.DeclareSignal<BeforeSceneLoadSignal>().OptionalSubscriber();
    hub.DeclareSignal<SceneLoadedSignal>().OptionalSubscriber();
    // A data signal counts as progress only while the newest stage is Loading. Signals that come
    // before the first stage, or after a later one, are dropped. The empty check keeps back() off
    // an empty vector.
    subs.push_back(hub.Subscribe<StartSceneLoadingDataSignal>([this](const StartSceneLoadingDataSignal& d) {
        if (!stages.empty() && stages.back() == LoadingStage::Loading) progress.push_back({d, loop.FrameCount()});
    }));
    subs.push_back(hub.Subscribe<StartSceneLogPlayerInfoSignal>(
        [this](const StartSceneLogPlayerInfoSignal& d) { identities.push_back(d.Text); }));
    subs.push_back(hub.SubscribeId<LoadingStage>("LoadingStage", [this](const LoadingStage& s) { stages.push_back(s); }));
    subs.push_back(hub.Subscribe<GameRestartedSignal>([this] { ++restartedSignals; }));
    scenes.Install("StartScene", [this](Engine::World&, Engine::Scene&) { ++startScenesBuilt; });
    // The director is held weakly here, so a lobby built after the director is gone is only
    // counted.
    scenes.Install("Lobby", [this](Engine::World&, Engine::Scene&) {
        ++lobbiesBuilt;
        // The lobby replaces the start scene: its scope ends.
        if (auto d = director.lock()) d->Dispose();
    });
    // Without this pointer, RestartGameAfterError on the double would only be journaled. With it,
    // the call goes on into the real restart director.
    connection.restart = &restart;
}

// Sequences still waiting end here, while the services they hold exist.
StartSceneRig::~StartSceneRig() { Tasks::DestroyDetachedTasks(); }

// The collaborators get pointers to the rig's own members that own nothing, so the director must
// not be used after the rig is gone. A second call redirects the lobby's Dispose to the newest
// director.
std::shared_ptr<StartSceneDirector> StartSceneRig::Make() {
    StartSceneCollaborators c;
    c.hub = &hub;
    c.loop = &loop;
    c.sceneManager = &scenes;
    c.tweens = &tweens;
    c.playerData = Share(playerData);
    c.backendDirector = Share(backend);
    c.remoteAssetProvider = Share(assets);
    c.settingsProvider = Share(settings);
    c.templatesProvider = Share(templatesProvider);
    c.authDirector = Share(auth);
    c.connectionDirector = Share(connection);
    // This is a factory, so migrationFailure is read when a migrations object is asked for. A test
    // can still set it after Make, and each object keeps its own copy.
    c.migrations = [this] { return std::make_shared<MigrationsDouble>(script, migrationFailure); };
    c.topUIConductor = Share(topUI);
    c.metaModelDirector = Share(metaModel);
    c.roomDirector = Share(room);
    c.contentDeliveryDirector = Share(delivery);
    c.connectionStatusInfoCollector = Share(status);
    c.adsDirector = Share(ads);
    c.lobbyWarmerProxy = Share(warmer);
    auto made = StartSceneDirector::Create(std::move(c), restart);
    director = made;
    return made;
}

}  // namespace Halvrek::Client::Testing
