#include "client/app/composition/ClientComposition.h"

#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/RoomAdapters.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shell/scenes/ScenesDirector.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "meta/model/quests/QuestStateTypes.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"

namespace Halvrek::Client {

namespace {
// Once per process, before anything is read or written: the model's quest states and the settings'
// chest and quest kinds travel in the polymorphic envelope, which knows only the registered kinds.
void SetUpSerializer() {
    SharedLogic::Quests::QuestStateTypes::AddToSerializerSetUp();
    SharedLogic::GameSettingsModels::ChestSettingsTypes::AddToSerializerSetUp();
    SharedLogic::GameSettingsModels::Quest::QuestSettingsTypes::AddToSerializerSetUp();
    SharedLogic::MessagePackInit::Initialize();
}

void DestroyRootObjects(Engine::World& world, const Engine::Scene& scene) {
    for (Engine::GameObject* object : world.Objects())
        if (object->scene() == &scene && object->transform().parent() == nullptr) world.Destroy(*object);
}
}  // namespace

ClientComposition::ClientComposition(Tasks::FrameLoop& loop, Configuration configuration)
    : loop_(&loop), configuration_(std::move(configuration)) {
    prefs_ = std::make_unique<Prefs::PrefsStore>(configuration_.prefsPath);
    PlayerPrefsHelper::SetStore(prefs_.get());
    applicationRoutines_ = std::make_shared<Tasks::StepRoutines>(loop);
}

ClientComposition::~ClientComposition() {
    // The application ends with a scene loaded: the engine keeps that scene, so its objects go first, with
    // the scope still there for them; left alive, they would run on in the engine's next frame with the
    // scope's services gone.
    if (scene_ && configuration_.engine.world) DestroyRootObjects(*configuration_.engine.world, configuration_.engine.world->activeScene());
    if (sceneLoadedListener_) configuration_.engine.scenes->RemoveSceneLoaded(sceneLoadedListener_);
    UnloadScene();
    application_.reset();
    // The destroyed objects are freed now, not at the engine's next frame: a view may hold the scopes'
    // services, whose ends reach engine objects that need not outlive the composition.
    if (configuration_.engine.world) configuration_.engine.world->FreeDestroyed();
    PlayerPrefsHelper::SetStore(nullptr);
}

std::vector<std::string> ClientComposition::StartApplication() {
    const EngineServices& engine = configuration_.engine;
    std::vector<std::string> missing;
    if (!engine.world) missing.push_back("no engine world configured");
    if (!engine.scenes) missing.push_back("no scene manager configured");
    if (!engine.catalog) missing.push_back("no content catalog configured");
    if (!engine.resources) missing.push_back("no built-in resources configured");
    if (!engine.templates) missing.push_back("no template store configured");
    if (!missing.empty()) return missing;
    TemplatesProvider::TemplateReader reader = engine.templateReader;
    if (!reader) {
        // The product's own templates: the built-in ones into the store now, the downloadable ones read
        // as their content arrives.
        reader = UI::JsonTemplateReader(ProductionTemplateComponents());
        for (const std::string& error : UI::AddBuiltInTemplates(*engine.templates, EmbeddedTemplateFiles(), *ProductionTemplateComponents())) {
            Logger::LogError(error);
            missing.push_back(error);
        }
        // The sprites and fonts the templates name, by key.
        if (std::string error; !RegisterEmbeddedUIArt(*engine.resources, error)) {
            Logger::LogError(error);
            missing.push_back(error);
        }
        if (!missing.empty()) return missing;
    }
    SetUpSerializer();
    application_ = std::make_unique<DI::DiContainer>(*loop_, "ProjectContext");
    application_->BindInstance(Borrowed(engine.world));
    application_->BindInstance(Borrowed(engine.scenes));
    application_->BindInstance(Borrowed(engine.catalog));
    application_->BindInstance(Borrowed(engine.resources));
    application_->BindInstance(Borrowed(engine.templates));
    application_->BindInstance(std::make_shared<::Halvrek::Network::WebRequests::WebApiConfig>(configuration_.webApi));
    application_->BindInstance(Borrowed(prefs_.get()));
    application_->BindInstance(std::make_shared<Rpc::RpcChannelConfig>(configuration_.metaHub));
    application_->BindInstance(configuration_.storePageUrl).WithId("StorePageURL");
    application_->BindInstance(configuration_.usagePagesHost).WithId("UsagePagesHost");
    if (engine.tweens) application_->BindInstance(Borrowed(engine.tweens));
    application_->BindInstance(std::make_shared<BattleContentDatabase>(BattleContentDatabase{configuration_.battleContent}));
    application_->BindInstance(std::make_shared<TemplatesProvider::TemplateReader>(reader));
    application_->AddInstaller(
        std::make_shared<ProjectInstaller>(SceneTransform{"ProjectContext"}, applicationRoutines_, configuration_.currentScreen));
    application_->AddInstaller(std::make_shared<GameSettingsInstaller>(configuration_.settings));
    if (!sceneLoadedListener_)
        sceneLoadedListener_ = engine.scenes->AddSceneLoaded([this](Engine::Scene& scene, Engine::LoadSceneMode) {
            if (scene.name() == ScenesDirector::StartSceneName || scene.name() == ScenesDirector::LobbySceneName) return;
            for (auto& error : LoadBattleScene()) {
                Logger::LogError("Battle scene \"" + scene.name() + "\": " + error);
                battleSceneErrors_.push_back(std::move(error));
            }
        });
    return application_->Start();
}

void ClientComposition::UnloadScene() {
    if (!scene_) return;
    auto scene = std::move(scene_);
    // The scene's objects go first (their routines with them), then its scope is disposed.
    scene->objectRoutines.reset();
    scene->container->End();
    if (scene->lobbyInstaller) scene->lobbyInstaller->OnDestroy(*scene->container);
}

void ClientComposition::LoadStartScene() {
    UnloadScene();
    scene_ = std::make_unique<LoadedSceneState>();
    scene_->kind = Scene::Start;
    scene_->container = std::make_unique<DI::DiContainer>(*loop_, "StartScene", application_.get());
    scene_->objectRoutines = std::make_unique<Tasks::StepRoutines>(*loop_);
    scene_->startInstaller = std::make_shared<StartSceneInstaller>(*scene_->container, *scene_->objectRoutines);
    scene_->container->AddInstaller(scene_->startInstaller);
    scene_->startInstaller->OnStart();
}

std::vector<std::string> ClientComposition::LoadLobbyScene() {
    UnloadScene();
    scene_ = std::make_unique<LoadedSceneState>();
    scene_->kind = Scene::Lobby;
    scene_->container = std::make_unique<DI::DiContainer>(*loop_, "Lobby", application_.get());
    scene_->objectRoutines = std::make_unique<Tasks::StepRoutines>(*loop_);
    scene_->lobbyInstaller = std::make_shared<LobbyInstaller>(SceneTransform{"Lobby"});
    scene_->container->AddInstaller(scene_->lobbyInstaller);
    return scene_->container->Start();
}

} // namespace Halvrek::Client
