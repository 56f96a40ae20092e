/*
 * Registers the application-wide services of the client in a dependency injection container and
 * declares the signals they exchange. InstallBindings is the entry point: it installs the signal
 * hub and two shared installers, binds the services, then hands over to helpers for the quest
 * processors, the user info values and five groups of signals. Services find each other through
 * the container by type, interface or string id, so a binding line is often the only visible link
 * between two of them. Bindings with a FromMethod lambda resolve what they need when the object is
 * made, while the rest leave construction to the container.
 */
#include "client/shell/assets/ObjectsFactory.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/composition/Installers.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/composition/ShellAdapters.h"
#include "client/shell/settings/SettingsProvider.h"

namespace Halvrek::Client {

// Adding a service here takes two decisions: which interfaces it is listed under, since others can
// ask only for a type that is bound, and whether it needs NonLazy. A service that nobody resolves
// and that lacks NonLazy may never be built.
void ProjectInstaller::InstallBindings(DI::DiContainer& container) {
    // The hub has to exist before anything else: BindQuestProcessors dereferences container.Hub()
    // during this same call, and the Declare helpers at the end all write to this reference.
    Signals::SignalHub& hub = container.InstallSignalHub();
    container.Install<CommonInstaller>(currentScreen_);
    container.Install<SharedLogicInstaller>();
    // The wrapper around topUI_ is bound under an id, so a consumer has to ask for a
    // SceneTransform with "TopUI" and not for the bare type. That leaves room for other transforms
    // under other ids.
    container.BindInstance(std::make_shared<SceneTransform>(topUI_)).WithId("TopUI");
    // The concrete type comes first and the interfaces it answers to follow. With AsSingle they
    // all lead to one conductor, so the object that is initialized, ticked and disposed is the
    // same one that others reach as ITopUIConductor or IRestartGamePanel.
    container.BindInterfacesAndSelfTo<TopUIConductor, ITopUIConductor, IRestartGamePanel, DI::IInitializable, DI::ITickable, DI::IDisposable>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<AuthDirector, IAuthDirector>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<SentryDirector>().AsSingle().NonLazy();
    // This binds an object the installer already holds, so the container has nothing to construct,
    // and the member has to be set before InstallBindings runs.
    container.BindInstance(stepRoutinesHolder_);
    container.BindInterfacesAndSelfTo<PlayerDataLoader, DI::IInitializable>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayerData, IPlayerData>().AsSingle();
    container.Bind<PlayerResourceDirector>().AsSingle().NonLazy();
    // The constructor takes the catalog and the scene manager as dereferenced pointers and so
    // gains no ownership through them. The shared pointers go to Keeping together with the new
    // object, to hold them for as long as it is in use. A service added to the constructor call
    // belongs in that list too.
    container.BindInterfacesAndSelfTo<RemoteAssetProvider, DI::IDisposable>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto catalog = c.Resolve<Engine::ContentCatalog>();
        auto scenes = c.Resolve<Engine::SceneManager>();
        return Keeping(std::make_unique<RemoteAssetProvider>(c.Loop(), *catalog, *scenes), catalog, scenes);
    });
    container.BindInterfacesAndSelfTo<BackendDirector, IBackendDirector>().AsSingle();
    // Several later bindings resolve this provider while building their own object: the migration
    // step and the user info both read ReleaseVersion() from it. It must therefore never depend on
    // either of them, or resolving one would lead back to itself.
    container.BindInterfacesAndSelfTo<SettingsProvider>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto resources = c.Resolve<Engine::Resources>();
        auto catalog = c.Resolve<Engine::ContentCatalog>();
        return Keeping(std::make_unique<SettingsProvider>(*c.Hub(), *resources, *catalog, c.Loop()), resources, catalog);
    });
    // The start scene's view of the provider, and the migration step whose count outlasts the start
    // scene's reloads.
    container.BindInterfacesTo<StartSceneSettings, ISettingsProvider>().AsSingle().WithArguments<SettingsProvider>();
    container.BindInterfacesTo<MigrationSceneFlow, IMigrationSceneFlow>().AsSingle().WithArguments<ScenesDirector>();
    // The step works through the flow for its whole life, so the flow is passed to Keeping. The
    // settings provider is needed only for the ReleaseVersion() call made during construction and
    // is left out of that list.
    container.Bind<ClientDataMigrationStep>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto flow = c.Resolve<IMigrationSceneFlow>();
        return Keeping(std::make_unique<ClientDataMigrationStep>(*flow, c.Resolve<SettingsProvider>()->ReleaseVersion()), flow);
    });
    container.Bind<CardsFactory>().AsSingle();
    // The factory receives the container itself instead of a fixed set of services, so its
    // dependencies cannot be read from this line. Removing a binding elsewhere can break it at run
    // time without a compile error here.
    container.Bind<ObjectsFactory>().AsSingle().FromMethod([](DI::DiContainer& c) { return std::make_shared<ObjectsFactory>(c); });
    container.Bind<DecksFactory>().AsSingle();
    container.Bind<MetaCommandFactory>().AsSingle();
    // A lambda is used because the object needs a value set after construction. A plain AsSingle
    // binding would still compile, but runningVersion would keep whatever the constructor gave it.
    container.BindInterfacesAndSelfTo<UserInfoDirector, IUserInfoDirector, DI::ITickable>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto userInfo = std::make_shared<UserInfoDirector>();
        // The version is written before the object leaves the lambda, so no consumer, including
        // the getters in BindFromUserInfo, can see the director without it.
        userInfo->runningVersion = c.Resolve<SettingsProvider>()->ReleaseVersion();
        return userInfo;
    });
    // The services from here on differ mainly in NonLazy. Those that have it are created even if
    // nobody asks for them; the others wait until something resolves them. Dropping the mark from
    // one that works only by reacting to events would silently switch it off.
    container.BindInterfacesAndSelfTo<WarPassSystem>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TrophyRoadSystem>().AsSingle();
    container.BindInterfacesAndSelfTo<BattleVariantsDirector, DI::IDisposable>().AsSingle();
    container.Bind<RewardDirector>().AsSingle();
    container.Bind<SpecialEventsManager>().AsSingle().NonLazy();
    container.Bind<BotClientData>().AsSingle();
    container.Bind<TimeDirector>().AsSingle().NonLazy();
    container.Bind<PlayerExperienceDirector>().AsSingle();
    container.Bind<ConnectionStatusInfoCollector>().AsSingle();
    container.Bind<LeaderboardDirector>().AsSingle();
    container.Bind<FriendsDirector>().AsSingle();
    container.Bind<GameStateDirector>().AsSingle().NonLazy();
    container.Bind<AdsDirector>().AsSingle();
    // Being listed as DI::IInitializable is what lets the container find this director for its
    // start-up call. Binding the concrete type alone would leave that interface unregistered.
    container.BindInterfacesAndSelfTo<AdsRewardsDirector, DI::IInitializable>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AutoBattleDirector, DI::IInitializable, DI::IDisposable>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<DailyLoginDirector, DI::IInitializable>().AsSingle().NonLazy();
    // Unlike the other binding helper, this one also declares a signal, so not every declaration
    // is found in the Declare helpers below.
    BindQuestProcessors(container);
    BindFromUserInfo(container);
    DeclareSignals(hub);
    DeclareNetworkedSignals(hub);
    DeclareStatisticSignals(hub);
    DeclareTutorialSignals(hub);
    DeclareSoftTipSignals(hub);
}

