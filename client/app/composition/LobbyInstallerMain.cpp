// The main lobby screen's ports over the application's services: apart from the other screens so that
// the services' headers are compiled in a file of their own.
#include "client/services/BattleRewardManager.h"
#include "client/app/composition/VariantHighlights.h"
#include "client/app/composition/Installers.h"
#include "client/app/composition/MainLobbyAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Binds seven single adapters, each exposing application services to the main lobby panel through
// one narrow lobby interface. An adapter is made from handles resolved out of the container when
// its factory method runs, not when the binding is declared. BindMainLobbyServices later resolves
// these same interfaces into the one record the panel receives, so removing a binding here breaks
// the making of that record.
void LobbyInstaller::BindMainPanel(DI::DiContainer& container) {
    container.BindInterfacesTo<MainLobbyPlayer, Lobby::IMainLobbyPlayer>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<MainLobbyPlayer>(c.Resolve<Services::PlayerData>(), c.Resolve<Services::PlayerResourceDirector>(),
                                                 c.Resolve<IMetaModelHolder>(), c.Resolve<Services::IGameSettingsSource>(),
                                                 c.Resolve<UI::Common::UIDataProvider>());
    });
    container.BindInterfacesTo<MainLobbyTrophyRoad, Lobby::ITrophyRoad>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            // The sprites provider comes from the lobby's own bindings in BindLobbyAssets, so this
            // adapter needs a container that has those as well as the application's services.
            return std::make_shared<MainLobbyTrophyRoad>(c.Resolve<Services::TrophyRoadSystem>(), c.Resolve<UI::Common::UIDataProvider>(),
                                                         c.Resolve<Lobby::LobbySpritesProvider>());
        });
    // Progress draws on the war pass and the quests together, and the user actions collector is
    // handed in beside them.
    container.BindInterfacesTo<MainLobbyWarPass, Lobby::IWarPassProgress>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<MainLobbyWarPass>(c.Resolve<WarPass::WarPassSystem>(), c.Resolve<Quests::QuestDirector>(),
                                                  c.Resolve<UserActionsCollector>());
    });
    container.BindInterfacesTo<MainLobbyRewards, Lobby::IBattleRewardsToView>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<MainLobbyRewards>(c.Resolve<RewardDirector>(), c.Resolve<IMetaModelHolder>(),
                                                  c.Resolve<Services::IGameSettingsSource>());
    });
    container.BindInterfacesTo<MainLobbyBattle, Lobby::IMainLobbyBattle>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // Seven handles fill Sources by position. Their order must follow the struct's
        // declaration, so a new source has to be inserted at the matching place in both.
        return std::make_shared<MainLobbyBattle>(MainLobbyBattle::Sources{
            c.Resolve<Cards::CardsDirector>(), c.Resolve<PlayerDecks>(), c.Resolve<Services::BattleVariantsDirector>(),
            c.Resolve<Services::AutoBattleDirector>(), c.Resolve<UserActionsCollector>(), c.Resolve<VariantHighlights>(),
            c.Resolve<Lobby::LobbySpritesProvider>()});
    });
    // This is the same shop director that the emoji panel's reward lookup resolves, behind a
    // different interface.
    container.BindInterfacesTo<MainLobbyShop, Lobby::IMainLobbyShop>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<MainLobbyShop>(c.Resolve<Services::ShopDirector>()); });
    container.BindInterfacesTo<MainLobbyFriends, Lobby::IMainLobbyFriends>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<MainLobbyFriends>(c.Resolve<Social::FriendsDirector>()); });
}

} // namespace Halvrek::Client
