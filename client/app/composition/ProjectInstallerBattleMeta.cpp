// The application scope's battle reward manager and the battle scene's meta services over the real
// rewards, trophy road, hub connection, cards, meta signals, clock, user actions, tutorial and
// breadcrumbs: apart from ProjectInstaller.cpp so that no one installer file compiles every binding.
#include "client/battle/scene/BattleGameInfo.h"
#include "client/room/RoomServices.h"
#include "client/services/BattleRewardManager.h"
#include "client/services/MetaServicePorts.h"
#include "client/app/composition/BattleMetaAdapters.h"
#include "client/app/composition/BattleMetaPorts.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/RoomAdapters.h"
#include "client/ui/ConductorUI.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void BindBattleMetaServices(DI::DiContainer& container) {
    // One reward manager for the application: the battle scope takes it, so the battle's rewards and the
    // results read the same record.
    container.Bind<BattleRewardManager>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto systems = c.Resolve<IBattleRewardSystems>();
        auto resources = c.Resolve<Services::PlayerResourceDirector>();
        auto profile = c.Resolve<IRoomPlayerProfile>();
        auto settings = c.Resolve<IBattleSettingsSource>();
        auto game = c.Resolve<Battle::IBattleGameInfo>();
        BattleRewardManager::Services sources{
            [r = resources.get()] { return r->Gold(); },
            [p = profile.get()] { return p->Experience(); },
            [s = settings.get()] { return s->Experience(); },
            [g = game.get()] { return static_cast<RewardBattleMode>(g->CurrentBattleMode()); },
        };
        return Keeping(std::make_unique<BattleRewardManager>(*c.Hub(), *models, *systems, std::move(sources)), models, systems, resources,
                       profile, settings, game);
    });
    container.BindInterfacesTo<BattleMetaServices, Battle::IBattleMetaServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto rewards = c.Resolve<BattleRewardManager>();
        auto road = c.Resolve<Services::TrophyRoadSystem>();
        auto hubs = c.Resolve<Network::HubsDirector>();
        auto cards = c.Resolve<Cards::CardsDirector>();
        auto content = c.Resolve<BattleContentDatabase>();
        auto clock = c.Resolve<Services::IMetaClock>();
        auto actions = c.Resolve<UserActionsCollector>();
        auto tutorial = c.Resolve<Tutorial::TutorialDirector>();
        auto breadcrumbs = c.Resolve<UI::IGameStateDirector>();
        auto ads = c.Resolve<Integrations::Ads::AdsRewardsDirector>();
        return Keeping(std::make_unique<BattleMetaServices>(BattleMetaServices::Services{*rewards, *road, *hubs, *cards, content->assets, *c.Hub(),
                                                                                         *clock, *actions, *tutorial, *breadcrumbs, *ads}),
                       rewards, road, hubs, cards, content, clock, actions, tutorial, breadcrumbs, ads);
    });
    BindBattleScenePorts(container);
}

}  // namespace Halvrek::Client
