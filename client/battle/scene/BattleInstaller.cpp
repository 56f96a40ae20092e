/*
 * Wires up the battle scene: the signal hub comes first, then one shared instance for each
 * service. Most services are built by a factory that resolves its dependencies from the container
 * when it runs, so the order of the bindings matters less than the direction of the dependencies,
 * which must not form a circle. BattleSimulationCallbacks stands at the end of the longest chain:
 * it takes the manager, the event dispatcher and the simulation updater, and the manager in turn
 * takes the record store.
 */
#include "client/battle/scene/BattleInstaller.h"

#include "client/battle/debug/SquadDebugUI.h"
#include "client/battle/scene/BattleClientReadyTracker.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/battle/scene/BattleSimulationCallbacks.h"
#include "client/battle/scene/BattleUILinks.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "platform/prefs/PrefsStore.h"

namespace Halvrek::Client::Battle {

// Static and apart from the bindings, so a hub can be given the battle's signals without a
// container. A new battle signal belongs in this list, before any code fires it or subscribes to
// it.
void BattleInstaller::DeclareSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<UpdateManaSignal>().OptionalSubscriber();
    hub.DeclareSignal<NeedUpdateArmySlotsSignal>().OptionalSubscriber();
    hub.DeclareSignal<UpdateArmySlotsSignal>();
    hub.DeclareSignal<UpdateSimulationTimerSignal>();
    hub.DeclareSignal<UpdateCountdownTimerSignal>();
    hub.DeclareSignal<UpdatePointsSignal>();
    hub.DeclareSignal<UpdateFlagStatusSignal>().OptionalSubscriber();
    hub.DeclareSignal<StartTutorialSignal>();
    hub.DeclareSignal<FinishTutorialSignal>();
    hub.DeclareSignal<ShowTutorialStepSignal>();
    hub.DeclareSignal<ShowTutorialHandFromUIToWorldSignal>();
    hub.DeclareSignal<ShowTutorialHandFromWorldToWorldSignal>();
    hub.DeclareSignal<ShowTutorialHandDefenseSignal>();
    hub.DeclareSignal<ShowTutorialHandTapSignal>();
    hub.DeclareSignal<HideTutorialHandSignal>();
    hub.DeclareSignal<ShowAndHighlightWinPointsProgressTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<ToNormalWinPointsProgressTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<ShowTutorialPlayerArmyBotControlButtonSignal>().OptionalSubscriber();
    hub.DeclareSignal<BounceWinPointsSignal>();
    hub.DeclareSignal<CardAppliedSignal>();
    hub.DeclareSignal<SetBattleUILinksSignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayerDeckWarmedSignal>();
    hub.DeclareSignal<EnemyDeckWarmedSignal>();
    hub.DeclareSignal<UpdateNumberOfRemainingCards>();
    hub.DeclareSignal<OnBuildingDestroyedSignal>();
    // The developer tools' request; nothing listens unless the squad debug overlay is bound.
    hub.DeclareSignal<Debug::CheatShowSquadDebugUIViewSignal>().OptionalSubscriber();
}

void BattleInstaller::InstallBindings(DI::DiContainer& container) {
    // The factories below hand c.Hub() to the services they build, so the hub has to be installed
    // and its signals declared before any of them runs.
    DeclareSignals(container.InstallSignalHub());
    using DI::DiContainer;
    // Has to be a single instance: the updater and BattleSimulationCallbacks both resolve it, and
    // with one each they would no longer share the same events.
    container.Bind<SimEventDispatcher>().AsSingle();
    container.BindInterfacesAndSelfTo<BattleSimulationUpdater, DI::ITickable>().AsSingle().FromMethod([](DiContainer& c) {
        return std::make_shared<BattleSimulationUpdater>(c.Loop(), *c.Resolve<IBattleSession>(), *c.Resolve<SimEventDispatcher>());
    });
    container.BindInterfacesAndSelfTo<EntityViewUpdater, DI::ITickable>().AsSingle().FromMethod([](DiContainer& c) {
        return std::make_shared<EntityViewUpdater>(*c.Resolve<Engine::World>(), *c.Resolve<IBattleSession>(),
                                                   *c.Resolve<IEntityViewTemplates>());
    });
    container.BindInterfacesAndSelfTo<BattleUILinks, DI::IInitializable, DI::IDisposable>().AsSingle().FromMethod(
        [](DiContainer& c) { return std::make_shared<BattleUILinks>(*c.Hub()); });
    container.Bind<BattleInfoStore>().AsSingle().FromMethod(
        [](DiContainer& c) { return std::make_shared<BattleInfoStore>(*c.Resolve<Prefs::PrefsStore>()); });
    // Bound under its interfaces as well as its own class, so code that asks for the troop
    // registry or the army model reaches the same manager that runs the battle.
    container.BindInterfacesAndSelfTo<BattleManager, DI::ITickable, DI::IDisposable, Troops::ITroopRegistry, IArmyModel>().AsSingle().FromMethod(
        [](DiContainer& c) {
            // Services is filled by position, so the arguments must follow the order in which the
            // struct declares its members. The references are kept, so what they refer to must
            // outlive the manager.
            return std::make_shared<BattleManager>(BattleManager::Services{
                c.Loop(), *c.Hub(), *c.Resolve<IBattleGameInfo>(), *c.Resolve<IBattleSession>(), *c.Resolve<IBattleMetaServices>(),
                *c.Resolve<IBattleStatisticsCollector>(), *c.Resolve<IBattlePresentationCues>(), *c.Resolve<IDeckWarmer>(),
                *c.Resolve<BattleInfoStore>()});
        });
    container.BindInterfacesAndSelfTo<BattleSimulationCallbacks, DI::IInitializable, DI::ITickable>().AsSingle().FromMethod(
        [](DiContainer& c) {
            return std::make_shared<BattleSimulationCallbacks>(BattleSimulationCallbacks::Services{
                c.Loop(), *c.Hub(), *c.Resolve<BattleManager>(), *c.Resolve<IBattleGameInfo>(), *c.Resolve<IBattleSession>(),
                *c.Resolve<IBattlePlayerSource>(), *c.Resolve<ISpellViews>(), *c.Resolve<IHandTutorialLock>(),
                *c.Resolve<ITutorialSettingsSource>(), *c.Resolve<SimEventDispatcher>(), *c.Resolve<BattleSimulationUpdater>()});
        });
    // No other binding here asks for the tracker. NonLazy has it created anyway; without that it
    // would not exist until something resolved it.
    container.Bind<BattleClientReadyTracker>().AsSingle().NonLazy().FromMethod([](DiContainer& c) {
        return std::make_shared<BattleClientReadyTracker>(c.Loop(), *c.Hub(), *c.Resolve<IBattleSession>());
    });
}

}  // namespace Halvrek::Client::Battle
