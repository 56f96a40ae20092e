// The lobby's friends provider over the application's friends director and the lobby's two layers, and
// the friendly-battle rooms over the game director and the hub connection: apart from the other lobby
// installer files so that the friends screens' headers are compiled here only.
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/app/composition/LobbyFriendsAdapters.h"
#include "client/social/friends/LobbyFriendsProvider.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void LobbyInstaller::BindFriends(DI::DiContainer& container) {
    container.BindInterfacesTo<LobbyFriendsScreens, Social::IFriendsBridgeScreens>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<LobbyFriendsScreens>(c.Resolve<::Halvrek::UI::Common::TopUIConductor>(), c.Resolve<Lobby::LobbyConductorUI>());
    });
    container.Bind<Social::LobbyFriendsProvider>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto friends = c.Resolve<Social::FriendsDirector>();
        auto screens = c.Resolve<Social::IFriendsBridgeScreens>();
        return Keeping(std::make_unique<Social::LobbyFriendsProvider>(*friends, *screens, *c.Hub()), friends, screens);
    });
    BindInitializeHook<Social::LobbyFriendsProvider>(container);
    BindDisposeHook<Social::LobbyFriendsProvider>(container);
    container.BindInterfacesTo<FriendlyBattleRooms, Lobby::IFriendlyBattleRooms>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<FriendlyBattleRooms>(c.Resolve<GameDirector>(), c.Resolve<Network::HubsDirector>());
    });
}

} // namespace Halvrek::Client
