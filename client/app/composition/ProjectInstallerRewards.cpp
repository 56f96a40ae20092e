// The application scope's reward director and friends service over the real war pass, trophy road, hub
// connection and profile: apart from ProjectInstaller.cpp so that no one installer file compiles every
// binding.
#include "client/battle/scene/BattleInfoStore.h"
#include "client/connection/HubsDirector.h"
#include "client/services/BattleRewardManager.h"
#include "client/app/composition/FriendsAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/RewardAdapters.h"
#include "platform/prefs/PrefsStore.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void ProjectInstaller::BindRewardDirector(DI::DiContainer& container) {
    container.BindInterfacesTo<BattleRewardSystems, IBattleRewardSystems>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto warPass = c.Resolve<WarPass::WarPassSystem>();
        auto road = c.Resolve<Services::TrophyRoadSystem>();
        return Keeping(std::make_unique<BattleRewardSystems>(*warPass, *road), warPass, road);
    });
    // The saved battle record is the battle client's ("BattleInfo" in the preferences), read and deleted
    // here through a store of the director's own; an abandoned battle's result goes to the meta server.
    container.Bind<RewardDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto systems = c.Resolve<IBattleRewardSystems>();
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        auto hubs = c.Resolve<Network::HubsDirector>();
        auto store = std::make_shared<Battle::BattleInfoStore>(*prefs);
        Network::HubsDirector* hub = hubs.get();
        return Keeping(std::make_unique<RewardDirector>(*c.Hub(), *systems, *store,
                                                        [hub](const SharedLogic::Messages::BattleResultData& result) {
                                                            hub->SaveBattleResult(result);
                                                        }),
                       systems, prefs, hubs, store);
    });
}

void ProjectInstaller::BindFriends(DI::DiContainer& container) {
    container.BindInterfacesTo<FriendsHub, Social::IFriendsHub>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto hubs = c.Resolve<Network::HubsDirector>();
        return Keeping(std::make_unique<FriendsHub>(*hubs), hubs);
    });
    container.BindInterfacesTo<FriendsPlayerIdentity, Social::IPlayerIdentity>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto data = c.Resolve<Services::PlayerData>();
        return Keeping(std::make_unique<FriendsPlayerIdentity>(*data), data);
    });
    // The invitations' countdowns run on the application's routine holder.
    container.Bind<Social::FriendsDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto hub = c.Resolve<Social::IFriendsHub>();
        auto routines = c.Resolve<Tasks::StepRoutines>();
        auto identity = c.Resolve<Social::IPlayerIdentity>();
        return Keeping(std::make_unique<Social::FriendsDirector>(*hub, *c.Hub(), *routines, *identity), hub, routines, identity);
    });
}

} // namespace Halvrek::Client
