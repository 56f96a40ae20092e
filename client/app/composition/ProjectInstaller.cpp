/*
 * Fills the project's dependency container with the services that the client's scenes share. The
 * signal hub is installed first, since later steps reach it through the container, and the same
 * hub is used at the end to declare the signals. Between them come the common installers, then
 * groups of bindings that are mostly delegated to other methods of the installer. The factories
 * given to FromMethod resolve their own dependencies when they run, so a group may name a type
 * that a later group binds.
 */
#include "client/shell/assets/ObjectsFactory.h"
#include "client/app/composition/BattleMetaPorts.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/Installers.h"
#include "platform/tasks/StepRoutines.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/ShellAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void ProjectInstaller::InstallBindings(DI::DiContainer& container) {
    // Must stay ahead of BindAnalyticsServices, which dereferences container.Hub() while it is
    // binding.
    Signals::SignalHub& hub = container.InstallSignalHub();
    container.Install<CommonInstaller>(currentScreen_);
    container.Install<SharedLogicInstaller>();
    container.BindInstance(std::make_shared<SceneTransform>(topUI_)).WithId("TopUI");
    BindTopUI(container);
    BindAuth(container);
    // The factories in here resolve UserInfoDirector, which BindAnalyticsServices binds further
    // down, so they depend on not being run until the bindings are complete.
    BindErrorReports(container);
    container.BindInstance(stepRoutinesHolder_);
    BindMetaPorts(container);
    BindMetaServices(container);
    BindProfileServices(container);
    container.BindInterfacesAndSelfTo<RemoteAssetProvider, DI::IDisposable>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto catalog = c.Resolve<Engine::ContentCatalog>();
        auto scenes = c.Resolve<Engine::SceneManager>();
        // The provider takes the catalog and the scene manager by reference, so their shared
        // pointers are passed to Keeping along with it.
        return Keeping(std::make_unique<RemoteAssetProvider>(c.Loop(), *catalog, *scenes), catalog, scenes);
    });
    container.BindInterfacesAndSelfTo<SettingsProvider>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto resources = c.Resolve<Engine::Resources>();
        auto catalog = c.Resolve<Engine::ContentCatalog>();
        return Keeping(std::make_unique<SettingsProvider>(*c.Hub(), *resources, *catalog, c.Loop()), resources, catalog);
    });
    // The start scene's view of the provider, and the migration step whose count outlasts the start
    // scene's reloads.
    container.BindInterfacesTo<StartSceneSettings, ISettingsProvider>().AsSingle().WithArguments<SettingsProvider>();
    container.BindInterfacesTo<MigrationSceneFlow, IMigrationSceneFlow>().AsSingle().WithArguments<ScenesDirector>();
    container.Bind<ClientDataMigrationStep>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto flow = c.Resolve<IMigrationSceneFlow>();
        // The flow is passed by reference and kept with the step; the settings provider is
        // resolved here just for its release version.
        return Keeping(std::make_unique<ClientDataMigrationStep>(*flow, c.Resolve<SettingsProvider>()->ReleaseVersion()), flow);
    });
    BindCardFactories(container);
    container.Bind<ObjectsFactory>().AsSingle().FromMethod([](DI::DiContainer& c) { return std::make_shared<ObjectsFactory>(c); });
    BindMetaCommandFactory(container);
    BindAnalyticsServices(container);
    BindRewardDirector(container);
    BindPlayerExperience(container);
    BindConnectionServices(container);
    BindFriends(container);
    BindGameState(container);
    BindCrashCatcher(container);
    BindVariantHighlights(container);
    BindAds(container);
    BindBattleServices(container);
    BindBattleMetaServices(container);
    BindBattleScopePorts(container);
    BindBattlePanelPorts(container);
    BindQuestProcessors(container);
    BindFromUserInfo(container);
    DeclareSignals(hub);
    DeclareNetworkedSignals(hub);
    DeclareStatisticSignals(hub);
    DeclareTutorialSignals(hub);
    DeclareSoftTipSignals(hub);
}

} // namespace Halvrek::Client
