// The lobby's conductors (the lobby's, the top layer's and the notifications') with their lifecycle
// hooks: apart from LobbyInstallerFrame.cpp so that the conductors' headers compile in a file of their own.
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Binds the conductors of the lobby layer, the top layer and the notifications, which are built on
// the same UI director, lobby scene object, breadcrumbs, signal hub and loop. The lobby conductor
// also takes a record of service pointers, and the notification director takes the lobby conductor
// itself. Constructors receive references, so the resolved pointers travel with each object
// through Keeping. Lifecycle steps are bound separately, next to each conductor.
void BindLobbyConductors(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<Lobby::LobbyConductorUI>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<UI::DirectorUI>();
        auto root = c.Resolve<LobbySceneObject>();
        // Resolved by its concrete type: the conductors can report events whether or not a
        // crash-report trail is bound, since the wrapper drops them when it has none.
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
        // The record holds raw pointers and owns nothing. A service added to it also has to join
        // the kept list below, or nothing here would hold it for the conductor's lifetime.
        Lobby::LobbyConductorServices s;
        s.tutorialDirector = tutorials.get();
        s.lobbyEntryDirector = entry.get();
        s.metaModelDirector = models.get();
        s.metaSignals = signals.get();
        s.shopDirector = shop.get();
        // Despite the field's name, this is the narrow release version source, not the
        // SettingsProvider.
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
        // The screens go in directly here, without a services record, so they are the one extra
        // pointer to keep.
        return Keeping(std::make_unique<Lobby::TopLobbyConductorUI>(*director, root->Root(), *c.Hub(), *breadcrumbs, c.Loop(), *screens),
                       director, root, breadcrumbs, screens);
    });
    BindInitializeHook<Lobby::TopLobbyConductorUI>(container);
    BindDisposeHook<Lobby::TopLobbyConductorUI>(container);
    container.BindInterfacesAndSelfTo<UI::UINotificationDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<UI::DirectorUI>();
        auto root = c.Resolve<LobbySceneObject>();
        // Resolving the lobby conductor here makes sure it exists before the notification director
        // is built on it, whichever of the bindings the container creates first.
        auto lobby = c.Resolve<Lobby::LobbyConductorUI>();
        auto breadcrumbs = c.Resolve<LobbyBreadcrumbs>();
        return Keeping(std::make_unique<UI::UINotificationDirector>(*director, root->Root(), *lobby, *c.Hub(), *breadcrumbs, c.Loop()),
                       director, root, lobby, breadcrumbs);
    });
    // The notification director gets a dispose hook alone, unlike the two conductors above, which
    // are hooked for initialization as well.
    BindDisposeHook<UI::UINotificationDirector>(container);
}

} // namespace Halvrek::Client
