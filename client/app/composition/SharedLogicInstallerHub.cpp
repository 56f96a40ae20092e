// The meta-server hub and the meta model over it: apart from SharedLogicInstaller.cpp so that no one
// installer file compiles every binding.
#include "client/connection/FrameBackgroundTasks.h"
#include "client/connection/GenerateRandomMetaSignal.h"
#include "client/connection/MetaModelDirector.h"
#include "client/hub/FrameLoopDispatcher.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/ConnectionAdapters.h"
#include "client/app/composition/Installers.h"
#include "client/shell/contracts/Keeping.h"
#include "client/shell/settings/SettingsProvider.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

// Called by InstallBindings before its own bindings. It supplies the IHubAccess and
// IMetaModelAccess that the executioner's factory resolves there. Within this method the small
// adapters feed HubsDirector, and HubsDirector in turn feeds MetaModelDirector.
void SharedLogicInstaller::BindHubServices(DI::DiContainer& container) {
    // The dispatcher depends on the frame loop alone and resolves no service, so a plain
    // make_shared is enough and Keeping is not needed.
    container.BindInterfacesTo<SharedLogic::Hub::FrameLoopDispatcher, Rpc::IMainThreadDispatcher>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<SharedLogic::Hub::FrameLoopDispatcher>(c.Loop()); });
    container.BindInterfacesTo<SessionTokens, Network::IAccessTokenSource>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // The token source reads from two services, the web session and the backend director, and
        // holds both by reference. Both shared pointers therefore go to Keeping with it.
        auto session = c.Resolve<::Halvrek::Network::WebRequests::AuthSession>();
        auto backend = c.Resolve<Network::BackendDirector>();
        return Keeping(std::make_unique<SessionTokens>(*session, *backend), session, backend);
    });
    // Gives HubsDirector a narrow view of the scenes, so that it depends on IBattleSceneState and
    // not on ScenesDirector.
    container.BindInterfacesTo<SceneState, Network::IBattleSceneState>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto scenes = c.Resolve<ScenesDirector>();
        return Keeping(std::make_unique<SceneState>(*scenes), scenes);
    });
    // The window keeps its frame loop while out of focus: the keep-alive runs on it.
    container.BindInterfacesAndSelfTo<Network::FrameBackgroundTasks, Network::IBackgroundTaskService>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<Network::FrameBackgroundTasks>(c.Loop()); });
    // One singleton answers for three types: the receiver of the hub's calls, the IHubAccess used
    // by the executioner, and the class itself, which MetaModelDirector's factory asks for by
    // name. Binding the interfaces alone would break that last request.
    container.BindInterfacesAndSelfTo<Network::HubsDirector, SharedLogic::Hub::IMetaGameHubReceiver, Meta::IHubAccess>()
        .AsSingle()
        .FromMethod([](DI::DiContainer& c) {
            auto dispatcher = c.Resolve<Rpc::IMainThreadDispatcher>();
            auto endpoint = c.Resolve<Rpc::RpcChannelConfig>();
            auto tokens = c.Resolve<Network::IAccessTokenSource>();
            auto connection = c.Resolve<Network::ConnectionDirector>();
            auto scenes = c.Resolve<Network::IBattleSceneState>();
            auto collector = c.Resolve<Network::ConnectionStatusInfoCollector>();
            auto background = c.Resolve<Network::IBackgroundTaskService>();
            auto log = c.Resolve<SharedLogic::Hub::IClientLog>();
            auto version = c.Resolve<::Halvrek::Network::WebRequests::WebApiConfig>()->ApplicationVersion;
            // The director gets its collaborators as references, so the services listed after it
            // are handed to Keeping too. The version is a copied value and needs no owner, while
            // the loop and the signal hub come from the container itself.
            return Keeping(std::make_unique<Network::HubsDirector>(c.Loop(), *dispatcher, *endpoint, version, *tokens, *c.Hub(),
                                                                   *connection, *scenes, *collector, *background, *log),
                           dispatcher, tokens, connection, scenes, collector, background, log);
        });
    container.BindInterfacesAndSelfTo<Meta::MetaModelDirector, IMetaModelDirector, Meta::IMetaModelAccess>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto hubs = c.Resolve<Network::HubsDirector>();
            auto connection = c.Resolve<Network::ConnectionDirector>();
            auto collector = c.Resolve<Network::ConnectionStatusInfoCollector>();
            auto log = c.Resolve<SharedLogic::Hub::IClientLog>();
            auto settings = c.Resolve<SettingsProvider>();
            // The lambda below captures this bare pointer. It stays valid because settings, the
            // shared pointer it comes from, is passed to Keeping along with the director.
            SettingsProvider* provider = settings.get();
            // The game settings are passed as a getter, not as a value: the provider is asked at
            // each call, so building the director does not read them. The getter yields a raw
            // pointer without ownership, which must not be used after the settings object is
            // released.
            return Keeping(std::make_unique<Meta::MetaModelDirector>(*c.Hub(), *hubs, *connection, *collector, *log,
                                                                     [provider] { return provider->GameSettings().get(); }),
                           hubs, connection, collector, log, settings);
        });
    // These signals are declared directly while the bindings are installed, not inside a factory
    // and not through the binder, so they are on the hub even if neither director has been created
    // yet.
    Signals::SignalHub& hub = *container.Hub();
    hub.DeclareSignal<Meta::MetaModelReloadedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Meta::MetaModelUpdatedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Meta::RestoreNotApprovedTransactionListSignal>().OptionalSubscriber();
    hub.DeclareSignal<Meta::GenerateRandomMetaSignal>().OptionalSubscriber();
    hub.DeclareSignal<Network::RequestFriendArrivedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Network::FriendRequestAcceptedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Network::FriendlyBattleRequestArrivedSignal>().OptionalSubscriber();
    hub.DeclareSignal<SharedLogic::Messages::CancelBattleInviteSignal>().OptionalSubscriber();
    hub.DeclareSignal<SharedLogic::Messages::RevokeBattleInviteSignal>().OptionalSubscriber();
}

} // namespace Halvrek::Client
