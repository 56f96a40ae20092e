// The application scope's signal declarations: apart from ProjectInstaller.cpp so that no one
// installer file compiles every binding.
#include "client/collection/CollectionSignals.h"
#include "client/integrations/ads/ShowAdResult.h"
#include "client/lobby/conductor/LobbySignals.h"
#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "client/app/composition/Installers.h"

namespace Halvrek::Client {

// Declares the general signals on the hub it is given. OptionalSubscriber marks those that may be
// fired while nobody listens; the unmarked ones are expected to have a listener. The five
// declaring methods of this class name no signal type twice, so a new signal belongs in exactly
// one of them.
void ProjectInstaller::DeclareSignals(Signals::SignalHub& hub) {
    // The run from here to the quest access animation is unmarked: each asks for something to be
    // opened or shown, and a missing listener would mean that the request is lost.
    hub.DeclareSignal<Lobby::OpenChestSignal>();
    hub.DeclareSignal<OpenBundleRewardSignal>();
    hub.DeclareSignal<ShowIssueCardAnimationSignal>();
    hub.DeclareSignal<ShowIssueEmojiAnimationSignal>();
    hub.DeclareSignal<ShowIssueRuneAnimationSignal>();
    hub.DeclareSignal<ShowIssueAccessMapAnimationSignal>();
    hub.DeclareSignal<ShowIssueAccessToQuestsAnimationSignal>();
    // Marked optional, unlike the request to open a chest above: it reports a completed action, so
    // it can go unheard without anything being left undone.
    hub.DeclareSignal<ChestOpenCompleteSignal>().OptionalSubscriber();
    hub.DeclareSignal<Lobby::NavigationButtonClickSignal>();
    hub.DeclareSignal<OpenCardInfoSignal>();
    // The payload here is a bare std::string and below a bare bool, types that could serve many
    // signals, so the id is what tells them apart. Sender and subscriber must use the same type
    // and the same id.
    hub.DeclareSignalWithId<std::string>("UpdateUserId");
    hub.DeclareSignalWithId<bool>("OnApplicationFocus");
    // From here on the optional mark is the rule, and StartSceneLoadingDataSignal is the one
    // exception in the rest of this method.
    hub.DeclareSignal<CurrentBattleVariantChangedSignal>().OptionalSubscriber();
    hub.DeclareSignal<BattleVariantUnlockedSignal>().OptionalSubscriber();
    hub.DeclareSignal<LowPerformanceDetectedSignal>().OptionalSubscriber();
    hub.DeclareSignal<AutoLevelGraphicsQualitySetSignal>().OptionalSubscriber();
    hub.DeclareSignal<ManuallyLevelGraphicsQualitySetSignal>().OptionalSubscriber();
    hub.DeclareSignal<BattleRewardReleaseSignal>().OptionalSubscriber();
    hub.DeclareSignal<ChangeConnectionStateSignal>().OptionalSubscriber();
    hub.DeclareSignal<WipePlayerPrefsRequired>().OptionalSubscriber();
    hub.DeclareSignal<WipeQuestsSignal>().OptionalSubscriber();
    hub.DeclareSignal<QuestsUnlockedSignal>().OptionalSubscriber();
    hub.DeclareSignal<ActiveQuestsUpdateSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnCurrencyAccrualSignal>().OptionalSubscriber();
    hub.DeclareSignal<GameRestartedSignal>().OptionalSubscriber();
    hub.DeclareSignal<GameConnectionErrorSignal>().OptionalSubscriber();
    hub.DeclareSignal<CommandsApprovedRequestProblemSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClientSettingsLoad>().OptionalSubscriber();
    hub.DeclareSignal<TrophyRoadLevelUpSignal>().OptionalSubscriber();
    hub.DeclareSignal<TrophyRoadStepReachedSignal>().OptionalSubscriber();
    hub.DeclareSignal<TrophyRoadRewardUnlockSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnSeasonStartedSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnWarPassLevelUnlockSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnTokensAddedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Lobby::OpenInformerPanelSignal>().OptionalSubscriber();
    // The only declaration with RunAsync. Code that fires it must not count on the handlers having
    // finished when the call returns. It also lacks the optional mark, so a listener is expected.
    hub.DeclareSignal<StartSceneLoadingDataSignal>().RunAsync();
    hub.DeclareSignal<StartSceneLogPlayerInfoSignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayerEmojiSignal>().OptionalSubscriber();
    // A separate type from CardUpgradeSignal, which DeclareStatisticSignals declares. Subscribing
    // to one does not deliver the other.
    hub.DeclareSignal<StartCardUpgradeSignal>().OptionalSubscriber();
    hub.DeclareSignal<HighlightPlayButton>().OptionalSubscriber();
    hub.DeclareSignal<OnVirtualCurrencyPaymentSignal>().OptionalSubscriber();
    // The analytics pair has its own types beside StartBattleSignal and FinishBattleSignal in the
    // statistics group, so a listener must choose the pair it means.
    hub.DeclareSignal<FinishBattleAnalyticsSignal>().OptionalSubscriber();
    hub.DeclareSignal<StartBattleAnalyticsSignal>().OptionalSubscriber();
    // The friend push signals and the battle invite cancels come with the hub's declarations.
    hub.DeclareSignal<SharedLogic::Messages::FriendlyBattleInvite>().OptionalSubscriber();
    hub.DeclareSignal<Lobby::OpenFriendlyBattleRequestPopupFromNotification>().OptionalSubscriber();
    hub.DeclareSignal<OpenFriendlyInvitesFromNotification>().OptionalSubscriber();
    hub.DeclareSignal<OpenFriendlyBattleNetworkPanelSignal>().OptionalSubscriber();
    hub.DeclareSignal<RefreshFriendsListSignal>().OptionalSubscriber();
    hub.DeclareSignal<AllClientsReadySignal>().OptionalSubscriber();
    // Distinct from WatchAdsSignal in the statistics group; the two are declared and subscribed to
    // separately.
    hub.DeclareSignal<Integrations::Ads::WatchAdsCompleteSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnBuyAutoBattlesInBattles>().OptionalSubscriber();
    hub.DeclareSignal<FriendsCountChangedSignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayCurrencyGainAnimationSignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayCurrencySpendAnimationSignal>().OptionalSubscriber();
    hub.DeclareSignal<GoldSpendedSignal>().OptionalSubscriber();
    hub.DeclareSignal<GemsSpendedSignal>().OptionalSubscriber();
}

// Both signals here may be fired with no listener present, so a sender cannot take a fired
// NeedUploadDecksStateSnapshotSignal as proof that an upload has begun.
void ProjectInstaller::DeclareNetworkedSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<PlayerDataUpdatedSignal>().OptionalSubscriber();
    hub.DeclareSignal<NeedUploadDecksStateSnapshotSignal>().OptionalSubscriber();
}

