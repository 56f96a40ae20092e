// The stored user info with the hub's signals routed to it, its view for the migrations, the game-state
// trail and the error reports: apart from ProjectInstaller.cpp so that no one installer file compiles
// every binding.
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "client/integrations/analytics/AttributionReceiver.h"
#include "client/integrations/analytics/CrashReporting.h"
#include "client/integrations/analytics/GameStateDirector.h"
#include "client/integrations/analytics/RewardAnalyticsRelay.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/services/MetaSignals.h"
#include "client/app/composition/AnalyticsAdapters.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/settings/SettingsSignals.h"
#include "client/web/WebApiConfig.h"
#include "wire/messages/account/AuthData.h"

namespace Halvrek::Client {

namespace A = Integrations::Analytics;

namespace {

// The hub's signals the user info keeps track of; the subscriptions end with the director.
std::shared_ptr<std::vector<Signals::SignalSubscription>> RouteToUserInfo(Signals::SignalHub& hub, A::UserInfoDirector& info,
                                                                          const ::Halvrek::Network::WebRequests::AuthSession& session) {
    // Held through a shared pointer so that the caller can tie the subscriptions' lifetime to the
    // director's.
    auto routes = std::make_shared<std::vector<Signals::SignalSubscription>>();
    // The handlers capture this plain pointer and do not keep the director alive, so the
    // subscriptions must be dropped before the director is destroyed.
    A::UserInfoDirector* u = &info;
    // The payloads of this signal and the next are a bare string and a bare bool, so the text id
    // is what tells them apart; it must match the id used by the sender.
    routes->push_back(hub.SubscribeId<std::string>("UpdateUserId", std::function<void(const std::string&)>(
                                                                        [u](const std::string& id) { u->OnUpdateUserId(id); })));
    routes->push_back(hub.SubscribeId<bool>("OnApplicationFocus",
                                            std::function<void(const bool&)>([u](const bool& focus) { u->OnApplicationFocus(focus); })));
    // Handlers of type void() are for signals whose arrival is all that matters here; those that
    // take the signal mostly forward one field of it, such as the level or the count.
    routes->push_back(hub.Subscribe<GameSettingsUpdatedSignal>(std::function<void()>([u] { u->OnGameSettingsUpdated(); })));
    routes->push_back(hub.Subscribe<TrophyRoadLevelUpSignal>(
        std::function<void(const TrophyRoadLevelUpSignal&)>([u](const TrophyRoadLevelUpSignal& s) { u->OnTrophyRoadLevelUp(s.Level); })));
    routes->push_back(hub.Subscribe<StartBattleSignal>(std::function<void()>([u] { u->StartBattle(); })));
    routes->push_back(hub.Subscribe<FinishBattleSignal>(std::function<void()>([u] { u->FinishBattle(); })));
    routes->push_back(hub.Subscribe<AutoLevelGraphicsQualitySetSignal>(std::function<void()>([u] { u->OnAutoLevelGraphicsQualitySet(); })));
    routes->push_back(hub.Subscribe<ManuallyLevelGraphicsQualitySetSignal>(std::function<void()>([u] { u->OnManuallyLevelGraphicsQualitySet(); })));
    // Captures the session's address and reads its data when the signal arrives, so the linked
    // state is the current one and not that of the time of subscribing. A session without data
    // counts as not linked. The session must therefore outlive this subscription.
    routes->push_back(hub.Subscribe<UserAuthenticationChangedSignal>(std::function<void()>([u, s = &session] {
        const auto& data = s->Data();
        u->OnUserAuthenticationChanged(data && data->IsGooglePlayGamesLinked());
    })));
    routes->push_back(hub.Subscribe<ProductBoughtSignal>(
        std::function<void(const ProductBoughtSignal&)>([u](const ProductBoughtSignal& s) { u->OnProductBought(s.PurchasableProduct); })));
    using SharedMetaModel::Signals::ActivatePremiumPassWarPassSignal;
    using SharedMetaModel::Signals::WarPassIssueRepeatableRewardSignal;
    // The payload is ignored: the director is told that a reward was issued, not which one.
    routes->push_back(hub.Subscribe<WarPassIssueRepeatableRewardSignal>(
        std::function<void(const WarPassIssueRepeatableRewardSignal&)>([u](const WarPassIssueRepeatableRewardSignal&) { u->OnWarPassIssueRepeatableReward(); })));
    routes->push_back(hub.Subscribe<ActivatePremiumPassWarPassSignal>(
        std::function<void(const ActivatePremiumPassWarPassSignal&)>([u](const ActivatePremiumPassWarPassSignal&) { u->OnActivatePremiumPass(); })));
    routes->push_back(hub.Subscribe<CardAddCopiesSignal>(
        std::function<void(const CardAddCopiesSignal&)>([u](const CardAddCopiesSignal& s) { u->OnCardAddCopies(s.Count); })));
    return routes;
}

// The machine's physical memory, 0 when it cannot be read.
int32_t SystemMemoryMegabytes() {
    // sysconf returns -1 for a value it cannot determine, which the check below turns into 0.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying, so the byte count does not overflow where long has 32 bits. For
    // example, 2097152 pages of 4096 bytes are 8589934592 bytes, which gives 8192 megabytes; a
    // remainder below one megabyte is cut off.
    const long long megabytes = static_cast<long long>(pages) * size / (1024 * 1024);
    // Clamped first, because a larger count would not fit the 32-bit result.
    return static_cast<int32_t>(std::min<long long>(megabytes, INT32_MAX));
}

} // namespace

// Needs the signal hub to be installed already, since a signal is declared on it right here and
// not inside a factory.
void ProjectInstaller::BindAnalyticsServices(DI::DiContainer& container) {
    // The user info counts the returns to the application with this signal.
    container.Hub()->DeclareSignal<A::ApplicationOnFocusEvent>();
    // Builds the director, subscribes it to the hub and returns a pointer that owns the director,
    // its subscriptions and the session together.
    container.BindInterfacesAndSelfTo<A::UserInfoDirector, A::IAnalyticsUserInfo>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        // Created here and not resolved from the container, so the pointer given to Keeping below
        // is what holds it after the factory returns; the director gets just a reference.
        auto store = std::make_shared<A::PrefsUserInfoStore>();
        Tasks::FrameLoop* loop = &c.Loop();
        // These facts are gathered once, when the director is created, and are not refreshed
        // later.
        A::ClientFacts facts;
        facts.clientVersion = c.Resolve<SettingsProvider>()->ReleaseVersion();
        facts.systemMemoryMegabytes = SystemMemoryMegabytes();
        // Tells the pointer size of the running build, not of the machine: a 32-bit build on a
        // 64-bit system has 4-byte pointers and gives false.
        facts.is64Bit = sizeof(void*) == 8;
        // Both clocks are passed as functions over the frame loop, so the director reads the time
        // at each call. They capture a plain pointer, which means the loop has to outlive the
        // director.
        auto info = Keeping(std::make_unique<A::UserInfoDirector>(*store, *c.Hub(), *models, *settings, facts, [loop] { return loop->UtcNow(); },
                                                                  [loop] { return loop->RealtimeSinceStartup(); }),
                            models, settings, store);
        auto session = c.Resolve<::Halvrek::Network::WebRequests::AuthSession>();
        auto routes = RouteToUserInfo(*c.Hub(), *info, *session);
        // The routes end before the director goes; the session outlives both.
        using Held = std::pair<std::shared_ptr<A::UserInfoDirector>, decltype(routes)>;
        // The nesting sets the order of destruction, as a pair destroys its second member before
        // its first. The inner pair goes first, releasing the routes and then the director, and
        // the session is released last. Swapping members would let a handler outlive what it
        // points to.
        auto both = std::make_shared<std::pair<std::shared_ptr<::Halvrek::Network::WebRequests::AuthSession>, Held>>(session, Held(info, routes));
        // Uses shared_ptr's aliasing constructor: callers see the director, but the reference
        // count is that of the whole bundle, so the routes last as long as someone holds the
        // director. Returning info itself would drop the routes at the end of this factory.
        return std::shared_ptr<A::UserInfoDirector>(both, info.get());
    });
    BindTickHook<A::UserInfoDirector>(container);
    // Claimed rewards and unlocked cards are reported from the model's notices, whichever screen or
    // command caused them.
    container.Bind<A::RewardAnalyticsRelay>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        // The relay takes the model holder and the settings by reference, so both are kept with
        // it.
        return Keeping(std::make_unique<A::RewardAnalyticsRelay>(*c.Hub(), *models, *settings), models, settings);
    });
    container.BindInterfacesTo<MigrationUserInfo, IUserInfoDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // Resolves the director bound above instead of making another, so the migrations work on
        // the same user info that receives the hub's signals.
        auto info = c.Resolve<A::UserInfoDirector>();
        return Keeping(std::make_unique<MigrationUserInfo>(*info), info);
    });
}

