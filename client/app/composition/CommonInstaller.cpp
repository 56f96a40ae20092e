/*
 * Registers the services shared by the whole application in the dependency container.
 * InstallBindings runs the separate Bind methods in turn and adds a few bindings of its own, then
 * declares the signals and cheats. The factory lambdas run when a service is created, not when it
 * is bound, so a service may resolve one that is bound further down. Most of them resolve their
 * dependencies into shared pointers, build the object on references to these, and hand both to
 * Keeping so that the dependencies last as long as the object.
 */
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/GraphicsQualityHooks.h"
#include "client/app/composition/Installers.h"
#include "client/ui/lobby/LobbyPool.h"
#include "client/app/composition/ShopScreenAdapters.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/ui/UIFactory.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void CommonInstaller::InstallBindings(DI::DiContainer& container) {
    BindAnalyticsReceivers(container);
    container.Bind<GraphicsQualityDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto world = c.Resolve<Engine::World>();
        auto scenes = c.Resolve<Engine::SceneManager>();
        auto settings = SettingsProvider::LoadAndroidGraphicsQualitySettings(*c.Resolve<Engine::Resources>());
        // An open list for whatever the hooks depend on: it is filled through the reference passed
        // to GraphicsQualityHooksFrom, then given to Keeping with the director, so those objects
        // live as long as the hooks that use them.
        auto kept = std::make_shared<std::vector<std::shared_ptr<void>>>();
        auto hooks = GraphicsQualityHooksFrom(c, *kept);
        // Missing Android quality settings are no error here: the director then starts from a
        // default-constructed settings object.
        auto director = Keeping(std::make_unique<GraphicsQualityDirector>(*world, settings ? *settings : GraphicsQualitySettingsSO{},
                                                                          std::move(hooks)),
                                world, scenes, kept);
        // Connecting is a separate step after construction, so it must stay before the return;
        // otherwise the director would be handed out without its signals.
        director->ConnectSignals(*c.Hub(), scenes.get());
        return director;
    });
    BindUserActions(container);
    container.Bind<UI::DirectorUI>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto factory = c.Resolve<UI::UIFactory>();
        auto templates = c.Resolve<TemplatesFactory>();
        return Keeping(std::make_unique<UI::DirectorUI>(*factory, *templates), factory, templates);
    });
    BindRoomServices(container);
    container.BindInterfacesAndSelfTo<ScenesDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        return Keeping(std::make_unique<ScenesDirector>(c.Loop(), *c.Resolve<Engine::SceneManager>(), *assets, *c.Hub()), assets);
    });
    BindCards(container);
    BindFrameRate(container);
    BindShop(container);
    BindConnectionDirector(container);
    container.BindInterfacesAndSelfTo<GameRestartDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto panel = c.Resolve<IRestartGamePanel>();
        auto scenes = c.Resolve<ScenesDirector>();
        return Keeping(std::make_unique<GameRestartDirector>(c.Loop(), *c.Hub(), *panel, *scenes), panel, scenes);
    });
    BindTutorial(container);
    BindEmoji(container);
    container.Bind<UI::Common::UIDataProvider>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto assets = c.Resolve<RemoteAssetProvider>();
        return Keeping(std::make_unique<UI::Common::UIDataProvider>(*assets), assets);
    });
    // The card views (tiles, deck cards, copies bars) take the UI data through the collection's contract
    // when the templates factory makes them.
    container.BindInterfacesTo<LobbyCollectionUIData, Collection::IUIDataProvider>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // The UI data provider is required, but the cards director is asked for with TryResolve,
        // so this object can also be made where no cards director is bound and then receives a
        // null pointer.
        return std::make_shared<LobbyCollectionUIData>(c.Resolve<UI::Common::UIDataProvider>(), c.TryResolve<Cards::CardsDirector>());
    });
    container.BindInterfacesAndSelfTo<UI::Lobby::LobbyWarmerProxy, ILobbyWarmerProxy>().AsSingle().NonLazy();
    BindQuestUIFactory(container);
    BindRewardProcessors(container);
    BindAudio(container);
    BindFactories(container);
    BindProviders(container);
    BindInstances(container);
    BindAnalytics(container);
    // Signals are not all declared here: BindRewardProcessors and BindConnectionDirector declare
    // one each by themselves.
    DeclareSignals(*container.Hub());
    DeclareCheats(container);
    DeclareCheatsSignals(container);
}

void CommonInstaller::BindRewardProcessors(DI::DiContainer& container) {
    // The optional subscriber lets the signal be fired while nobody listens.
    container.Hub()->DeclareSignal<OnAddCardCopiesSignal>().OptionalSubscriber();
}

// Calls currentScreen_ during installation, so the callback has to be set before InstallBindings
// runs. With no callback a default ScreenResolution is bound, so resolving the type works either
// way.
void CommonInstaller::BindInstances(DI::DiContainer& container) {
    // The resolution of the moment of installation, not updated later.
    container.BindInstance(currentScreen_ ? currentScreen_() : ScreenResolution{});
}

} // namespace Halvrek::Client
