// The rewarded ads: the ads director over the provider this machine has (none) and the reward rules
// over the model, the war pass, the quests and auto battle; apart from ProjectInstaller.cpp so that
// their headers compile here alone.
#include "client/integrations/ads/AdsDirector.h"
#include "client/integrations/ads/AdsRewardsDirector.h"
#include "client/quests/QuestDirector.h"
#include "client/quests/WarPassSystem.h"
#include "client/services/AutoBattleDirector.h"
#include "client/shell/composition/AdsAdapters.h"
#include "client/shell/composition/Installers.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/composition/LifecycleHooks.h"

namespace Halvrek::Client {

namespace Ads = Integrations::Ads;

// Builds a chain: the provider goes into the ads director, and that director goes into the reward
// rules together with the meta services.
void ProjectInstaller::BindAds(DI::DiContainer& container) {
    // Bound by interface only, so the ads director below depends on Ads::IAdsProvider and another
    // provider can be put in by changing this line.
    container.BindInterfacesTo<UnavailableAdsProvider, Ads::IAdsProvider>().AsSingle();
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
        // The pool, and likewise quests and tokens below, is a local adapter that no binding owns.
        // Once the lambda returns, only the list given to Keeping still holds it.
        auto pool = std::make_shared<WarPassTokenPool>(*warPass);
        auto questDirector = c.Resolve<Quests::QuestDirector>();
        auto quests = std::make_shared<DailyQuestsRefresh>(*questDirector);
        auto ads = c.Resolve<Ads::AdsDirector>();
        auto autoBattle = c.Resolve<Services::AutoBattleDirector>();
        auto tokens = std::make_shared<Ads::AutoBattleTokens>(*autoBattle);
        // The list also names warPass, questDirector and autoBattle, which the constructor never
        // sees, because the three adapters were built over them.
        return Keeping(std::make_unique<Ads::AdsRewardsDirector>(*c.Hub(), *settings, *clock, *models, *signals, *random, *pool, *quests,
                                                                 *ads, *tokens),
                       settings, clock, models, signals, random, warPass, pool, questDirector, quests, ads, autoBattle, tokens);
    });
    // The director is bound without DI::IInitializable, so its initialization is attached
    // separately here.
    BindInitializeHook<Ads::AdsRewardsDirector>(container);
}

} // namespace Halvrek::Client
