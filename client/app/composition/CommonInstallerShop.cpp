// The shop director, the user-action collector and the emoji director of the application scope: apart from
// CommonInstaller.cpp so that no one installer file compiles every binding.
#include "client/services/UserActionsCollector.h"
#include "client/social/emoji/EmojiDirector.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/contracts/LifecycleHooks.h"
#include "client/app/composition/ShopAdapters.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// The three bindings form a chain: the warmer resolves the shop director, and the director
// resolves IShopServices, which stands over the hubs, the remote assets and the analytics. None is
// NonLazy, so the first request for one builds what lies below it.
void CommonInstaller::BindShop(DI::DiContainer& container) {
    container.BindInterfacesTo<ShopServices, Services::IShopServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto hubs = c.Resolve<Network::HubsDirector>();
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto analytics = c.Resolve<Integrations::Analytics::AnalyticsDirector>();
        return Keeping(std::make_unique<ShopServices>(*hubs, *assets, *analytics), hubs, assets, analytics);
    });
    // The director sees the outside services only through IShopServices, so a further service it
    // needs goes into that adapter and not into this factory.
    container.Bind<Services::ShopDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto clock = c.Resolve<Services::IMetaClock>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto services = c.Resolve<Services::IShopServices>();
        return Keeping(std::make_unique<Services::ShopDirector>(*c.Hub(), *models, *clock, *signals, *services), models, clock, signals,
                       services);
    });
    // The warmer is given the shared pointer itself, so it needs no Keeping around it, unlike the
    // two bindings above.
    container.BindInterfacesAndSelfTo<ShopWarmer, Lobby::ILobbyWarmer>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<ShopWarmer>(c.Resolve<Services::ShopDirector>()); });
}

// The collector is NonLazy, so it exists without anyone having to resolve it first. It depends on
// the signal hub alone, and the initialize and dispose hooks give it both ends of its life.
void CommonInstaller::BindUserActions(DI::DiContainer& container) {
    container.Bind<UserActionsCollector>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<UserActionsCollector>(*c.Hub()); });
    BindInitializeHook<UserActionsCollector>(container);
    BindDisposeHook<UserActionsCollector>(container);
}

// This is the same single director that the emoji decks resolve by its concrete type. No lifecycle
// hook is bound for it here.
void CommonInstaller::BindEmoji(DI::DiContainer& container) {
    container.Bind<Social::EmojiDirector>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto models = c.Resolve<IMetaModelHolder>();
        auto signals = c.Resolve<Services::IMetaSignalPort>();
        auto settings = c.Resolve<Services::IGameSettingsSource>();
        return Keeping(std::make_unique<Social::EmojiDirector>(*models, *signals, *settings), models, signals, settings);
    });
}

} // namespace Halvrek::Client