// Connects the quest director to its processors without naming any of them to it. The director
// asks for everything bound as IQuestProcessor, so supporting another kind of quest takes one more
// binding line here and no change to the director's own binding.
void ProjectInstaller::BindQuestProcessors(DI::DiContainer& container) {
    // DI::All stands for the whole collection of IQuestProcessor bindings. This line precedes the
    // processors' own, so it relies on the collection being gathered when the director is built
    // and not when this call is made.
    container.Bind<QuestDirector>().AsSingle().NonLazy().WithArguments<DI::All<IQuestProcessor>>();
    // Naming IQuestProcessor in the list is what puts a processor into the director's collection.
    // If it were left out, the line would still compile and the class could be resolved by its own
    // type, but the director would never receive it.
    container.BindInterfacesAndSelfTo<FlagCaptureQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<MakeCardUpgradeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatAnyUnitsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatUnitsWhitCardTypeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinInBattleLocationQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayCardWithCardTypeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByEarningPointsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatSquadQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByCapturingAllFlagsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<CaptureOpponentsFlagQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByDefeatingAllEnemySquadsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBeforeTimeRunsOutQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBattleWithCardQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<PlaySquadQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayInBattleModeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinInBattleModeQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WatchAdsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<AddFriendQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBattleQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayBattleQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<SpendGoldQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<SpendGemsQuestProcessor, IQuestProcessor>().AsSingle();
    container.BindInterfacesAndSelfTo<OpenChestQuestProcessor, IQuestProcessor>().AsSingle();
    // The helper is given only the container, so it reaches the hub through it. This signal has no
    // OptionalSubscriber mark, which means a listener is expected whenever it is fired.
    container.Hub()->DeclareSignal<OnQuestStateChangedSignal>();
}

