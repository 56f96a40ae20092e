// The main panel's model events, rewarded ads and reward animations: apart from the panel's other ports so
// that the ads' and the model's headers are compiled in a file of their own.
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/app/composition/MainLobbyRewardAdapters.h"
#include "platform/di/DiContainer.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void BindMainPanelRewards(DI::DiContainer& container) {
    container.BindInterfacesTo<MainLobbyModelEvents, Lobby::IMainLobbyModelEvents>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<MainLobbyModelEvents>(c.Resolve<IMetaModelHolder>()); });
    container.BindInterfacesTo<MainLobbyAds, Lobby::IAdsRewards>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<MainLobbyAds>(c.Resolve<Integrations::Ads::AdsRewardsDirector>(), c.Resolve<Integrations::Ads::AdsDirector>());
    });
    container.BindInterfacesTo<MainLobbyRewardAnimations, Lobby::IRewardAnimations>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto hub = c.Hub();
        return std::make_shared<MainLobbyRewardAnimations>(c.Resolve<Lobby::LobbyConductorUI>(), *hub, c.Loop());
    });
}

} // namespace Halvrek::Client
