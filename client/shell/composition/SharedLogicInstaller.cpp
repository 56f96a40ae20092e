/*
 * Installs the signal side of the shared logic: hub services, the command binder, the executioner
 * with its lifecycle interfaces, the signal declarations and the cheat signals.
 */
#include "client/shell/composition/ClientSignals.h"
#include "client/shell/composition/Installers.h"

namespace Halvrek::Client {

void SharedLogicInstaller::InstallBindings(DI::DiContainer& container) {
    // One binder is shared: the container hands out the same instance that BindSignalsAndCommands
    // receives below.
    auto binder = std::make_shared<SignalsCommandsBinder>();
    BindHubServices(container);
    container.BindInstance(binder).AsSingle();
    // NonLazy has it created even if nothing resolves it, as its work starts from the lifecycle
    // interfaces.
    container.BindInterfacesAndSelfTo<SignalCommandsExecutioner, DI::IInitializable, DI::IDisposable>().AsSingle().NonLazy();
    // Declarations come before BindSignalsAndCommands, so a signal is known to the hub by the time
    // commands are tied to it.
    DeclareSignals(*container.Hub());
    BindSignalsAndCommands(*container.Hub(), *binder);
    BindCheatSignals(container);
}

void SharedLogicInstaller::BindSignalsAndCommands(Signals::SignalHub&, SignalsCommandsBinder&) {
    // The meta signals and their command types come with the client meta services; none exist yet.
}

void SharedLogicInstaller::DeclareSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<GameSettingsUpdatedSignal>().OptionalSubscriber();
    hub.DeclareSignal<MetaModelReloadedSignal>().OptionalSubscriber();
    hub.DeclareSignal<MetaModelUpdatedSignal>().OptionalSubscriber();
    hub.DeclareSignal<RestoreNotApprovedTransactionListSignal>().OptionalSubscriber();
    hub.DeclareSignal<DisconnectMetaHubSignal>().OptionalSubscriber();
    hub.DeclareSignal<FakeReloadMetaModel>().OptionalSubscriber();
}

} // namespace Halvrek::Client
