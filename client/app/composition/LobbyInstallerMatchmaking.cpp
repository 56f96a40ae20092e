// The matchmaking screen, the informer and the two dialogs: apart from the other screens so that their
// headers are compiled in a file of their own.
#include "client/app/composition/DialogFaces.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/app/composition/MatchmakingAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

using DecksBattleModePort = UI::Lobby::Panels::Informer::IPlayerDecksBattleMode;

void AddMatchmakingScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using namespace Lobby;
    table.Add<NetworkLobbyPanelMediatorUI, NetworkLobbyPanelViewUI&, Signals::SignalHub, LobbyConductorUI, IMatchmakingGame,
              IMatchmakingPlayer, IMatchmakingServices>();
    screens.Register<INetworkLobbyPanel, NetworkLobbyPanelMediatorUI>();
    using WhatsNew = LobbyFaces::WhatsNewPanelMediatorUI;
    table.Add<WhatsNew, ::Halvrek::UI::Game::WhatsNewPanelViewUI&>();
    screens.Register<IWhatsNewPanel, WhatsNew>();
    using MessageBox = LobbyFaces::MessageBoxPanelMediatorUI;
    table.Add<MessageBox, UI::ILobbyConductorUI, UI::Lobby::Panels::MessageBoxPanelViewUI&>();
    screens.Register<IMessageBoxPanel, MessageBox>();
    using InformerPanel = LobbyFaces::InformerLobbyPanelMediatorUI;
    table.Add<InformerPanel, UI::Lobby::Panels::Informer::InformerLobbyPanelViewUI&, UI::ITopLobbyConductorUI, UI::ILobbyConductorUI,
              DecksBattleModePort, Signals::SignalHub>();
    screens.Register<IInformerLobbyPanel, InformerPanel>();
}

} // namespace Halvrek::Client
