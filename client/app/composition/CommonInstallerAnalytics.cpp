// The analytics front end and its receivers, over the offline stand-ins of the outside services: apart
// from CommonInstaller.cpp so that no one installer file compiles every binding.
#include "client/integrations/analytics/AnalyticsReceivers.h"
#include "client/integrations/analytics/AttributionReceiver.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/battle/hud/FPSCounter.h"
#include "client/integrations/device/StoreReviewDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/app/composition/AnalyticsAdapters.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace A = Integrations::Analytics;

// The receivers, created when the scope starts and handed to the front end in this order (the
// attribution receiver, bound with the front end, comes last).
void CommonInstaller::BindAnalyticsReceivers(DI::DiContainer& container) {
    container.Bind<OfflineAnalyticsJournal>().AsSingle();
    container.BindInterfacesTo<OfflineEventAnalytics, A::IEventAnalyticsService>().AsSingle().WithArguments<OfflineAnalyticsJournal>();
    container.BindInterfacesTo<OfflineGameAnalytics, A::IGameAnalyticsService>().AsSingle().WithArguments<OfflineAnalyticsJournal>();
    container.BindInterfacesTo<OfflineCrashLog, A::ICrashLogService>().AsSingle();
    container.BindInterfacesTo<OfflineErrorReports, A::IErrorReportService>().AsSingle();
    container.BindInterfacesTo<OfflineAttribution, A::IAttributionService>().AsSingle().WithArguments<OfflineAnalyticsJournal>();

    // The receiver interface in this binding is what makes BindAnalytics find the director, since
    // the front end collects its receivers by that type. A receiver bound only as itself would be
    // created but never handed over.
    container.BindInterfacesAndSelfTo<A::EventAnalyticsDirector, A::IAnalyticsReceiver>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto service = c.Resolve<A::IEventAnalyticsService>();
            auto userInfo = c.Resolve<A::UserInfoDirector>();
            // The service's key is the authored settings' one; no project id or endpoint is configured here.
            A::EventAnalyticsSettings settings;
            // Both key fields get the same authored key, so it does not matter which of the two
            // the director reads.
            settings.APIKey = settings.APIKeyDev = c.Resolve<AnalyticsSettings>()->apiKey;
            return Keeping(std::make_unique<A::EventAnalyticsDirector>(*service, *userInfo, std::move(settings), std::string(), false),
                           service, userInfo);
        });
    container.BindInterfacesAndSelfTo<A::GameAnalyticsDirector, A::IAnalyticsReceiver>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto service = c.Resolve<A::IGameAnalyticsService>();
            auto prefs = c.Resolve<Prefs::PrefsStore>();
            auto resources = c.Resolve<Services::PlayerResourceDirector>();
            auto userInfo = c.Resolve<A::UserInfoDirector>();
            // The balance closure holds a plain pointer and reads the amounts each time it is
            // called, so it reports the balance of that moment and not the one at creation. The
            // pointer stays valid because the resource director is among the objects given to
            // Keeping below.
            const Services::PlayerResourceDirector* r = resources.get();
            // The braces fill ResourceBalance by position: gold, gems, token doublers. Reordering
            // its fields without this line would mix up the reported amounts.
            auto balance = [r] { return A::ResourceBalance{r->Gold(), r->Gems(), r->TokenDoublers()}; };
            // No application key is configured for the offline service.
            return Keeping(std::make_unique<A::GameAnalyticsDirector>(*service, *c.Hub(), *prefs, balance, *userInfo, std::string(),
                                                                      c.Resolve<SettingsProvider>()->ReleaseVersion()),
                           service, prefs, resources, userInfo);
        });
    container.BindInterfacesAndSelfTo<A::CrashLogAnalyticsReceiver, A::IAnalyticsReceiver>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto service = c.Resolve<A::ICrashLogService>();
            return Keeping(std::make_unique<A::CrashLogAnalyticsReceiver>(*service), service);
        });
    container.BindInterfacesAndSelfTo<A::DebugAnalyticsReceiver, A::IAnalyticsReceiver>().AsSingle().NonLazy();
}

// Builds the front end from the receivers bound so far and adds the last of them. The front end is
// created on first request, after installation, which is why the attribution receiver can be bound
// below it and still be collected.
void CommonInstaller::BindAnalytics(DI::DiContainer& container) {
    container.Bind<A::AnalyticsDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // Gathers every binding of the receiver interface, so a new receiver needs only its own
        // binding and no change here. The bindings of this file give event, game, crash log and
        // debug, then attribution.
        auto receivers = c.ResolveAll<A::IAnalyticsReceiver>();
        auto trophyRoad = c.Resolve<Services::TrophyRoadSystem>();
        // The arena level and the trophies are passed as functions, not as numbers, so the front
        // end sees the player's progress at the time of each call. Both functions share this plain
        // pointer, which the trophy road given to Keeping keeps valid.
        const Services::TrophyRoadSystem* road = trophyRoad.get();
        return Keeping(std::make_unique<A::AnalyticsDirector>(std::move(receivers), *c.Hub(), c.Loop(),
                                                              [road] { return road->GetCurrentArenaLevel(); },
                                                              [road] { return road->Trophies(); }),
                       trophyRoad);
    });
    BindInitializeHook<A::AnalyticsDirector>(container);
    // Unlike the other receivers this one is not marked NonLazy: it is made when something first
    // asks for it, at the latest when the front end gathers its receivers.
    container.BindInterfacesAndSelfTo<A::AttributionAnalyticsReceiver, A::IAnalyticsReceiver>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto service = c.Resolve<A::IAttributionService>();
            auto prefs = c.Resolve<Prefs::PrefsStore>();
            auto userInfo = c.Resolve<A::UserInfoDirector>();
            return Keeping(std::make_unique<A::AttributionAnalyticsReceiver>(*service, *c.Hub(), c.Loop(), *prefs, *userInfo), service,
                           prefs, userInfo);
        });
    // The id sets this flag apart from any other bool in the container; whoever wants it must ask
    // with exactly the same string.
    container.BindInstance(true).WithId("ActivateAnalytics");
    DeclareAnalyticsSignals(*container.Hub());
}

// The tuner starts a few frames after the wrapper is made, on the application's step routines; nothing
// asks for the wrapper yet. The counter measures every frame after the late update.
void CommonInstaller::BindFrameRate(DI::DiContainer& container) {
    container.BindInterfacesTo<OfflinePerformanceTuner, Integrations::Device::IPerformanceTuner>().AsSingle();
    // Built on references to the tuner and the step routines, so both are given to Keeping: a
    // routine still running must not outlive the objects it works on.
    container.Bind<Integrations::Device::FrameTuningWrapper>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto tuner = c.Resolve<Integrations::Device::IPerformanceTuner>();
        auto routines = c.Resolve<Tasks::StepRoutines>();
        return Keeping(std::make_unique<Integrations::Device::FrameTuningWrapper>(*tuner, *routines), tuner, routines);
    });
    // The late tick interface is part of the binding because the counter is driven through it;
    // bound only as itself it would not be ticked. It takes just the hub and the loop, which come
    // from the container directly, so there is no resolved dependency to keep and a plain
    // make_shared is enough.
    container.BindInterfacesAndSelfTo<Battle::Statistics::FPSCounter, DI::ILateTickable>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<Battle::Statistics::FPSCounter>(*c.Hub(), c.Loop()); });
}

} // namespace Halvrek::Client
