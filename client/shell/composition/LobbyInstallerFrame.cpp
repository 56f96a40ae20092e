// The lobby's frame (its UI factory and director, layers, pool, templates, providers and warmer): apart
// from SceneInstallers.cpp and from the screens so that no one installer file compiles every binding.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/conductor/LobbyWarming.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/composition/Installers.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/composition/LifecycleHooks.h"
#include "client/shell/composition/LobbyAdapters.h"
#include "client/ui/UIFactory.h"
#include "client/ui/lobby/LobbyPool.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/lobby/LobbySpritesProvider.h"

namespace Halvrek::Client {
void LobbyInstaller::BindFrame(DI::DiContainer& container) {
    BindScreens(container);
    container.Bind<LobbySceneObject>().AsSingle().FromMethod([name = lobby_.objectName](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        return Keeping(std::make_unique<LobbySceneObject>(*world, name), world);
    });
    // The lobby's views and pooled widgets take the lobby's own services, so they are made over its scope.
    container.Bind<TemplatesFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto templates = c.Resolve<Halvrek::UI::TemplateStore>();
        auto world = c.Resolve<Engine::World>();
        return Keeping(std::make_unique<TemplatesFactory>(c, *world, *templates), templates, world);
    });
    container.Bind<UI::UIFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto templates = c.Resolve<TemplatesProvider>();
        auto factory = c.Resolve<TemplatesFactory>();
        return Keeping(std::make_unique<UI::UIFactory>(c, *templates, *factory, *c.Resolve<UI::ScreenTable>()), templates, factory);
    });
    container.Bind<UI::DirectorUI>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto factory = c.Resolve<UI::UIFactory>();
        auto templates = c.Resolve<TemplatesFactory>();
        return Keeping(std::make_unique<UI::DirectorUI>(*factory, *templates), factory, templates);
    });

    container.BindInterfacesAndSelfTo<Lobby::LobbyConductorUI>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<UI::DirectorUI>();
        auto root = c.Resolve<LobbySceneObject>();
        auto breadcrumbs = c.Resolve<LobbyBreadcrumbs>();
        auto tutorials = c.Resolve<Lobby::ITutorialDirector>();
        auto entry = c.Resolve<Lobby::ILobbyEntryDirector>();
        auto models = c.Resolve<IMetaModelHolder>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto shop = c.Resolve<Lobby::IShopAvailability>();
        auto release = c.Resolve<Lobby::IReleaseVersionSource>();
        auto daily = c.Resolve<Lobby::IDailyLoginRewards>();
        auto screens = c.Resolve<Lobby::LobbyScreens>();
        auto rooms = c.Resolve<Lobby::IFriendlyBattleRooms>();
        Lobby::LobbyConductorServices s;
        s.tutorialDirector = tutorials.get();
        s.lobbyEntryDirector = entry.get();
        s.metaModelDirector = models.get();
        s.metaSignals = signals.get();
        s.shopDirector = shop.get();
        s.settingsProvider = release.get();
        s.dailyLoginDirector = daily.get();
        s.screens = screens.get();
        s.friendlyBattles = rooms.get();
        return Keeping(std::make_unique<Lobby::LobbyConductorUI>(*director, root->Root(), *c.Hub(), *breadcrumbs, c.Loop(), s),
                       director, root, breadcrumbs, tutorials, entry, models, signals, shop, release, daily, screens, rooms);
    });
    BindInitializeHook<Lobby::LobbyConductorUI>(container);
    BindDisposeHook<Lobby::LobbyConductorUI>(container);
    container.BindInterfacesAndSelfTo<Lobby::TopLobbyConductorUI>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<UI::DirectorUI>();
        auto root = c.Resolve<LobbySceneObject>();
        auto breadcrumbs = c.Resolve<LobbyBreadcrumbs>();
        auto screens = c.Resolve<Lobby::LobbyScreens>();
        return Keeping(std::make_unique<Lobby::TopLobbyConductorUI>(*director, root->Root(), *c.Hub(), *breadcrumbs, c.Loop(), *screens),
                       director, root, breadcrumbs, screens);
    });
    BindInitializeHook<Lobby::TopLobbyConductorUI>(container);
    BindDisposeHook<Lobby::TopLobbyConductorUI>(container);
    container.BindInterfacesAndSelfTo<UI::UINotificationDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<UI::DirectorUI>();
        auto root = c.Resolve<LobbySceneObject>();
        auto lobby = c.Resolve<Lobby::LobbyConductorUI>();
        auto breadcrumbs = c.Resolve<LobbyBreadcrumbs>();
        return Keeping(std::make_unique<UI::UINotificationDirector>(*director, root->Root(), *lobby, *c.Hub(), *breadcrumbs, c.Loop()),
                       director, root, lobby, breadcrumbs);
    });
    BindDisposeHook<UI::UINotificationDirector>(container);

    container.BindInterfacesAndSelfTo<Halvrek::Lobby::LobbyPool, DI::IDisposable>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto factory = c.Resolve<TemplatesFactory>();
        auto pool = BaseSceneObjectsPool::Create<Halvrek::Lobby::LobbyPool>(*factory);
        return std::shared_ptr<Halvrek::Lobby::LobbyPool>(pool.get(), [pool, factory](Halvrek::Lobby::LobbyPool*) mutable {
            pool.reset();
            factory.reset();
        });
    });
    container.Bind<Lobby::LobbyUITemplatesProvider>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto pool = c.Resolve<Halvrek::Lobby::LobbyPool>();
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto templates = c.Resolve<TemplatesProvider>();
        return Keeping(std::make_unique<Lobby::LobbyUITemplatesProvider>(*pool, *assets, *templates), pool, assets, templates);
    });
    container.BindInterfacesAndSelfTo<Lobby::LobbySettingsProvider, Lobby::ILobbyWarmer>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto assets = c.Resolve<RemoteAssetProvider>();
            return Keeping(std::make_unique<Lobby::LobbySettingsProvider>(*assets), assets);
        });
    container.BindInterfacesAndSelfTo<Lobby::LobbySpritesProvider, Lobby::ILobbyWarmer>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto assets = c.Resolve<RemoteAssetProvider>();
            return Keeping(std::make_unique<Lobby::LobbySpritesProvider>(*assets), assets);
        });
    // Every lobby warmer of this scope and of the application; it registers with the application's proxy.
    container.Bind<Lobby::LobbyResourceWarmer>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto warmers = c.ResolveAll<Lobby::ILobbyWarmer>();
        auto pool = c.Resolve<Halvrek::Lobby::LobbyPool>();
        auto registry = std::make_shared<LobbyWarmerRegistry>(c.Resolve<UI::Lobby::LobbyWarmerProxy>());
        return Keeping(std::make_unique<Lobby::LobbyResourceWarmer>(c.Loop(), std::move(warmers), *pool, *registry), pool, registry);
    });
}

} // namespace Halvrek::Client
