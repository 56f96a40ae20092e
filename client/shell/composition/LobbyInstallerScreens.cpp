// The lobby's screens and the services and ports they take: apart from the lobby's frame so that the
// screens' headers are compiled in a file of their own.
#include "client/lobby/conductor/LoadingLobbyPanel.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/meta/IKeyValueStore.h"
#include "client/services/DailyLoginDirector.h"
#include "client/services/ShopDirector.h"
#include "client/shell/composition/Installers.h"
#include "client/shell/composition/LobbyAdapters.h"
#include "client/shell/composition/LobbyPopupAdapters.h"
#include "client/shell/composition/LobbyScreenGroups.h"
#include "client/shell/composition/ProgressionScreens.h"
#include "client/shell/composition/RewardViewAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/ui/UIFactory.h"
#include "client/web/WebApiConfig.h"

namespace Halvrek::Client {
namespace {

// Each screen the lobby's conductors open: the mediator behind the name, with its constructor's
// parameters for the UI factory (a view, then services of the lobby scope).
void AddScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    // The list repeats the mediator's constructor parameters in order. When a constructor changes,
    // its row here has to change with it.
    table.Add<Lobby::LoadingLobbyPanelMediatorUI, Lobby::LoadingLobbyPanelViewUI&, Lobby::ILobbyBattleEntry,
              Lobby::LobbyConductorUI, IMetaModelHolder, Lobby::ITutorialDirector, Lobby::ILobbyEntryDirector>();
    screens.Register<Lobby::LoadingLobbyPanel, Lobby::LoadingLobbyPanelMediatorUI>();
    table.Add<Lobby::MainLobbyPanelMediatorUI, Lobby::MainLobbyPanelViewUI&, Lobby::LobbyConductorUI, Signals::SignalHub,
              Lobby::MainLobbyServices>();
    screens.Register<Lobby::MainLobbyPanel, Lobby::MainLobbyPanelMediatorUI>();
    table.Add<Lobby::PopupLobbyPanelMediatorUI, Lobby::PopupLobbyPanelViewUI&, Lobby::LobbyConductorUI>();
    screens.Register<Lobby::PopupLobbyPanel, Lobby::PopupLobbyPanelMediatorUI>();
    // The signal hub comes before the conductor here, while the main panel above takes the
    // conductor first; each row follows its own constructor.
    table.Add<Lobby::TutorialLobbyPanelMediatorUI, Lobby::TutorialLobbyPanelViewUI&, Signals::SignalHub, Lobby::LobbyConductorUI>();
    screens.Register<Lobby::TutorialLobbyPanel, Lobby::TutorialLobbyPanelMediatorUI>();
}

} // namespace

