// The lobby's screens and the services and ports they take: apart from the lobby's frame so that the
// screens' headers are compiled in a file of their own.
#include "client/lobby/conductor/LobbyScreens.h"
#include "client/services/DailyLoginDirector.h"
#include "client/app/composition/Installers.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/app/composition/ProgressionScreens.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Builds the lobby's two screen registries, lets each screen group fill them, binds both as shared
// instances and then binds the ports the screens read. Each group adds its mediators to the table
// and their lobby types to the screen list, so a new group has to be given both. Makers resolve
// their services only when a screen is made, which is why ports can be bound after the screens
// that use them.
void LobbyInstaller::BindScreens(DI::DiContainer& container) {
    // Held by shared pointers because both registries outlive this call once they are bound below.
    auto screens = std::make_shared<Lobby::LobbyScreens>();
    auto table = std::make_shared<UI::ScreenTable>();
    AddLobbyPanels(*table, *screens);
    AddPopupScreens(*table, *screens);
    AddChestScreen(*table, *screens);
    AddCollectionScreens(*table, *screens);
    AddCardInfoScreen(*table, *screens);
    AddEmojiScreen(*table, *screens);
    // This group also takes the container, since it binds the service records of its two screens
    // itself.
    AddShopScreens(container, *table, *screens);
    AddRewardScreens(*table, *screens);
    AddSocialScreens(container, *table, *screens);
    AddProfileScreens(*table, *screens);
    AddOptionsScreens(*table, *screens);
    AddMatchmakingScreens(*table, *screens);
    AddProgressionScreens(*table, *screens);
    // Bound once the groups have run, so whoever resolves a registry finds these screens in it.
    container.BindInstance(screens).AsSingle();
    container.BindInstance(table).AsSingle();

    // The ports the conductors and the screens read.
    container.Bind<LobbyBreadcrumbs>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyBreadcrumbs>(c.TryResolve<UI::IGameStateDirector>()); });
    // The maker is the adapter's own From function, which picks what it needs from the container.
    container.BindInterfacesTo<LobbyTutorialState, Lobby::ITutorialDirector>().AsSingle().FromMethod(&LobbyTutorialState::From);
    container.BindInterfacesTo<LobbyBattleEntry, Lobby::ILobbyBattleEntry>().AsSingle().FromMethod(&LobbyBattleEntry::From);
    container.BindInterfacesTo<LobbyDailyLogin, Lobby::IDailyLoginRewards>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyDailyLogin>(c.Resolve<Services::DailyLoginDirector>()); });
    container.BindInterfacesTo<LobbyShopAvailability, Lobby::IShopAvailability>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyShopAvailability>(c.Resolve<Services::ShopDirector>()); });
    container.BindInterfacesTo<LobbyReleaseVersion, Lobby::IReleaseVersionSource>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyReleaseVersion>(c.Resolve<SettingsProvider>()); });

    BindMainPanel(container);
    BindPopupPorts(container);
    BindCollectionScreens(container);
    BindCardInfoScreen(container);
    BindEmojiScreen(container);
    BindScreenFlyIns(container);
    BindMainPanelRewards(container);
    BindOptionsPorts(container);
    BindMatchmakingPorts(container);
    // Supplies the interfaces that the quests screen's maker resolves without a fallback, so that
    // screen depends on this call.
    BindProgressionPorts(container);
    BindMainLobbyServices(container);
}

} // namespace Halvrek::Client
