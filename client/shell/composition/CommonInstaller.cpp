/*
 * Registers the application-wide services with the dependency container and declares the signals
 * they exchange. InstallBindings is the entry point: it binds the directors and then runs the
 * narrower Bind and Declare methods in turn. Objects that need special construction get a lambda,
 * which resolves their dependencies from the container it is handed. Because several of them are
 * built on plain references, the shared pointers behind those references travel with the object,
 * through Keeping or through the deleter that Fed installs. Analytics receivers and quest adapters
 * are instead collected by the interface they are bound under.
 */
#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/composition/Installers.h"
#include "client/shell/composition/Keeping.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/shell/scenes/ScenesDirector.h"
#include "client/shell/settings/AudioTablesFeed.h"
#include "client/shell/settings/SettingsProvider.h"

namespace Halvrek::Client {
namespace {

// An audio controller with its own feed of the settings provider's sound tables; the feed ends first.
template <class Controller, class... Keep>
std::shared_ptr<Controller> Fed(DI::DiContainer& c, std::unique_ptr<Controller> controller, std::shared_ptr<Keep>... keep) {
    // Makes a controller whose sound tables come through an AudioTablesFeed connected to it. The
    // feed is built from references, as are the controllers passed in, so the provider and
    // everything in keep ride along in the shared pointer's deleter.
    auto provider = c.Resolve<SettingsProvider>();
    auto feed = std::make_shared<AudioTablesFeed>(*c.Hub(), *provider);
    feed->Connect(*controller);
    return std::shared_ptr<Controller>(controller.release(),
                                       [feed, kept = std::make_tuple(provider, std::move(keep)...)](Controller* p) mutable {
                                           // The feed is connected to the controller, so it has to
                                           // go while the controller still exists. The provider
                                           // and the kept objects are released only afterwards,
                                           // with the deleter itself, so they are still there
                                           // while both are torn down.
                                           feed.reset();
                                           delete p;
                                       });
}

} // namespace

void CommonInstaller::InstallBindings(DI::DiContainer& container) {
    // These four receivers, and AppsFlyerAnalyticsReceiver in BindAnalytics, reach
    // AnalyticsDirector because IAnalyticsReceiver is in their list: it asks for DI::All of that
    // interface. A new receiver needs the interface named in the same way, while the director's
    // own binding stays as it is.
    container.BindInterfacesAndSelfTo<AmplitudeDirector, IAnalyticsReceiver>().AsSingle().NonLazy().WithArguments<AmplitudeSettings>();
    container.BindInterfacesAndSelfTo<DevToDevDirector, IAnalyticsReceiver>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<FirebaseDirector, IAnalyticsReceiver>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<DebugAnalyticsReceiver, IAnalyticsReceiver>().AsSingle().NonLazy();
    container.Bind<GraphicsQualityDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto scenes = c.Resolve<Engine::SceneManager>();
        // The quality settings may be absent; a default-constructed GraphicsQualitySettingsSO then
        // takes their place, so the director is made either way.
        auto settings = SettingsProvider::LoadAndroidGraphicsQualitySettings(*c.Resolve<Engine::Resources>());
        auto director = Keeping(std::make_unique<GraphicsQualityDirector>(*world, settings ? *settings : GraphicsQualitySettingsSO{}),
                                world, scenes);
        // Connected before it is handed out, so nobody receives a director that does not yet
        // listen to the hub.
        director->ConnectSignals(*c.Hub(), scenes.get());
        return director;
    });
    // C++ cannot list a class's bases by itself, so each interface has to be spelled out next to
    // the class. Leaving out DI::IInitializable or DI::IDisposable would still compile, but the
    // collector would not be bound under it.
    container.BindInterfacesAndSelfTo<UserActionsCollector, DI::IInitializable, DI::IDisposable>().AsSingle().NonLazy();
    container.Bind<DirectorUI>().AsSingle();
    container.BindInterfacesAndSelfTo<LocationsDirector>().AsSingle().NonLazy();
    // RoomDirector is bound under four interfaces besides its own type, and AsSingle makes them
    // share one instance, so callbacks, ticks and direct callers meet the same room state.
    container.BindInterfacesAndSelfTo<RoomDirector, IRoomServiceCallbacks, IRoomDirector, DI::IInitializable, DI::ITickable>()
        .AsSingle()
        .WithArguments<RoomServiceSettings>();
    container.BindInterfacesAndSelfTo<GameEntryDirector>().AsSingle();
    container.BindInterfacesAndSelfTo<GameDirector, DI::IInitializable, DI::IDisposable>()
        .AsSingle()
        .WithArguments<SessionSettings, RuntimeConfig>();
    container.BindInterfacesAndSelfTo<ScenesDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // The assets pointer is resolved into a local so that it can go to Keeping along with the
        // director, which receives only a reference to the provider.
        auto assets = c.Resolve<RemoteAssetProvider>();
        return Keeping(std::make_unique<ScenesDirector>(c.Loop(), *c.Resolve<Engine::SceneManager>(), *assets, *c.Hub()), assets);
    });
    container.BindInterfacesAndSelfTo<PlayerDecks>().AsSingle();
    container.BindInterfacesAndSelfTo<EmojiPlayerDecks>().AsSingle();
    container.Bind<CardsDirector>().AsSingle();
    container.Bind<AndroidPerformanceTunerWrapper>().AsSingle();
    container.BindInterfacesAndSelfTo<FPSCounter, DI::ILateTickable>().AsSingle();
    container.BindInterfacesAndSelfTo<ShopDirector, ILobbyWarmer>().AsSingle();
    container.BindInterfacesAndSelfTo<ConnectionDirector, IConnectionDirector>().AsSingle().NonLazy().WithArguments<GameRestartDirector>();
    // Making this NonLazy object also makes ScenesDirector, which has no NonLazy of its own,
    // because the lambda resolves it together with the restart panel.
    container.BindInterfacesAndSelfTo<GameRestartDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto panel = c.Resolve<IRestartGamePanel>();
        auto scenes = c.Resolve<ScenesDirector>();
        return Keeping(std::make_unique<GameRestartDirector>(c.Loop(), *c.Hub(), *panel, *scenes), panel, scenes);
    });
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
    container.Bind<AudioDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        const auto& settings = c.Resolve<SettingsProvider>()->AudioSettingsSO();
        return Keeping(std::make_unique<AudioDirector>(*world, settings ? *settings : AudioSettingsSO{}), world);
    });
    // This controller does not go through Fed: MakeBattleAudio builds it straight from the
    // director and the provider, so there is no feed object here to end before it and Keeping is
    // enough.
    container.Bind<BattleAudioController>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<AudioDirector>();
        auto provider = c.Resolve<SettingsProvider>();
        return Keeping(AudioTablesFeed::MakeBattleAudio(*director, *provider), director, provider);
    });
    container.Bind<UIAudioController>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<AudioDirector>();
        return Fed(c, std::make_unique<UIAudioController>(*director), director);
    });
    // Unlike the UI and effects controllers this one is NonLazy, so it exists without anyone
    // asking for it. Its world is not in the keep list, but the AudioDirector that is was itself
    // made with Keeping over the world.
    container.Bind<BackgroundAudioController>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<AudioDirector>();
        auto scenes = c.Resolve<Engine::SceneManager>();
        return Fed(c, std::make_unique<BackgroundAudioController>(*director, *c.Resolve<Engine::World>(), *scenes), director, scenes);
    });
    container.Bind<EffectsAudioController>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto director = c.Resolve<AudioDirector>();
        return Fed(c, std::make_unique<EffectsAudioController>(*director), director);
    });
}