// Builds one screen table and one set of named screens, lets each group add its rows to both, and
// then binds the two filled objects so that the UI factory and the conductors resolve the same
// ones. After that it binds the ports that the mediators' constructors ask for.
void LobbyInstaller::BindScreens(DI::DiContainer& container) {
    auto screens = std::make_shared<Lobby::LobbyScreens>();
    auto table = std::make_shared<UI::ScreenTable>();
    AddScreens(*table, *screens);
    AddPopupScreens(*table, *screens);
    AddChestScreen(*table, *screens);
    AddCollectionScreens(*table, *screens);
    AddCardInfoScreen(*table, *screens);
    AddEmojiScreen(*table, *screens);
    // The shop group, like the social group below, also gets the container, because it binds its
    // ports in the same call; several other groups bind theirs through a separate Bind function
    // further down.
    AddShopScreens(container, *table, *screens);
    AddRewardScreens(*table, *screens);
    AddSocialScreens(container, *table, *screens);
    AddProfileScreens(*table, *screens);
    AddOptionsScreens(*table, *screens);
    AddMatchmakingScreens(*table, *screens);
    AddProgressionScreens(*table, *screens);
    // The shared pointers are bound as ready instances, not as factories. The container hands out
    // these very objects, so a row added to the table by any group is seen by the UI factory.
    container.BindInstance(screens).AsSingle();
    container.BindInstance(table).AsSingle();

    // The ports the conductors and the screens read.
    container.Bind<LobbyBreadcrumbs>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyBreadcrumbs>(c.TryResolve<UI::IGameStateDirector>()); });
    // The adapter's own static function serves as the factory, so the choice of what it resolves
    // stays with the adapter.
    container.BindInterfacesTo<LobbyTutorialState, Lobby::ITutorialDirector>().AsSingle().FromMethod(&LobbyTutorialState::From);
    container.BindInterfacesTo<LobbyBattleEntry, Lobby::ILobbyBattleEntry>().AsSingle().FromMethod(&LobbyBattleEntry::From);
    container.BindInterfacesTo<LobbyDailyLogin, Lobby::IDailyLoginRewards>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyDailyLogin>(c.Resolve<Services::DailyLoginDirector>()); });
    container.BindInterfacesTo<LobbyShopAvailability, Lobby::IShopAvailability>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyShopAvailability>(c.Resolve<Services::ShopDirector>()); });
    container.BindInterfacesTo<LobbyReleaseVersion, Lobby::IReleaseVersionSource>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyReleaseVersion>(c.Resolve<SettingsProvider>()); });

    // These groups only bind factories. The order of the calls does not have to follow which port
    // uses which, as long as all the ports are bound by the time the first screen resolves them.
    BindMainPanel(container);
    BindPopupPorts(container);
    BindCollectionScreens(container);
    BindCardInfoScreen(container);
    BindEmojiScreen(container);
    BindMainPanelRewards(container);
    BindOptionsPorts(container);
    BindMatchmakingPorts(container);
    BindProgressionPorts(container);
    // Gathers the main panel's ports into one struct, so that the mediator's constructor takes a
    // single services parameter in place of a long list.
    container.Bind<Lobby::MainLobbyServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto s = std::make_shared<Lobby::MainLobbyServices>();
        s->player = c.Resolve<Lobby::IMainLobbyPlayer>();
        s->trophyRoad = c.Resolve<Lobby::ITrophyRoad>();
        s->warPass = c.Resolve<Lobby::IWarPassProgress>();
        s->battle = c.Resolve<Lobby::IMainLobbyBattle>();
        s->rewards = c.Resolve<Lobby::IBattleRewardsToView>();
        s->shop = c.Resolve<Lobby::IMainLobbyShop>();
        s->friends = c.Resolve<Lobby::IMainLobbyFriends>();
        s->modelEvents = c.Resolve<Lobby::IMainLobbyModelEvents>();
        s->ads = c.Resolve<Lobby::IAdsRewards>();
        s->links = c.Resolve<Lobby::IExternalLinks>();
        s->rewardAnimations = c.Resolve<Lobby::IRewardAnimations>();
        // The store page address is optional: when no string is bound under this name, the field
        // keeps the value that the struct gave it.
        if (auto store = c.TryResolve<std::string>("StorePageURL")) s->storePageAddress = *store;
        s->gameEntry = c.Resolve<Lobby::ILobbyBattleEntry>();
        s->lobbyEntry = c.Resolve<Lobby::ILobbyEntryDirector>();
        s->prefs = c.Resolve<Meta::IKeyValueStore>();
        s->metaSignals = c.Resolve<Services::IMetaSignalPort>();
        auto pool = c.Resolve<Halvrek::Lobby::LobbyPool>();
        // The struct holds the pool as a plain pointer and does not own it, so the local shared
        // pointer has to be carried along to the return below.
        s->lobbyPool = pool.get();
        // The resolved configuration is only needed for this statement: the temporary shared
        // pointer lives until the assignment is done, and the struct does not hold on to the
        // configuration object.
        s->applicationVersion = c.Resolve<::Halvrek::Network::WebRequests::WebApiConfig>()->ApplicationVersion;
        // The returned pointer leads to the same struct but has a control block of its own, whose
        // deleter does nothing when called and only captures s and pool. These captures own the
        // struct and keep the pool alive beside the plain pointer in it. Deleting the struct in
        // the body would destroy it twice, since s already does that, and leaving pool out of the
        // captures would end the guarantee that lobbyPool stays valid.
        return std::shared_ptr<Lobby::MainLobbyServices>(s.get(), [s, pool](Lobby::MainLobbyServices*) {});
    });
}

} // namespace Halvrek::Client
