// The matchmaking screen, the informer and the two dialogs: apart from the other screens so that their
// headers are compiled in a file of their own.
#include "client/services/PlayerDecks.h"
#include "client/shell/composition/DialogFaces.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/composition/MatchmakingAdapters.h"
#include "client/ui/ServiceAdapters.h"
#include "client/ui/UIFactory.h"

namespace Halvrek::Client {

using DecksBattleModePort = UI::Lobby::Panels::Informer::IPlayerDecksBattleMode;

void AddMatchmakingScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using namespace Lobby;
    // The types after the mediator are its constructor's parameters in order. The three
    // matchmaking ports are resolved from the lobby's scope, so they must be bound there before
    // the screen is first made.
    table.Add<NetworkLobbyPanelMediatorUI, NetworkLobbyPanelViewUI&, Signals::SignalHub, LobbyConductorUI, IMatchmakingGame,
              IMatchmakingPlayer, IMatchmakingServices>();
    screens.Register<INetworkLobbyPanel, NetworkLobbyPanelMediatorUI>();
    using WhatsNew = LobbyFaces::WhatsNewPanelMediatorUI;
    table.Add<WhatsNew, ::Halvrek::UI::Game::WhatsNewPanelViewUI&>();
    screens.Register<IWhatsNewPanel, WhatsNew>();
    using MessageBox = LobbyFaces::MessageBoxPanelMediatorUI;
    // Here the conductor stands before the view, since the list follows this constructor's order;
    // the other screens in this function take their view first.
    table.Add<MessageBox, UI::ILobbyConductorUI, UI::Lobby::Panels::MessageBoxPanelViewUI&>();
    screens.Register<IMessageBoxPanel, MessageBox>();
    using InformerPanel = LobbyFaces::InformerLobbyPanelMediatorUI;
    table.Add<InformerPanel, UI::Lobby::Panels::Informer::InformerLobbyPanelViewUI&, UI::ITopLobbyConductorUI, UI::ILobbyConductorUI,
              DecksBattleModePort, Signals::SignalHub>();
    screens.Register<IInformerLobbyPanel, InformerPanel>();
}

// Binds the ports that the message box and the informer ask for in AddMatchmakingScreens: the two
// conductor interfaces and the decks' battle mode.
void BindDialogPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<LobbyLayerConductor, UI::ILobbyConductorUI>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyLayerConductor>(c.Resolve<Lobby::LobbyConductorUI>()); });
    // This is the overlay's counterpart of the layer port above. The informer takes both, so the
    // two adapters must wrap different conductors: this one the top conductor, the other the lobby
    // conductor.
    container.BindInterfacesTo<LobbyOverlayConductor, UI::ITopLobbyConductorUI>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyOverlayConductor>(c.Resolve<Lobby::TopLobbyConductorUI>()); });
    container.BindInterfacesTo<UI::PlayerDecksBattleMode, DecksBattleModePort>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto decks = c.Resolve<PlayerDecks>();
        // The adapter takes the decks by reference, so they are kept until it is gone.
        return Keeping(std::make_unique<UI::PlayerDecksBattleMode>(*decks), decks);
    });
}

} // namespace Halvrek::Client
