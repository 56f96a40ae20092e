// The dialogs' and the informer's ports: apart from the screens, since the decks' battle-mode adapter
// comes with the UI library's service adapters.
#include "client/app/composition/DialogFaces.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/MatchmakingAdapters.h"
#include "client/ui/ServiceAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

using DecksBattleModePort = UI::Lobby::Panels::Informer::IPlayerDecksBattleMode;

void BindDialogPorts(DI::DiContainer& container) {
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
