#pragma once
// The composition root: opens the preferences store at its configured path, builds the application
// scope (ProjectInstaller, then the settings-asset installer) and then one scene scope at a time, a
// child of the application scope. The start scene's scope starts late (its installer waits ten frames);
// the lobby's starts when the scene loads. Unloading a scene disposes its scope.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/shell/assets/TemplatesProvider.h"
#include "client/app/composition/GameSettingsInstaller.h"
#include "client/app/composition/Installers.h"
#include "client/web/WebApiConfig.h"
#include "platform/rpc/RpcChannel.h"
#include "platform/engine/ContentCatalog.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/ui/TemplateStore.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::SimKit {
class AssetDatabase;
}

namespace Halvrek::Client {

class ClientComposition {
public:
    // The engine objects the shell's services run on; they outlive the composition. The tween manager
    // may be left out; without a template reader the client reads its own template files (the built-in
    // ones are added to the store when the application starts, unless the store holds their keys).
    struct EngineServices {
        Engine::World* world = nullptr;
        Engine::SceneManager* scenes = nullptr;
        Engine::ContentCatalog* catalog = nullptr;
        Engine::Resources* resources = nullptr;
        Halvrek::UI::TemplateStore* templates = nullptr;
        Engine::TweenManager* tweens = nullptr;
        TemplatesProvider::TemplateReader templateReader;
    };
    struct Configuration {
        std::filesystem::path prefsPath;
        EngineServices engine;
        GameSettingsInstaller::Objects settings;
        // The battle content database the built-in settings holders came from; the battle sessions run on it.
        std::shared_ptr<const SimKit::AssetDatabase> battleContent;
        // The meta server's HTTP API; its base address must be http(s) and end in "/".
        ::Halvrek::Network::WebRequests::WebApiConfig webApi;
        // The meta-server hub's gRPC endpoint and its trusted roots.
        Rpc::RpcChannelConfig metaHub;
        std::function<ScreenResolution()> currentScreen = [] { return ScreenResolution{1920, 1080}; };
        // The application's page in the platform's store, opened after the update-required dialog.
        std::string storePageUrl;
        // The web host of the privacy-policy and terms-of-use pages, an https origin ("https://example.org").
        std::string usagePagesHost;
    };
    enum class Scene { None, Start, Lobby, Battle };

    ClientComposition(Tasks::FrameLoop& loop, Configuration configuration);
    ~ClientComposition();
    ClientComposition(const ClientComposition&) = delete;
    ClientComposition& operator=(const ClientComposition&) = delete;

    // Builds and starts the application scope; the errors of its dependency check (or a missing engine
    // object), if any. From then on a scene that loads and is neither the start scene nor the lobby is a
    // downloaded battle location: it carries no installer of its own, so its battle scope is built here.
    [[nodiscard]] std::vector<std::string> StartApplication();
    // Replaces the loaded scene by the start scene; its scope starts ten frames later.
    void LoadStartScene();
    // Replaces the loaded scene by the lobby and starts its scope at once; its errors, if any.
    [[nodiscard]] std::vector<std::string> LoadLobbyScene();
    // Replaces the loaded scene by the battle scene and starts its scope at once, with the battle's assets as
    // the settings provider holds them; its errors, if any.
    [[nodiscard]] std::vector<std::string> LoadBattleScene();
    void UnloadScene();

    [[nodiscard]] DI::DiContainer& Application() { return *application_; }
    [[nodiscard]] DI::DiContainer* SceneScope() { return scene_ ? scene_->container.get() : nullptr; }
    [[nodiscard]] Scene LoadedScene() const { return scene_ ? scene_->kind : Scene::None; }
    [[nodiscard]] Prefs::PrefsStore& PrefsStore() { return *prefs_; }
    [[nodiscard]] Tasks::StepRoutines& ApplicationRoutines() { return *applicationRoutines_; }
    // The start errors of the battle scopes built for loaded battle locations (each also logged).
    [[nodiscard]] const std::vector<std::string>& BattleSceneErrors() const { return battleSceneErrors_; }

private:
    struct LoadedSceneState {
        Scene kind = Scene::None;
        std::unique_ptr<DI::DiContainer> container;
        std::unique_ptr<Tasks::StepRoutines> objectRoutines;
        std::shared_ptr<StartSceneInstaller> startInstaller;
        std::shared_ptr<LobbyInstaller> lobbyInstaller;
    };

    Tasks::FrameLoop* loop_;
    Configuration configuration_;
    std::unique_ptr<Prefs::PrefsStore> prefs_;
    std::shared_ptr<Tasks::StepRoutines> applicationRoutines_;
    std::unique_ptr<DI::DiContainer> application_;
    std::unique_ptr<LoadedSceneState> scene_;
    int sceneLoadedListener_ = 0;
    std::vector<std::string> battleSceneErrors_;
};

} // namespace Halvrek::Client
