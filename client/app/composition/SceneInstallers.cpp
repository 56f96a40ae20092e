/*
 * Fills the dependency containers of the start scene and the lobby. For the start scene it
 * registers factories for the loading screen, the start director and content delivery; these look
 * up their parts when they run, not when they are registered. OnStart then launches Initialize,
 * which waits some turns of the loop, starts the container and logs what failed. For the lobby it
 * installs a signal hub, declares the lobby's signals on it and passes the container to a row of
 * binding helpers; on destroy it clears the asset provider's memory.
 */
#include "client/integrations/ads/AdsDirector.h"
#include "client/shell/assets/ContentDeliveryDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/Installers.h"
#include "platform/tasks/StepRoutines.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/RewardViewAdapters.h"
#include "client/app/composition/ShellAdapters.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/shell/startup/StartSceneDirector.h"
#include "platform/ui/TemplateStore.h"
#include "client/shell/util/Logger.h"
#include "client/shop/ShopSignals.h"
#include "client/ui/lobby/Lobby3DModelViewer.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {
// What the player sees while the start scene works: the loading panels of the built-in template under a
// UI root of the scene's own, which goes with the scene.
struct StartLoadingScreen {
    Engine::Ref<Engine::GameObject> root;
};
}  // namespace

void StartSceneInstaller::InstallBindings(DI::DiContainer& container) {
    Signals::SignalHub& hub = container.InstallSignalHub();
    hub.DeclareSignalWithId<LoadingStage>("LoadingStage").RunAsync();
    // Before the director, so that its first stage and progress reach the panels.
    container.Bind<StartLoadingScreen>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto templates = c.Resolve<Halvrek::UI::TemplateStore>();
        auto screen = std::make_shared<StartLoadingScreen>();
        Engine::GameObject& scene = world->CreateGameObject("StartScene");
        screen->root = Engine::Ref<Engine::GameObject>(&scene);
        TemplatesFactory factory(c, *world, *templates);
        Engine::Transform* uiRoot = nullptr;
        const Engine::GameObject* panels = templates->Get(Halvrek::UI::TemplateStore::StartLoadingPanel);
        // Without the template or a UI root the failure is only logged and the screen is still
        // returned, so this factory succeeds with no panels.
        if (panels && factory.TryCreateUIRoot(&scene.transform(), uiRoot) && uiRoot)
            factory.InstantiateTemplate(*panels, uiRoot);
        else
            Logger::LogError(std::string("The start scene's loading panels are not drawn: no template ") + Halvrek::UI::TemplateStore::StartLoadingPanel);
        return screen;
    });
    container.BindInterfacesAndSelfTo<StartSceneDirector, IGameRestartBlocker, DI::IInitializable, DI::IDisposable>()
        .AsSingle()
        .NonLazy()
        .FromMethod([](DI::DiContainer& c) {
            // The application scope is the parent of the scene's, so this factory only works in a
            // container that has a parent.
            DI::DiContainer& application = *c.Parent();
            StartSceneCollaborators s;
            s.hub = c.Hub();
            s.loop = &c.Loop();
            s.sceneManager = c.Resolve<Engine::SceneManager>().get();
            // TryResolve allows for a scope that has no tween manager; the director's field is
            // then null.
            s.tweens = c.TryResolve<Engine::TweenManager>().get();
            s.playerData = c.Resolve<IPlayerData>();
            s.backendDirector = c.Resolve<IBackendDirector>();
            s.remoteAssetProvider = c.Resolve<RemoteAssetProvider>();
            s.settingsProvider = c.Resolve<ISettingsProvider>();
            s.templatesProvider = c.Resolve<TemplatesProvider>();
            s.authDirector = c.Resolve<IAuthDirector>();
            s.connectionDirector = c.Resolve<IConnectionDirector>();
            // The migration step is looked up now, but a new migrations object is made on each
            // call. The lambda refers to the application container itself, not to the local name,
            // so it stays usable after this factory returns, for as long as that container lives.
            s.migrations = [step = c.Resolve<ClientDataMigrationStep>(), &application] {
                return std::make_shared<StartSceneMigrations>(step, application);
            };
            s.topUIConductor = c.Resolve<ITopUIConductor>();
            s.metaModelDirector = c.Resolve<IMetaModelDirector>();
            s.roomDirector = c.Resolve<IRoomDirector>();
            s.contentDeliveryDirector = c.Resolve<ContentDeliveryDirector>();
            s.connectionStatusInfoCollector = c.Resolve<IConnectionStatusInfoCollector>();
            s.adsDirector = c.Resolve<Integrations::Ads::AdsDirector>();
            s.lobbyWarmerProxy = c.Resolve<ILobbyWarmerProxy>();
            return StartSceneDirector::Create(std::move(s), *c.Resolve<GameRestartDirector>());
        });
    container.Bind<ContentDeliveryDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto catalog = c.Resolve<Engine::ContentCatalog>();
        // The director takes the catalog by reference, so the catalog's shared pointer is passed
        // to Keeping along with it.
        return Keeping(std::make_unique<ContentDeliveryDirector>(*c.Hub(), c.Loop(), *catalog), catalog);
    });
}

void StartSceneInstaller::OnStart() { routines_->Start(Initialize()); }

Tasks::Task<void> StartSceneInstaller::Initialize() {
    // One Yield per count: with a StartDelayFrames of 3 the container starts after the third
    // resumption, with 0 at once.
    for (int i = 0; i < StartDelayFrames; ++i) co_await container_->Loop().Yield();
    // Failures come back as a list, which stays in the member after it has been logged.
    startErrors_ = container_->Start();
    for (const auto& error : startErrors_) Logger::LogError(error);
}

void LobbyInstaller::InstallBindings(DI::DiContainer& container) {
    Signals::SignalHub& hub = container.InstallSignalHub();
    DeclareSignals(hub);
    // Registered under an id, which tells this transform apart from other SceneTransform bindings.
    container.BindInstance(std::make_shared<SceneTransform>(lobby_)).WithId("Lobby").AsSingle();
    BindCamera(container);
    BindDrag(container);
    BindFrame(container);
    BindDevice(container);
    BindTutorial(container);
    BindRewardFactory(container);
    BindFriends(container);
    BindCardViews(container);
}

void LobbyInstaller::OnDestroy(DI::DiContainer& container) { container.Resolve<RemoteAssetProvider>()->ClearMemory(); }

void LobbyInstaller::DeclareSignals(Signals::SignalHub& hub) {
    // OptionalSubscriber marks the signals that may fire while nobody listens; the 3D model and
    // perk signals are declared without it.
    hub.DeclareSignal<CloseWarPassPanelSignal>().OptionalSubscriber();
    hub.DeclareSignal<CloseTrophyRoadPanelSignal>().OptionalSubscriber();
    hub.DeclareSignal<Lobby::ShowCard3DModelSignal>();
    hub.DeclareSignal<Lobby::HideCard3DModelSignal>();
    hub.DeclareSignal<Lobby::Show3DCardUpgradeSignal>();
    hub.DeclareSignal<Lobby::Change3DModelPositionSignal>();
    hub.DeclareSignal<Lobby::ShowPerkUpgradeSignal>();
    hub.DeclareSignal<Shop::BuyProductClickedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Shop::ShopOfferEndedSignal>().OptionalSubscriber();
}

} // namespace Halvrek::Client
