// The matchmaking screen, the informer and the two dialogs: apart from the other screens so that their
// headers are compiled in a file of their own.
#include "client/connection/HubsDirector.h"
#include "client/quests/TutorialDirector.h"
#include "client/room/GameDirector.h"
#include "client/room/RoomDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/PlayerDecks.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shell/composition/DialogFaces.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/composition/MatchmakingAdapters.h"
#include "client/social/friends/FriendsDirector.h"
#include "client/ui/ServiceAdapters.h"
#include "client/ui/UIFactory.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "client/ui/top/TopUIConductor.h"
#include "client/web/BackendDirector.h"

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

void BindMatchmakingPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<MatchmakingGame, Lobby::IMatchmakingGame>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<MatchmakingGame>(c.Resolve<GameDirector>(), c.Resolve<RoomDirector>());
    });
    container.BindInterfacesTo<MatchmakingPlayer, Lobby::IMatchmakingPlayer>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<MatchmakingPlayer>(MatchmakingPlayer::Sources{
            c.Resolve<Lobby::IMainLobbyPlayer>(), c.Resolve<Services::TrophyRoadSystem>(), c.Resolve<Services::BattleVariantsDirector>(),
            c.Resolve<Lobby::LobbySpritesProvider>(), c.Resolve<Tutorial::TutorialDirector>()});
    });
    container.BindInterfacesTo<MatchmakingServices, Lobby::IMatchmakingServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<MatchmakingServices>(MatchmakingServices::Sources{
            c.Resolve<BackgroundAudioController>(), c.Resolve<UIAudioController>(), c.Resolve<Network::BackendDirector>(),
            c.Resolve<::Halvrek::UI::Common::TopUIConductor>(), c.Resolve<Network::HubsDirector>(), c.Resolve<Social::FriendsDirector>()});
    });
    container.BindInterfacesTo<LobbyLayerConductor, UI::ILobbyConductorUI>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyLayerConductor>(c.Resolve<Lobby::LobbyConductorUI>()); });
    container.BindInterfacesTo<LobbyOverlayConductor, UI::ITopLobbyConductorUI>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyOverlayConductor>(c.Resolve<Lobby::TopLobbyConductorUI>()); });
    container.BindInterfacesTo<UI::PlayerDecksBattleMode, DecksBattleModePort>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto decks = c.Resolve<PlayerDecks>();
        return Keeping(std::make_unique<UI::PlayerDecksBattleMode>(*decks), decks);
    });
}

} // namespace Halvrek::Client
