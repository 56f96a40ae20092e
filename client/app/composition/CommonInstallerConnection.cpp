// The connection director over the HTTP API client and the soft restart: apart from
// CommonInstaller.cpp so that no one installer file compiles every binding.
#include "client/connection/ConnectionDirector.h"
#include "client/app/composition/ConnectionAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/web/BackendDirector.h"

namespace Halvrek::Client {

void CommonInstaller::BindConnectionDirector(DI::DiContainer& container) {
    using ::Halvrek::Network::WebRequests::AuthSession;
    using ::Halvrek::Network::WebRequests::WebApiConfig;
    // One session for the whole scope: the backend director below and anything else that resolves
    // it work on the same login state.
    container.Bind<AuthSession>().AsSingle();
    container.BindInterfacesAndSelfTo<Network::BackendDirector, IBackendDirector>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto config = c.Resolve<WebApiConfig>();
        auto session = c.Resolve<AuthSession>();
        auto world = c.Resolve<Engine::World>();
        // The web context holds plain pointers to the loop, the configuration and the session and
        // owns none of them. The configuration and the session are therefore given to Keeping, as
        // is the world, whose device is passed along.
        return Keeping(std::make_unique<Network::BackendDirector>(Network::WebRequests::WebContext{&c.Loop(), config.get(), session.get()},
                                                                  world->device),
                       config, session, world);
    });
    container.BindInterfacesTo<BackendChecks, Network::IBackendChecks>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto backend = c.Resolve<Network::BackendDirector>();
        return Keeping(std::make_unique<BackendChecks>(*backend), backend);
    });
    // Lets the connection director ask for a restart through a small interface. The restart
    // director behind it is bound in CommonInstaller.cpp and needs the restart panel and the
    // scenes director.
    container.BindInterfacesTo<GameRestarter, Network::IGameRestarter>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto restart = c.Resolve<GameRestartDirector>();
        return Keeping(std::make_unique<GameRestarter>(*restart), restart);
    });
    // Created as the scope starts, and with it everything it resolves: the backend, the error
    // dialog, the status collector, the client log and, through the restarter, the restart
    // director. Each of these has to be bound by then, or the start of the scope fails.
    container.BindInterfacesAndSelfTo<Network::ConnectionDirector, IConnectionDirector>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto backend = c.Resolve<Network::IBackendChecks>();
            auto dialog = c.Resolve<Network::IConnectionErrorDialog>();
            auto collector = c.Resolve<Network::ConnectionStatusInfoCollector>();
            auto restarter = c.Resolve<Network::IGameRestarter>();
            auto log = c.Resolve<SharedLogic::Hub::IClientLog>();
            return Keeping(std::make_unique<Network::ConnectionDirector>(c.Loop(), *c.Hub(), *backend, *dialog, *collector, *restarter, *log),
                           backend, dialog, collector, restarter, log);
        });
    // Declared next to the director's binding and with an optional subscriber, so firing it is
    // allowed even when no screen listens.
    container.Hub()->DeclareSignal<Network::OnAdsStatusChangeSignal>().OptionalSubscriber();
}

} // namespace Halvrek::Client
