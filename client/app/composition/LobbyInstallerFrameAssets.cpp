// The lobby frame's pool, templates, sprite and settings providers and its resource warmer: apart from
// LobbyInstallerFrame.cpp so that the conductors' headers and these compile in files of their own.
#include "client/lobby/conductor/LobbyWarming.h"
#include "client/shell/contracts/Keeping.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/ui/lobby/LobbyPool.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Binds the lobby's pool, its templates, settings and sprites providers, and the warmer that works
// over them, all as single instances marked non-lazy. The two providers bound as ILobbyWarmer are
// gathered by the warmer through that interface, while the pool is passed to it directly. Objects
// built over references are returned together with the handles behind those references.
void BindLobbyAssets(DI::DiContainer& container) {
    container.BindInterfacesAndSelfTo<Halvrek::Lobby::LobbyPool, DI::IDisposable>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto factory = c.Resolve<TemplatesFactory>();
        auto pool = BaseSceneObjectsPool::Create<Halvrek::Lobby::LobbyPool>(*factory);
        // The outer handle owns nothing itself; its deleter holds the pool and the factory. The
        // explicit resets release the pool first, while the factory it was created from is still
        // held. Captures left to destruct by themselves would have no guaranteed order and would
        // last as long as the control block, which weak pointers can prolong.
        return std::shared_ptr<Halvrek::Lobby::LobbyPool>(pool.get(), [pool, factory](Halvrek::Lobby::LobbyPool*) mutable {
            pool.reset();
            factory.reset();
        });
    });
    container.Bind<Lobby::LobbyUITemplatesProvider>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto pool = c.Resolve<Halvrek::Lobby::LobbyPool>();
        auto assets = c.Resolve<RemoteAssetProvider>();
        auto templates = c.Resolve<TemplatesProvider>();
        return Keeping(std::make_unique<Lobby::LobbyUITemplatesProvider>(*pool, *assets, *templates), pool, assets, templates);
    });
    // The ILobbyWarmer entry is what makes ResolveAll find this provider. Without it the provider
    // would still resolve by its own type but would drop out of warming silently.
    container.BindInterfacesAndSelfTo<Lobby::LobbySettingsProvider, Lobby::ILobbyWarmer>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto assets = c.Resolve<RemoteAssetProvider>();
            return Keeping(std::make_unique<Lobby::LobbySettingsProvider>(*assets), assets);
        });
    container.BindInterfacesAndSelfTo<Lobby::LobbySpritesProvider, Lobby::ILobbyWarmer>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto assets = c.Resolve<RemoteAssetProvider>();
            return Keeping(std::make_unique<Lobby::LobbySpritesProvider>(*assets), assets);
        });
    // Every lobby warmer of this scope and of the application; it registers with the application's proxy.
    container.Bind<Lobby::LobbyResourceWarmer>().AsSingle().NonLazy().FromMethod([](DI::DiContainer& c) {
        auto warmers = c.ResolveAll<Lobby::ILobbyWarmer>();
        auto pool = c.Resolve<Halvrek::Lobby::LobbyPool>();
        // The registry is a local adapter with no binding of its own, so it has to be listed in
        // Keeping below to outlive this function.
        auto registry = std::make_shared<LobbyWarmerRegistry>(c.Resolve<UI::Lobby::LobbyWarmerProxy>());
        return Keeping(std::make_unique<Lobby::LobbyResourceWarmer>(c.Loop(), std::move(warmers), *pool, *registry), pool, registry);
    });
}

} // namespace Halvrek::Client