void ProjectInstaller::BindGameState(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<A::GameStateDirector, UI::IGameStateDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        // The prefs store is passed by reference and so has to stay alive as long as the director;
        // the hub comes from the container.
        return Keeping(std::make_unique<A::GameStateDirector>(*c.Hub(), *prefs), prefs);
    });
}

// In the error-report service's place: no report address is configured for this build, so reports stay
// off (one error line says so) and the device's id is not read. The crash log starts at once (its
// dependency check reports the service missing), and the attribution service is started once, without
// keys: none are configured for this build.
void ProjectInstaller::BindErrorReports(DI::DiContainer& container) {
    container.Bind<A::CrashLogInitializer>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto service = c.Resolve<A::ICrashLogService>();
        auto initializer = Keeping(std::make_unique<A::CrashLogInitializer>(*service), service);
        // Called inside the factory, so whoever resolves the initializer gets one that has already
        // been started.
        initializer->Start();
        return initializer;
    });
    container.Bind<A::AttributionCallbackObject>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto service = c.Resolve<A::IAttributionService>();
        auto info = c.Resolve<A::UserInfoDirector>();
        // The user info is kept as well, although the constructor does not take it: the next line
        // hands the object a reference to it. That call must come before the object is returned,
        // so that no caller sees it without its dependencies.
        auto callbacks = Keeping(std::make_unique<A::AttributionCallbackObject>(*service, std::string(), std::string()), service, info);
        callbacks->ResolveDependencies(*info);
        return callbacks;
    });
    container.Bind<A::ErrorReportDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto service = c.Resolve<A::IErrorReportService>();
        auto info = c.Resolve<A::UserInfoDirector>();
        Tasks::FrameLoop* loop = &c.Loop();
        // The service and the user info are kept with the director because it takes them by
        // reference. The clock function holds a plain pointer to the frame loop, which must
        // outlive the director.
        return Keeping(std::make_unique<A::ErrorReportDirector>(*service, *info, A::ErrorReportSettings{}, false, std::string(),
                                                                [loop] { return loop->RealtimeSinceStartup(); }),
                       service, info);
    });
}

} // namespace Halvrek::Client
