#include "client/shell/composition/ClientSignals.h"
#include "client/shell/composition/Installers.h"

namespace Halvrek::Client {

void CommonInstaller::InstallBindings(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<AmplitudeDirector, IAnalyticsReceiver>().AsSingle().NonLazy().WithArguments<AmplitudeSettings>();
    container.BindInterfacesAndSelfTo<DevToDevDirector, IAnalyticsReceiver>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<FirebaseDirector, IAnalyticsReceiver>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<DebugAnalyticsReceiver, IAnalyticsReceiver>().AsSingle().NonLazy();
    container.Bind<GraphicsQualityDirector>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserActionsCollector, DI::IInitializable, DI::IDisposable>().AsSingle().NonLazy();
    container.Bind<DirectorUI>().AsSingle();
    container.BindInterfacesAndSelfTo<LocationsDirector>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RoomDirector, IRoomServiceCallbacks, DI::IInitializable, DI::ITickable>()
        .AsSingle()
        .WithArguments<RoomServiceSettings>();
    container.BindInterfacesAndSelfTo<GameEntryDirector>().AsSingle();
    container.BindInterfacesAndSelfTo<GameDirector, DI::IInitializable, DI::IDisposable>()
        .AsSingle()
        .WithArguments<SessionSettings, RuntimeConfig>();
    container.BindInterfacesAndSelfTo<ScenesDirectorStandIn>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayerDecks>().AsSingle();
    container.BindInterfacesAndSelfTo<EmojiPlayerDecks>().AsSingle();
    container.Bind<CardsDirector>().AsSingle();
    container.Bind<AndroidPerformanceTunerWrapper>().AsSingle();
    container.BindInterfacesAndSelfTo<FPSCounter, DI::ILateTickable>().AsSingle();
    container.BindInterfacesAndSelfTo<ShopDirector, ILobbyWarmer>().AsSingle();
    container.BindInterfacesAndSelfTo<ConnectionDirector>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GameRestartDirectorStandIn>().AsSingle().NonLazy();
    container.Bind<ChestDataProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<TutorialDirector, DI::IInitializable>().AsSingle().NonLazy();
    container.Bind<EmojiDirector>().AsSingle().NonLazy();
    container.Bind<UIDataProvider>().AsSingle().NonLazy();
    container.Bind<LobbyWarmerProxy>().AsSingle().NonLazy();
    BindQuestUIFactory(container);
    BindRewardProcessors(container);
    BindAudio(container);
    BindFactories(container);
    BindProviders(container);
    BindInstances(container);
    BindAnalytics(container);
    DeclareSignals(*container.Hub());
    DeclareCheats(container);
    DeclareCheatsSignals(container);
}

void CommonInstaller::BindQuestUIFactory(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<FlagCaptureQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<MakeCardUpgradeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatSquadsUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatUnitsWhitCardTypeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinInBattleLocationQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByCapturingAllFlagsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayCardWithCardTypeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByEarningPointsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<DefeatSquadsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinByDefeatingAllEnemySquadsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBeforeTimeRunsOutQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<CaptureOpponentsFlagQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBattleWithCardQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<PlaySquadQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayInBattleModeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinInBattleModeQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WatchAdsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<AddFriendQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<OpenChestQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<SpendGemsQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<SpendGoldQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<WinBattleQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.BindInterfacesAndSelfTo<PlayBattleQuestUIAdapter, IQuestUIAdapter>().AsSingle();
    container.Bind<UIQuestFactory>().AsSingle().WithArguments<DI::All<IQuestUIAdapter>>();
}

void CommonInstaller::BindRewardProcessors(DI::DiContainer& container) {
    container.Hub()->DeclareSignal<OnAddCardCopiesSignal>().OptionalSubscriber();
}

void CommonInstaller::BindAudio(DI::DiContainer& container) {
    container.Bind<AudioDirector>().AsSingle().NonLazy();
    container.Bind<BattleAudioController>().AsSingle();
    container.Bind<UIAudioController>().AsSingle();
    container.Bind<BackgroundAudioController>().AsSingle().NonLazy();
    container.Bind<EffectsAudioController>().AsSingle();
}

void CommonInstaller::BindFactories(DI::DiContainer& container) {
    container.Bind<TemplatesFactoryStandIn>().AsSingle();
    container.Bind<UIFactory>().AsSingle();
}

void CommonInstaller::BindProviders(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<TemplatesProviderStandIn>().AsSingle();
    container.BindInterfacesAndSelfTo<CommonSpritesProviderStandIn>().AsSingle();
}

void CommonInstaller::BindInstances(DI::DiContainer& container) {
    // The resolution of the moment of installation, not updated later.
    container.BindInstance(currentScreen_ ? currentScreen_() : ScreenResolution{});
}

void CommonInstaller::BindAnalytics(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<AnalyticsDirector, DI::IInitializable>()
        .AsSingle()
        .WithArguments<DI::All<IAnalyticsReceiver>>();
    container.BindInterfacesAndSelfTo<AppsFlyerAnalyticsReceiver, IAnalyticsReceiver>().AsSingle();
    container.BindInstance(true).WithId("ActivateAnalytics");
    DeclareAnalyticsSignals(*container.Hub());
}

void CommonInstaller::DeclareAnalyticsSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<AnalyticSignal>();
    hub.DeclareSignal<CustomAnalyticSignal>();
    hub.DeclareSignal<CardUpgradeAnalyticSignal>();
    hub.DeclareSignal<CardUnlockAnalyticSignal>();
    hub.DeclareSignal<ClaimRewardAnalyticSignal>();
    hub.DeclareSignal<CardAddCopiesSignal>();
}

void CommonInstaller::DeclareSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<LocationUnlockedSignal>().OptionalSubscriber();
    hub.DeclareSignal<MatchSearchFailSignal>().OptionalSubscriber();
    hub.DeclareSignal<RewardForCompleteTutorialReceivedSignal>().OptionalSubscriber();
    hub.DeclareSignal<TutorialStepCompletedSignal>().OptionalSubscriber();
    hub.DeclareSignal<RewardForDataWipeReceivedSignal>().OptionalSubscriber();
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
