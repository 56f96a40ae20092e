/*
 * Wires the client's shared logic into the container: the command executioner, the store, timers
 * and connection events it works with, and the tickable host over it. InstallBindings creates one
 * signal binder on the container's hub, has BindHubServices add the hub and model services, then
 * binds the rest as singletons whose factories resolve what they need by type. After that it
 * declares the client signals and fills the binder through MetaSignalBindings.
 */
#include "client/connection/ConnectionDirector.h"
#include "client/connection/ExecutorBindings.h"
#include "client/connection/MetaModelDirector.h"
#include "client/meta/FrameTimers.h"
#include "client/meta/PrefsKeyValueStore.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/services/MetaSignalBindings.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/ExecutorHost.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/web/WebApiConfig.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void SharedLogicInstaller::InstallBindings(DI::DiContainer& container) {
    // The binder declares each meta signal on the hub as it binds it.
    auto binder = std::make_shared<Meta::SignalsCommandsBinder>(*container.Hub());
    BindHubServices(container);
    // The instance bound here is the one BindSignalsAndCommands fills below, so the executioner's
    // factory resolves the binder that holds those bindings. A second binder would leave it
    // without them.
    container.BindInstance(binder).AsSingle();
    container.Bind<Meta::FrameTimers>().AsSingle();
    container.BindInterfacesTo<Meta::PrefsKeyValueStore, Meta::IKeyValueStore>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // The store takes the prefs by reference, so their shared pointer goes to Keeping together
        // with the new object.
        auto prefs = c.Resolve<Prefs::PrefsStore>();
        return Keeping(std::make_unique<Meta::PrefsKeyValueStore>(*prefs), prefs);
    });
    container.BindInterfacesTo<Network::ExecutorConnectionEvents, Meta::IConnectionEvents>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto connection = c.Resolve<Network::ConnectionDirector>();
            auto collector = c.Resolve<Network::ConnectionStatusInfoCollector>();
            return Keeping(std::make_unique<Network::ExecutorConnectionEvents>(*c.Hub(), *connection, *collector), connection, collector);
        });
    container.Bind<Meta::SignalCommandsExecutioner>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto binder = c.Resolve<Meta::SignalsCommandsBinder>();
        auto models = c.Resolve<Meta::IMetaModelAccess>();
        auto hubs = c.Resolve<Meta::IHubAccess>();
        auto events = c.Resolve<Meta::IConnectionEvents>();
        auto store = c.Resolve<Meta::IKeyValueStore>();
        auto timers = c.Resolve<Meta::FrameTimers>();
        auto log = c.Resolve<SharedLogic::Hub::IClientLog>();
        // The version is copied out, so the config is not among the objects kept below. The
        // leading :: is needed because plain Network inside Halvrek::Client names
        // Halvrek::Client::Network.
        auto version = c.Resolve<::Halvrek::Network::WebRequests::WebApiConfig>()->ApplicationVersion;
        auto commands = c.Resolve<Common::MetaCommandFactory>();
        // The clock handed over is a callable that asks the loop for the UTC time at each call. It
        // captures a bare pointer, so the frame loop must outlive the executioner.
        Tasks::FrameLoop* loop = &c.Loop();
        return Keeping(std::make_unique<Meta::SignalCommandsExecutioner>(*commands, *binder, *models,
                                                                         *hubs, *events, *store, *timers,
                                                                         [loop] { return loop->UtcNow(); }, version, *log),
                       binder, models, hubs, events, store, timers, log, commands);
    });
    // No factory here resolves the host, so NonLazy has the container create it unasked, and with
    // it the executioner it refers to.
    container.BindInterfacesAndSelfTo<ExecutorHost, DI::IInitializable, DI::ITickable, DI::IDisposable>().AsSingle().NonLazy().FromMethod(
        [](DI::DiContainer& c) {
            auto executor = c.Resolve<Meta::SignalCommandsExecutioner>();
            auto timers = c.Resolve<Meta::FrameTimers>();
            return Keeping(std::make_unique<ExecutorHost>(*executor, *timers, *c.Hub(), c.Loop()), executor, timers);
        });
    DeclareSignals(*container.Hub());
    BindSignalsAndCommands(*binder);
    BindCheatSignals(container);
}

void SharedLogicInstaller::BindSignalsAndCommands(Meta::SignalsCommandsBinder& binder) {
    MetaSignalBindings::BindSignalsAndCommands(binder);
}

void SharedLogicInstaller::DeclareSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<GameSettingsUpdatedSignal>().OptionalSubscriber();
    hub.DeclareSignal<DisconnectMetaHubSignal>().OptionalSubscriber();
    hub.DeclareSignal<FakeReloadMetaModel>().OptionalSubscriber();
}

} // namespace Halvrek::Client
