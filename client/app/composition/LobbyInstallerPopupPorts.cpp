// The ports the lobby's popups take (external links, the incomplete army, the battle history and the
// battle variants): apart from the popups' screens in LobbyInstallerPopups.cpp so that the screens' and
// the services' headers compile in files of their own.
#include "client/app/composition/LobbyPopupAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "platform/engine/World.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void BindPopupPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<LobbyExternalLinks, Lobby::IExternalLinks>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<LobbyExternalLinks>(c.Resolve<Engine::World>()); });
    container.BindInterfacesTo<LobbyIncompleteArmy, Lobby::IIncompleteArmy>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<LobbyIncompleteArmy>(c.Resolve<PlayerDecks>(), c.Resolve<Services::BattleVariantsDirector>());
    });
    container.BindInterfacesTo<LobbyBattleHistory, Lobby::IBattleHistoryServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<LobbyBattleHistory>(LobbyBattleHistory::Sources{
            c.Resolve<Network::HubsDirector>(), c.Resolve<Social::FriendsDirector>(), c.Resolve<Services::PlayerData>(),
            c.Resolve<Services::IGameSettingsSource>(), c.Resolve<Lobby::LobbySpritesProvider>(), c.Resolve<TemplatesProvider>(),
            c.TryResolve<Cards::CardsDirector>(), c.TryResolve<UI::Common::UIDataProvider>()});
    });
    container.BindInterfacesTo<LobbyBattleVariants, Lobby::IBattleVariantsServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<LobbyBattleVariants>(LobbyBattleVariants::Sources{
            c.Resolve<Services::BattleVariantsDirector>(), c.Resolve<WarPass::WarPassSystem>(), c.Resolve<Services::TrophyRoadSystem>(),
            c.Resolve<Services::AutoBattleDirector>(), c.Resolve<Lobby::LobbySpritesProvider>(), c.Resolve<TemplatesProvider>(),
            c.Resolve<TemplatesFactory>()});
    });
}

} // namespace Halvrek::Client
