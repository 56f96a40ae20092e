// The lobby's own panels (loading, main, popup, tutorial) and the main panel's services: apart from
// LobbyInstallerScreens.cpp so that the panels' headers are compiled in a file of their own.
#include "client/app/composition/ScreenFlyIns.h"
#include "client/app/composition/ScreenSoftTips.h"
#include "client/lobby/conductor/LoadingLobbyPanel.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/conductor/LobbyScreens.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/meta/IKeyValueStore.h"
#include "client/app/composition/Installers.h"
#include "client/ui/lobby/LobbyPool.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/web/WebApiConfig.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Each screen the lobby's conductors open: the mediator behind the name, with its constructor's
// parameters for the UI factory (a view, then services of the lobby scope).
void AddLobbyPanels(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    // The listed types must follow the mediator's constructor order: the view by reference first,
    // then the services by plain type. Changing that constructor means changing this list too.
    table.Add<Lobby::LoadingLobbyPanelMediatorUI, Lobby::LoadingLobbyPanelViewUI&, Lobby::ILobbyBattleEntry,
              Lobby::LobbyConductorUI, IMetaModelHolder, Lobby::ITutorialDirector, Lobby::ILobbyEntryDirector>();
    screens.Register<Lobby::LoadingLobbyPanel, Lobby::LoadingLobbyPanelMediatorUI>();
    // The screen's war-token and experience displays fly their rewards in.
    table.AddMade<Lobby::MainLobbyPanelMediatorUI, Lobby::MainLobbyPanelViewUI>([](DI::DiContainer& c, Lobby::MainLobbyPanelViewUI& view) {
        // This setup step is the reason the main panel uses AddMade, while the other three panels
        // here use Add. It runs before the mediator exists.
        SetUpScreenFlyIns(c, view.gameObject());
        using View = Lobby::MainLobbyPanelViewUI;
        // With a custom maker the arguments are fetched by hand, one per constructor parameter
        // after the view. The MainLobbyServices argument leads to the record bound below.
        return std::make_shared<Lobby::MainLobbyPanelMediatorUI>(view, UI::Detail::Argument<View, Lobby::LobbyConductorUI>(c, view),
                                                                 UI::Detail::Argument<View, Signals::SignalHub>(c, view),
                                                                 UI::Detail::Argument<View, Lobby::MainLobbyServices>(c, view));
    });
    // Conductors open the panel by the first type; the second names the mediator made for it, and
    // must be the one added to the table above.
    screens.Register<Lobby::MainLobbyPanel, Lobby::MainLobbyPanelMediatorUI>();
    table.Add<Lobby::PopupLobbyPanelMediatorUI, Lobby::PopupLobbyPanelViewUI&, Lobby::LobbyConductorUI>();
    screens.Register<Lobby::PopupLobbyPanel, Lobby::PopupLobbyPanelMediatorUI>();
    table.Add<Lobby::TutorialLobbyPanelMediatorUI, Lobby::TutorialLobbyPanelViewUI&, Signals::SignalHub, Lobby::LobbyConductorUI>();
    screens.Register<Lobby::TutorialLobbyPanel, Lobby::TutorialLobbyPanelMediatorUI>();
}

// Gathers the main panel's ports into one shared record. The ports come from several installers:
// BindMainPanel, BindMainPanelRewards and, for the external links, BindPopupPorts. All of them
// must have bound into the container before this record is resolved.
void BindMainLobbyServices(DI::DiContainer& container) {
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
        // The store page address is optional; when it is unbound the field keeps its default.
        if (auto store = c.TryResolve<std::string>("StorePageURL")) s->storePageAddress = *store;
        s->gameEntry = c.Resolve<Lobby::ILobbyBattleEntry>();
        s->lobbyEntry = c.Resolve<Lobby::ILobbyEntryDirector>();
        s->prefs = c.Resolve<Meta::IKeyValueStore>();
        s->metaSignals = c.Resolve<Services::IMetaSignalPort>();
        // Soft tips may also be absent, so code using this field has to allow for an empty handle.
        s->softTips = c.TryResolve<ScreenSoftTips>();
        auto pool = c.Resolve<Halvrek::Lobby::LobbyPool>();
        // The record stores the pool as a raw pointer, so the local handle must be kept alive
        // separately.
        s->lobbyPool = pool.get();
        s->applicationVersion = c.Resolve<::Halvrek::Network::WebRequests::WebApiConfig>()->ApplicationVersion;
        // The empty deleter captures both the record and the pool. Returning s directly would
        // compile, but this record would then no longer hold the pool its raw pointer refers to.
        return std::shared_ptr<Lobby::MainLobbyServices>(s.get(), [s, pool](Lobby::MainLobbyServices*) {});
    });
}

} // namespace Halvrek::Client
