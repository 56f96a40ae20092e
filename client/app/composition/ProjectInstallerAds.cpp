// The rewarded ads: the ads director over the mediated provider (this machine has no ad network) and the reward rules
// over the model, the war pass, the quests and auto battle; apart from ProjectInstaller.cpp so that
// their headers compile here alone.
#include "client/integrations/ads/AdsRewardsDirector.h"
#include "client/integrations/ads/MediatedRewardedAds.h"
#include "client/app/composition/AdsAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace Ads = Integrations::Ads;

void ProjectInstaller::BindAds(DI::DiContainer& container) {
    // The mediation wrapper over this machine's service, which has no ad network; without placement
    // settings (none are built in) it never initialises it, so no ad is ever ready.
    container.BindInterfacesAndSelfTo<NoAdNetworkService, Ads::IRewardedAdService>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<NoAdNetworkService>(c.Loop()); });
    container.BindInterfacesAndSelfTo<Ads::MediatedRewardedAds, Ads::IAdsProvider>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto service = c.Resolve<Ads::IRewardedAdService>();
        return Keeping(std::make_unique<Ads::MediatedRewardedAds>(*service, c.Loop(), Ads::RewardedAdsSettings{}), service);
    });
    container.BindInterfacesAndSelfTo<Ads::AdsDirector, IAdsDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto provider = c.Resolve<Ads::IAdsProvider>();
        return Keeping(std::make_unique<Ads::AdsDirector>(*c.Hub(), *provider), provider);
    });
    container.Bind<Ads::AdsRewardsDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        auto clock = c.Resolve<Services::IMetaClock>();
        auto models = c.Resolve<Services::IMetaModelFeed>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto random = c.Resolve<Services::ISharedRandom>();
        auto warPass = c.Resolve<WarPass::WarPassSystem>();
        auto pool = std::make_shared<WarPassTokenPool>(*warPass);
        auto questDirector = c.Resolve<Quests::QuestDirector>();
        auto quests = std::make_shared<DailyQuestsRefresh>(*questDirector);
        auto ads = c.Resolve<Ads::AdsDirector>();
        auto autoBattle = c.Resolve<Services::AutoBattleDirector>();
        auto tokens = std::make_shared<Ads::AutoBattleTokens>(*autoBattle);
        return Keeping(std::make_unique<Ads::AdsRewardsDirector>(*c.Hub(), *settings, *clock, *models, *signals, *random, *pool, *quests,
                                                                 *ads, *tokens),
                       settings, clock, models, signals, random, warPass, pool, questDirector, quests, ads, autoBattle, tokens);
    });
    BindInitializeHook<Ads::AdsRewardsDirector>(container);
}

} // namespace Halvrek::Client