void CommonInstaller::BindFactories(DI::DiContainer& container) {
    // The factory takes the container itself by reference, so it must not be used after the
    // container is gone.
    container.Bind<TemplatesFactory>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto templates = c.Resolve<UI::TemplateStore>();
        return Keeping(std::make_unique<TemplatesFactory>(c, *c.Resolve<Engine::World>(), *templates), templates);
    });
    container.Bind<UIFactory>().AsSingle();
}

void CommonInstaller::BindProviders(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<TemplatesProvider>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        // TryResolve is used because a template reader is optional: with none bound, the provider
        // gets an empty TemplateReader.
        auto reader = c.TryResolve<TemplatesProvider::TemplateReader>();
        return Keeping(std::make_unique<TemplatesProvider>(c.Loop(), *assets, *c.Resolve<UI::TemplateStore>(),
                                                           reader ? *reader : TemplatesProvider::TemplateReader{}),
                       assets);
    });
    container.BindInterfacesAndSelfTo<CommonSpritesProvider>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        return Keeping(std::make_unique<CommonSpritesProvider>(*assets), assets);
    });
}

// currentScreen_ is optional and is asked once, here. If it is not set, a default ScreenResolution
// is bound, so the type has a binding in both cases.
void CommonInstaller::BindInstances(DI::DiContainer& container) {
    // The resolution of the moment of installation, not updated later.
    container.BindInstance(currentScreen_ ? currentScreen_() : ScreenResolution{});
}

void CommonInstaller::BindAnalytics(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<AnalyticsDirector, DI::IInitializable>()
        .AsSingle()
        .WithArguments<DI::All<IAnalyticsReceiver>>();
    container.BindInterfacesAndSelfTo<AppsFlyerAnalyticsReceiver, IAnalyticsReceiver>().AsSingle();
    // A bare bool says nothing about its meaning and any other bool would share its type, so the
    // id ActivateAnalytics is what tells this binding apart. Whoever injects the flag must use the
    // same id.
    container.BindInstance(true).WithId("ActivateAnalytics");
    DeclareAnalyticsSignals(*container.Hub());
}

void CommonInstaller::DeclareAnalyticsSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<AnalyticSignal>();
    hub.DeclareSignal<CustomAnalyticSignal>();
    hub.DeclareSignal<CardUpgradeAnalyticSignal>();
    hub.DeclareSignal<CardUnlockAnalyticSignal>();
    hub.DeclareSignal<ClaimRewardAnalyticSignal>();
    // Not the same type as OnAddCardCopiesSignal, which BindRewardProcessors declares with an
    // optional subscriber; the two names are easy to swap.
    hub.DeclareSignal<CardAddCopiesSignal>();
}

// Four signals here lack OptionalSubscriber: BattleSceneLoadedSignal, BeforeSceneLoadSignal,
// SceneLoadedSignal and ToLobbySignal. The others are declared as allowed to go out with nobody
// listening, so the mark has to be chosen per signal when one is added.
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
