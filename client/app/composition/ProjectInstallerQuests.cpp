// The application scope's quest director with its processors and their ports, and the values read
// from the user info: apart from ProjectInstaller.cpp so that no one installer file compiles every binding.
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/quests/QuestWorker.h"
#include "client/room/GameDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/QuestAdapters.h"
#include "client/app/composition/QuestBindings.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace Q = Quests;

void ProjectInstaller::BindQuestProcessors(DI::DiContainer& container) {
    BindQuestDirectorAndProcessors(container);
    BindQuestPorts(container);
    // Declared here with the quest bindings and not in DeclareSignals, so a scope that skips this
    // method lacks the signal. It carries no OptionalSubscriber mark.
    container.Hub()->DeclareSignal<OnQuestStateChangedSignal>();
}

// The quest services' ports.
void ProjectInstaller::BindQuestPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<QuestGameDirector, Q::IQuestGameDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto game = c.Resolve<GameDirector>();
        const GameDirector* d = game.get();
        // The two lambdas read the director's fields at each call, so the quests see the game type
        // and location of the moment and not those at construction. They capture a raw pointer,
        // which is valid only while game lives; that is why game is handed to Keeping.
        return Keeping(std::make_unique<QuestGameDirector>([d] { return d->CurrentGameType; }, [d] { return d->CurrentBattleLocationCode; }),
                       game);
    });
    container.BindInterfacesTo<QuestCardTypes, Q::IQuestCardTypes>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        const Services::IGameSettingsSource* source = settings.get();
        // Takes a lookup function in place of the settings source itself: a card code goes in and
        // CatalogueCardType searches the source at call time. The captured raw pointer depends on
        // settings staying alive, hence the second argument of Keeping.
        return Keeping(std::make_unique<QuestCardTypes>([source](const std::string& code) { return CatalogueCardType(*source, code); }),
                       settings);
    });
    container.BindInterfacesTo<QuestSpecialEvents, Q::IQuestSpecialEvents>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto events = c.Resolve<Services::ISpecialEventsManager>();
        return Keeping(std::make_unique<QuestSpecialEvents>(*events), events);
    });
    container.BindInterfacesTo<QuestEventTimer, Q::IQuestEventTimer>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto variants = c.Resolve<Services::BattleVariantsDirector>();
        return Keeping(std::make_unique<QuestEventTimer>(*variants), variants);
    });
    container.BindInterfacesTo<QuestAnalytics, Q::IQuestAnalytics>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto analytics = c.Resolve<Integrations::Analytics::AnalyticsDirector>();
        auto userInfo = c.Resolve<Integrations::Analytics::UserInfoDirector>();
        return Keeping(std::make_unique<QuestAnalytics>(*analytics, *userInfo), analytics, userInfo);
    });
    // Bound under its own type only. The factory resolves IMetaSignalPort, so binding this class
    // under that interface as well could lead the factory back to itself.
    container.Bind<QuestMetaSignals>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto others = c.Resolve<Services::IMetaSignalPort>();
        return Keeping(std::make_unique<QuestMetaSignals>(*c.Hub(), *others), others);
    });
    // Quest progress is evaluated on a worker thread and delivered back on the frame loop.
    container.BindInterfacesTo<Q::ThreadQuestWorker, Q::IQuestWorker>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<Q::ThreadQuestWorker>(c.Loop()); });
}

// Publishes single values of UserInfoDirector, so that a consumer can ask for a string or a flag
// without depending on the director. What it receives is a plain value: a later change in the
// director does not reach a copy already taken.
void ProjectInstaller::BindFromUserInfo(DI::DiContainer& container) {
    using Integrations::Analytics::UserInfoDirector;
    container.Bind<std::string>().WithId("UserId").FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.UserId(); });
    // Three bindings share the type bool and differ only in their id, so a consumer must ask with
    // the exact string. The compiler cannot catch a misspelt id.
    container.Bind<bool>().WithId("IsFirstSession").FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.IsFirstSession(); });
    container.Bind<bool>().WithId("IsFirstDay").FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.IsFirstDay(); });
    container.Bind<bool>()
        .WithId("ClientVersionWasUpdated")
        .FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.ClientVersionWasUpdated(); });
}

} // namespace Halvrek::Client
