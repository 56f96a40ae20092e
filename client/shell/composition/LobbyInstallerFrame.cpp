// The lobby's frame (its UI factory and director and its layers; the pool, templates, providers and
// warmer in LobbyInstallerFrameAssets.cpp): apart from SceneInstallers.cpp and from the screens so that
// no one installer file compiles every binding.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/composition/Installers.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/composition/LifecycleHooks.h"
#include "client/shell/composition/LobbyAdapters.h"
#include "client/shell/composition/LobbyScreenGroups.h"
#include "client/ui/UIFactory.h"

namespace Halvrek::Client {
void LobbyInstaller::BindFrame(DI::DiContainer& container) {
    // The screens go first because the UI factory below resolves the screen table and the
    // conductors resolve the named screens, both of which are bound in there. The bindings after
    // it may stand in any order that suits reading, since each factory resolves its services only
    // when it runs.
    BindScreens(container);
    // Only the name is captured, not the installer, so the scene object can be made later without
    // reaching back into the installer.
    container.Bind<LobbySceneObject>().AsSingle().FromMethod([name = lobby_.objectName](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        return Keeping(std::make_unique<LobbySceneObject>(*world, name), world);
    });
    // The lobby's views and pooled widgets take the lobby's own services, so they are made over its scope.
    container.Bind<TemplatesFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto templates = c.Resolve<Halvrek::UI::TemplateStore>();
        auto world = c.Resolve<Engine::World>();
        // The factory is built on references to the container, the world and the templates. The
        // last two are kept with it; the container is not, so its scope must last as long as the
        // factory does.
        return Keeping(std::make_unique<TemplatesFactory>(c, *world, *templates), templates, world);
    });
    container.Bind<UI::UIFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto templates = c.Resolve<TemplatesProvider>();
        auto factory = c.Resolve<TemplatesFactory>();
        // The templates and the factory are kept with the UI factory, while the screen table is
        // only borrowed here: it stays alive through the instance that BindScreens bound.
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
        // The struct carries nine plain pointers and no ownership. Each of them comes from a
        // shared pointer above, and that shared pointer has to appear in the Keeping list as well,
        // or the conductor could be left with a pointer to a destroyed service.
        Lobby::LobbyConductorServices s;
        s.tutorialDirector = tutorials.get();
        s.lobbyEntryDirector = entry.get();
        s.metaModelDirector = models.get();
        s.metaSignals = signals.get();
        s.shopDirector = shop.get();
        // Despite the field's name, what goes in here is the narrow release version port and not
        // the shell's whole settings provider.
        s.settingsProvider = release.get();
        s.dailyLoginDirector = daily.get();
        s.screens = screens.get();
        s.friendlyBattles = rooms.get();
        // The conductor is deleted before any of the twelve kept services is let go. They then go
        // from the last to the first: index 12 - 1 - 0 = 11 is rooms, the first released, and
        // index 0 is director, the last. The order of the list therefore matters: a service that
        // another one still calls while ending must stand before it.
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
        // This conductor shares the director, the root object and the breadcrumbs with the lobby
        // conductor, but takes the named screens directly as a reference instead of through a
        // services struct.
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
        // The notification director refers to the lobby conductor itself, so it keeps it. The
        // lobby conductor, with the services kept behind it, therefore cannot be destroyed before
        // the notification director is.
        return Keeping(std::make_unique<UI::UINotificationDirector>(*director, root->Root(), *lobby, *c.Hub(), *breadcrumbs, c.Loop()),
                       director, root, lobby, breadcrumbs);
    });
    // Unlike the two conductors above, this one gets a dispose hook only, so it has to be ready
    // for use once its constructor returns.
    BindDisposeHook<UI::UINotificationDirector>(container);

    BindLobbyAssets(container);
}

} // namespace Halvrek::Client