// Declares the signals about battles, cards, ads, quests and purchases. All but FinishBattleSignal
// tolerate having no listener.
void ProjectInstaller::DeclareStatisticSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<OnFlagCapturedSignal>().OptionalSubscriber();
    hub.DeclareSignal<CardUpgradeSignal>().OptionalSubscriber();
    hub.DeclareSignal<WatchAdsSignal>().OptionalSubscriber();
    hub.DeclareSignal<QuestsProceedSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnSquadDefeatSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnLocalPlayerInitSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnUnitDefeatSignal>().OptionalSubscriber();
    hub.DeclareSignal<StartBattleSignal>().OptionalSubscriber();
    // Left unmarked while StartBattleSignal just above is optional: the end of a battle is
    // expected to have a listener. Adding the mark would let a missing subscription go unnoticed.
    hub.DeclareSignal<FinishBattleSignal>();
    hub.DeclareSignal<OnApplyCardLocalPlayerSignal>().OptionalSubscriber();
    hub.DeclareSignal<UserAuthenticationChangedSignal>().OptionalSubscriber();
    hub.DeclareSignal<ProductBoughtSignal>().OptionalSubscriber();
}

// Every signal of the lobby tutorial is optional, so the lobby and the collection can fire them
// without first checking whether a tutorial is running.
void ProjectInstaller::DeclareTutorialSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<StartStepLobbyTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<FinishStepLobbyTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnTapLobbyTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickButtonLobbyTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<Lobby::HighlightElementsLobbyTutorialSignal>().OptionalSubscriber();
    // This signal and the two deck ones below live in the Collection namespace, unlike their
    // neighbours. As they are optional, firing one is no guarantee that somebody answers, and the
    // sender has to cope with no reply.
    hub.DeclareSignal<Collection::GetCollectionCardSignal>().OptionalSubscriber();
    hub.DeclareSignal<LockCollectionGridSignal>().OptionalSubscriber();
    hub.DeclareSignal<LockCollectionActionsSignal>().OptionalSubscriber();
    hub.DeclareSignal<CollectionCardSelectedSignal>().OptionalSubscriber();
    hub.DeclareSignal<CollectionCardPutInDeckSignal>().OptionalSubscriber();
    hub.DeclareSignal<Collection::GetDeckPositionSignal>().OptionalSubscriber();
    hub.DeclareSignal<Collection::GetDeckCardSignal>().OptionalSubscriber();
    hub.DeclareSignal<DeckCardSelectedSignal>().OptionalSubscriber();
    hub.DeclareSignal<LockDeckActionsSignal>().OptionalSubscriber();
    hub.DeclareSignal<LockCollectionHorizontalLayoutGroupSignal>().OptionalSubscriber();
}

// Mostly clicks reported by the interface. All are optional, so a button can fire its signal
// whether or not a tip is waiting for it.
void ProjectInstaller::DeclareSoftTipSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<OnClickOpenCollectionSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickPathToOptionsSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickPlaySignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickProfileSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickOpenBattlePassSignal>().OptionalSubscriber();
    hub.DeclareSignal<Lobby::PlayButtonAnimationSignal>().OptionalSubscriber();
    // Not a click but a notice that the tips need updating; with no listener it has no effect.
    hub.DeclareSignal<NeedUpdateSoftTipsSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickOpenFriendsSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickCardPerkSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickDailyRewardSignal>().OptionalSubscriber();
}

} // namespace Halvrek::Client
