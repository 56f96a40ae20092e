// The connection fixtures' set-up and end and the signals they declare, compiled once for the
// connection test files.
#include "tests/client/connection/ConnectionTestSupport.h"

namespace Halvrek::Testing {

// Brings the connection layer up for a test and takes it down again. The base constructor declares
// the signals, builds the services over hand-driven clocks and records the problem and
// connection-error signals. The derived one adds a director aimed at a running test server, and
// its destructor closes that director while loop and server still live.
void DeclareConnectionSignals(Signals::SignalHub& hub) {
    hub.DeclareSignal<Net::ConnectionStatusInfoCollectorSignal>().OptionalSubscriber();
    hub.DeclareSignal<Net::OnAdsStatusChangeSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::GameConnectionErrorSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::DisconnectMetaHubSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::CommandsApprovedRequestProblemSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::FakeReloadMetaModel>().OptionalSubscriber();
    hub.DeclareSignal<Client::SceneLoadedSignal>().OptionalSubscriber();
    hub.DeclareSignalWithId<bool>("OnApplicationFocus").OptionalSubscriber();
    hub.DeclareSignal<Meta::MetaModelReloadedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Meta::MetaModelUpdatedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Meta::RestoreNotApprovedTransactionListSignal>().OptionalSubscriber();
    hub.DeclareSignal<Meta::GenerateRandomMetaSignal>().OptionalSubscriber();
    hub.DeclareSignal<Net::RequestFriendArrivedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Net::FriendRequestAcceptedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Net::FriendlyBattleRequestArrivedSignal>().OptionalSubscriber();
    hub.DeclareSignal<SharedLogic::Messages::CancelBattleInviteSignal>().OptionalSubscriber();
    hub.DeclareSignal<SharedLogic::Messages::RevokeBattleInviteSignal>().OptionalSubscriber();
}

// Members are built in the order the header declares them, not the order written here. The comma
// expression declares the signals and then yields the hub, so the declarations are in place before
// the collector, the first service to receive it, is constructed.
ConnectionFixture::ConnectionFixture()
    : loop(realtime, wall), dispatcher(loop), signals(loop, "Project"),
      collector((DeclareConnectionSignals(signals), signals), log),
      connection(loop, signals, backend, dialog, collector, restarter, log) {
    problemsSubscription = signals.Subscribe<Net::ConnectionStatusInfoCollectorSignal>(
        std::function<void(const Net::ConnectionStatusInfoCollectorSignal&)>(
            [this](const Net::ConnectionStatusInfoCollectorSignal& s) { problems.push_back(s); }));
    connectionErrorSubscription = signals.Subscribe<Client::GameConnectionErrorSignal>(
        std::function<void()>([this] { ++connectionErrors; }));
}

ConnectionFixture::~ConnectionFixture() = default;

HubFixture::HubFixture() : server(SharedCertificates(), TestToken) { hubs = MakeHubs(server.Target()); }

HubFixture::~HubFixture() {
    if (hubs) {
        // Dispose only starts the close; the pumped frames let it finish. It has to happen in this
        // destructor, because the server goes with this class's members and the loop with the
        // base's. A test that has disposed its director itself comes through here a second time.
        auto disposed = hubs->Dispose();
        PumpUntil([&] { return disposed.IsCompleted(); });
    }
}

std::unique_ptr<Net::HubsDirector> HubFixture::MakeHubs(const std::string& target) {
    Rpc::RpcChannelConfig config;
    config.target = target;
    config.pemRootCertificates = SharedCertificates().caPem;
    // HubsDirectorTest expects this version in a header as "1.4", its first two parts, so the two
    // change together.
    return std::make_unique<Net::HubsDirector>(loop, dispatcher, config, "1.4.120", tokens, signals, connection,
                                               scenes, collector, background, log);
}

}  // namespace Halvrek::Testing