// Exposes single fields of the user info as injectable values, so a consumer can depend on one
// string or flag instead of on the whole director.
void ProjectInstaller::BindFromUserInfo(DI::DiContainer& container) {
    // The lambda returns by value, so a consumer gets a copy taken when the value is resolved. If
    // UserId changes afterwards, an object that already received the old string keeps it; code
    // that must follow changes should hold the director instead.
    container.Bind<std::string>().WithId("UserId").FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.UserId; });
    // Three bindings share the type bool and are told apart by id alone. A misspelt id is not
    // caught by the compiler and shows up only when the value is resolved.
    container.Bind<bool>().WithId("IsFirstSession").FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.IsFirstSession; });
    container.Bind<bool>().WithId("IsFirstDay").FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.IsFirstDay; });
    container.Bind<bool>()
        .WithId("ClientVersionWasUpdated")
        .FromGetter<UserInfoDirector>([](UserInfoDirector& u) { return u.ClientVersionWasUpdated; });
}

// Declares the general signals. OptionalSubscriber marks those that may be fired with nobody
// listening; the ones without it are expected to have a listener, so check who subscribes before
// removing a handler.
void ProjectInstaller::DeclareSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<OpenChestSignal>();
    hub.DeclareSignal<OpenBundleRewardSignal>();
    hub.DeclareSignal<ShowIssueCardAnimationSignal>();
    hub.DeclareSignal<ShowIssueEmojiAnimationSignal>();
    hub.DeclareSignal<ShowIssueRuneAnimationSignal>();
    hub.DeclareSignal<ShowIssueAccessMapAnimationSignal>();
    hub.DeclareSignal<ShowIssueAccessToQuestsAnimationSignal>();
    // Opening a chest and finishing it are treated differently: OpenChestSignal above needs
    // somebody to act on it, while this one only reports the end and may go unheard.
    hub.DeclareSignal<ChestOpenCompleteSignal>().OptionalSubscriber();
    hub.DeclareSignal<NavigationButtonClickSignal>();
    hub.DeclareSignal<OpenCardInfoSignal>();
    // These two signals have no type of their own: each is identified by its text together with
    // its payload type. Sender and subscriber must both use exactly "UpdateUserId" with a
    // std::string, or "OnApplicationFocus" with a bool, and the compiler cannot check the text.
    hub.DeclareSignalWithId<std::string>("UpdateUserId");
    hub.DeclareSignalWithId<bool>("OnApplicationFocus");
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
    hub.DeclareSignal<OpenInformerPanelSignal>().OptionalSubscriber();
    // The only declaration here with RunAsync. Code that fires it should not count on the handlers
    // having finished by the next statement. It is not optional either, so a listener is expected.
    hub.DeclareSignal<StartSceneLoadingDataSignal>().RunAsync();
    hub.DeclareSignal<StartSceneLogPlayerInfoSignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayerEmojiSignal>().OptionalSubscriber();
    hub.DeclareSignal<StartCardUpgradeSignal>().OptionalSubscriber();
    hub.DeclareSignal<HighlightPlayButton>().OptionalSubscriber();
    hub.DeclareSignal<OnVirtualCurrencyPaymentSignal>().OptionalSubscriber();
    // The two analytics signals are types separate from StartBattleSignal and FinishBattleSignal
    // in DeclareStatisticSignals. Subscribing to one does not deliver the other.
    hub.DeclareSignal<FinishBattleAnalyticsSignal>().OptionalSubscriber();
    hub.DeclareSignal<StartBattleAnalyticsSignal>().OptionalSubscriber();
    hub.DeclareSignal<RequestFriendArrivedSignal>().OptionalSubscriber();
    hub.DeclareSignal<FriendRequestAcceptedSignal>().OptionalSubscriber();
    hub.DeclareSignal<FriendlyBattleInvite>().OptionalSubscriber();
    hub.DeclareSignal<FriendlyBattleRequestArrivedSignal>().OptionalSubscriber();
    hub.DeclareSignal<OpenFriendlyBattleRequestPopupFromNotification>().OptionalSubscriber();
    hub.DeclareSignal<OpenFriendlyInvitesFromNotification>().OptionalSubscriber();
    hub.DeclareSignal<OpenFriendlyBattleNetworkPanelSignal>().OptionalSubscriber();
    hub.DeclareSignal<CancelBattleInviteSignal>().OptionalSubscriber();
    hub.DeclareSignal<RevokeBattleInviteSignal>().OptionalSubscriber();
    hub.DeclareSignal<RefreshFriendsListSignal>().OptionalSubscriber();
    hub.DeclareSignal<ConnectionStatusInfoCollectorSignal>().OptionalSubscriber();
    hub.DeclareSignal<AllClientsReadySignal>().OptionalSubscriber();
    hub.DeclareSignal<OnAdsStatusChangeSignal>().OptionalSubscriber();
    hub.DeclareSignal<WatchAdsCompleteSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnBuyAutoBattlesInBattles>().OptionalSubscriber();
    hub.DeclareSignal<FriendsCountChangedSignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayCurrencyGainAnimationSignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayCurrencySpendAnimationSignal>().OptionalSubscriber();
    hub.DeclareSignal<GoldSpendedSignal>().OptionalSubscriber();
    hub.DeclareSignal<GemsSpendedSignal>().OptionalSubscriber();
}

