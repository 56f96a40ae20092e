// The signal declarations of the application scope's common part: apart from CommonInstaller.cpp
// so that no one installer file compiles every binding.
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/Installers.h"

namespace Halvrek::Client {

// Signals are declared by type, one call each, so a new analytics signal needs its own line. None
// of these is marked OptionalSubscriber, in contrast to most of the signals in DeclareSignals.
void CommonInstaller::DeclareAnalyticsSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<AnalyticSignal>();
    hub.DeclareSignal<CustomAnalyticSignal>();
    hub.DeclareSignal<CardUpgradeAnalyticSignal>();
    hub.DeclareSignal<CardUnlockAnalyticSignal>();
    hub.DeclareSignal<ClaimRewardAnalyticSignal>();
    hub.DeclareSignal<CardAddCopiesSignal>();
}

// OptionalSubscriber marks a signal that may be fired while nobody listens, which suits panel and
// tutorial signals whose listeners come and go with their screens.
void CommonInstaller::DeclareSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<LocationUnlockedSignal>().OptionalSubscriber();
    hub.DeclareSignal<MatchSearchFailSignal>().OptionalSubscriber();
    hub.DeclareSignal<RewardForCompleteTutorialReceivedSignal>().OptionalSubscriber();
    hub.DeclareSignal<TutorialStepCompletedSignal>().OptionalSubscriber();
    hub.DeclareSignal<RewardForDataWipeReceivedSignal>().OptionalSubscriber();
    // The scene signals, this one and the two around the scene load, go without
    // OptionalSubscriber, and so does ToLobbySignal. Adding the mark to one of them would let a
    // missing listener pass as normal.
    hub.DeclareSignal<BattleSceneLoadedSignal>();
    hub.DeclareSignal<UpdateActivePanelUISignal>().OptionalSubscriber();
    hub.DeclareSignal<BeforeSceneLoadSignal>();
    hub.DeclareSignal<SceneLoadedSignal>();
    hub.DeclareSignal<OpenNetworkPanelSignal>().OptionalSubscriber();
    hub.DeclareSignal<CloseResultsBattlePanelSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnLobbyMainPanelLoadedSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnBattleResultsPanelLoadedSignal>().OptionalSubscriber();
    hub.DeclareSignal<ToLobbySignal>();
    hub.DeclareSignal<UpdateArmyBotControlSignal>().OptionalSubscriber();
    hub.DeclareSignal<UpdateBattleSpeedSignal>().OptionalSubscriber();
}

} // namespace Halvrek::Client
