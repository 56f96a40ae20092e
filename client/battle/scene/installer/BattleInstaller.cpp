/*
 * Sets up the battle scope in two stages: the signals are declared on the scope's hub, then the
 * binding functions run one after another on the same container. The sequence of calls in
 * InstallBindings is the binding order, so moving a line changes that order for the whole scope.
 * The bindings themselves live in the functions called here; this code only decides which run and
 * when.
 */
#include "client/battle/scene/installer/BattleInstaller.h"

#include "client/battle/debug/SquadDebugUI.h"
#include "client/battle/scene/installer/BattleBindings.h"
#include "client/battlefield/views/BattleSignals.h"

namespace Halvrek::Client::Battle {

// Works on the hub alone and needs no container. A signal marked OptionalSubscriber may be fired
// while nobody listens; a new signal needs its own line here before battle code uses it.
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
    // BattleUILinks listens to this one from its Initialize until its Dispose, and outside that
    // span it may have no subscriber.
    hub.DeclareSignal<SetBattleUILinksSignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayerDeckWarmedSignal>();
    hub.DeclareSignal<EnemyDeckWarmedSignal>();
    hub.DeclareSignal<UpdateNumberOfRemainingCards>();
    hub.DeclareSignal<OnBuildingDestroyedSignal>();
    // The developer tools' request; nothing listens unless the squad debug overlay is bound.
    hub.DeclareSignal<Debug::CheatShowSquadDebugUIViewSignal>().OptionalSubscriber();
}

void BattleInstaller::InstallBindings(DI::DiContainer& container) {
    // Signals come before every binding, so that a service which subscribes as it starts finds its
    // signal already declared.
    DeclareSignals(container.InstallSignalHub());
    using namespace Bindings;
    // Scene templates and the simulation side first: the services below take them.
    BindSceneTemplates(container);
    BindSimulationSide(container);
    BindConductor(container);
    BindTouchControl(container);
    BindVisualEffectProvider(container);
    BindBattleField(container);
    BindBattleUILinks(container);
    BindBattleRewardManager(container);
    BindBattleManager(container);
    // The callbacks hold references to the battle manager and to the event dispatcher and
    // simulation updater, all bound by calls above this one.
    BindSimulationCallbacks(container);
    BindStatisticsCollector(container);
    BindSceneUIManager(container);
    BindOrderManager(container);
    BindOrderEfficiencyManager(container);
    BindTemplatesFactory(container);
    BindBattleUICardFactory(container);
    // This call may bind nothing, depending on what the application provides, so other battle
    // services cannot count on the emoji factory being there.
    BindBattleUIEmojiFactory(container);
    BindSpellViews(container);
    BindUnitEffects(container);
    BindBuildingViews(container);
    BindAmbientDirector(container);
    BindMarks(container);
    BindHealthChanges(container);
    BindCameraControl(container);
    BindSceneRoot(container);
    BindUIFactory(container);
    BindDirectorUI(container);
    BindObjectsFactory(container);
    BindBattlePool(container);
    BindHandController(container);
    BindFlagStatuses(container);
    BindResourceWarmer(container);
    BindProviders(container);
    BindReadyTracker(container);
    BindAnimals(container);
    BindTroopIndicators(container);
    BindSelectionRings(container);
    BindBattleTutorial(container);
    BindGround(container);
    BindPresentationCues(container);
    // The entry object comes after all the other services; a new binding belongs above this line
    // to keep it last.
    BindEntryPoint(container);
}

}  // namespace Halvrek::Client::Battle