// Both signals are optional, so they can be fired at times when no listener has subscribed yet.
void ProjectInstaller::DeclareNetworkedSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<PlayerDataUpdatedSignal>().OptionalSubscriber();
    hub.DeclareSignal<NeedUploadDecksStateSnapshotSignal>().OptionalSubscriber();
}

void ProjectInstaller::DeclareStatisticSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<OnFlagCapturedSignal>().OptionalSubscriber();
    hub.DeclareSignal<CardUpgradeSignal>().OptionalSubscriber();
    hub.DeclareSignal<WatchAdsSignal>().OptionalSubscriber();
    hub.DeclareSignal<QuestsProceedSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnSquadDefeatSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnLocalPlayerInitSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnUnitDefeatSignal>().OptionalSubscriber();
    hub.DeclareSignal<StartBattleSignal>().OptionalSubscriber();
    // The exception in this group: every other signal here may go unheard, StartBattleSignal
    // included, but the end of a battle is expected to reach a subscriber.
    hub.DeclareSignal<FinishBattleSignal>();
    hub.DeclareSignal<OnApplyCardLocalPlayerSignal>().OptionalSubscriber();
    hub.DeclareSignal<UserAuthenticationChangedSignal>().OptionalSubscriber();
    hub.DeclareSignal<ProductBoughtSignal>().OptionalSubscriber();
}

// All of these are optional, so a sender need not know whether a tutorial step is listening at
// that moment.
void ProjectInstaller::DeclareTutorialSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<StartStepLobbyTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<FinishStepLobbyTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnTapLobbyTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickButtonLobbyTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<HighlightElementsLobbyTutorialSignal>().OptionalSubscriber();
    hub.DeclareSignal<GetCollectionCardSignal>().OptionalSubscriber();
    hub.DeclareSignal<LockCollectionGridSignal>().OptionalSubscriber();
    hub.DeclareSignal<LockCollectionActionsSignal>().OptionalSubscriber();
    hub.DeclareSignal<CollectionCardSelectedSignal>().OptionalSubscriber();
    hub.DeclareSignal<CollectionCardPutInDeckSignal>().OptionalSubscriber();
    hub.DeclareSignal<GetDeckPositionSignal>().OptionalSubscriber();
    hub.DeclareSignal<GetDeckCardSignal>().OptionalSubscriber();
    hub.DeclareSignal<DeckCardSelectedSignal>().OptionalSubscriber();
    hub.DeclareSignal<LockDeckActionsSignal>().OptionalSubscriber();
    hub.DeclareSignal<LockCollectionHorizontalLayoutGroupSignal>().OptionalSubscriber();
}

// Every signal in this group is optional as well, so reporting a click does not depend on any tip
// being active.
void ProjectInstaller::DeclareSoftTipSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<OnClickOpenCollectionSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickPathToOptionsSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickPlaySignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickProfileSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickOpenBattlePassSignal>().OptionalSubscriber();
    hub.DeclareSignal<PlayButtonAnimationSignal>().OptionalSubscriber();
    hub.DeclareSignal<NeedUpdateSoftTipsSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickOpenFriendsSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickCardPerkSignal>().OptionalSubscriber();
    hub.DeclareSignal<OnClickDailyRewardSignal>().OptionalSubscriber();
}

} // namespace Halvrek::Client
