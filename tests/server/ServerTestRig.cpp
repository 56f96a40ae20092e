// The server tests' rig, compiled once.
#include "tests/server/ServerTestRig.h"

#include <fstream>
#include <mutex>
#include <iterator>
#include <random>
#include <thread>

#include "client/meta/MetaCommandFactory.h"
#include "client/meta/NotApprovedTransactionStore.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/quests/QuestStateTypes.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/model/serialization/MessagePackInit.h"
#include "meta/rules/quests/QuestSettingsTypes.h"
#include "meta/rules/settings/chests/ChestSettingsTypes.h"
#include "meta/model/serialization/VersionFormatter.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "platform/rpc/RpcException.h"

namespace Halvrek::Testing {

SharedLogic::MetaModels::CommandArgs AddGoldSignal::GetArgs() const {
    return SharedLogic::MetaModels::CommandArguments::Args(amount, SharedLogic::MetaModels::Commands::RewardSource::Shop);
}

// Lines() hands back a copy taken under the lock, so the search holds up no thread that is
// writing; a line logged after the copy is not seen.
bool ServerLog::Mentions(const std::string& text) const {
    for (const auto& line : Lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

namespace {

// The client's start-up serializer set-up (the in-process server makes the same one if it starts first).
void ClientSerializerSetUp() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (SharedLogic::MessagePackInit::IsInitialized()) return;
        SharedLogic::Quests::QuestStateTypes::AddToSerializerSetUp();
        SharedLogic::GameSettingsModels::ChestSettingsTypes::AddToSerializerSetUp();
        SharedLogic::GameSettingsModels::Quest::QuestSettingsTypes::AddToSerializerSetUp();
        SharedLogic::MessagePackInit::Initialize();
    });
}

}  // namespace

TestClient::TestClient(std::string deviceId, std::function<void()> others) : pumpOthers(std::move(others)) {
    ClientSerializerSetUp();
    device.deviceUniqueIdentifier = std::move(deviceId);
    binder.Bind<AddGoldSignal, SharedLogic::MetaModels::Commands::AddGoldCommand>();
}

TestClient::~TestClient() {
    executor.reset();
    DisconnectHub();
}

void TestClient::Use(const Server::MetaServer& server) { Use(server.WebBaseAddress(), server.HubTarget(), server.CaPath()); }

// The new backend keeps the same session, so a sign-in outlasts a server restart. The hub is not
// reconnected here: the new target and certificate count from the next ConnectHub.
void TestClient::Use(const std::string& webBase, const std::string& hubTarget, const std::filesystem::path& caPath) {
    config.Host = webBase;
    // Plain concatenation, so webBase must end in a slash: "host/" gives
    // "host/Admin/CheckConnection".
    config.ProbeUrl = config.Host + "Admin/CheckConnection";
    config.ApplicationVersion = ClientVersion;
    config.Transport.CaBundlePath = caPath.string();
    config.Transport.NoProxy = "127.0.0.1";
    backend = std::make_unique<Client::Network::BackendDirector>(
        Network::WebRequests::WebContext{&loop, &config, &session}, device);
    // Each new backend needs its own subscription; statuses is not cleared, so it runs on across
    // restarts.
    backend->SubscribeRequestResult([this](const Network::WebRequests::IWebResponse& r) { statuses.push_back(r.ResponseCode()); });
    hubTarget_ = hubTarget;
    std::ifstream ca(caPath);
    caPem_.assign(std::istreambuf_iterator<char>(ca), std::istreambuf_iterator<char>());
}

// Simulated time moves by fixed steps, whatever the real time: 500,000 ticks of 100 ns are 50 ms,
// the same step as the timers' 0.05 s, so 20 frames make one second.
void TestClient::Frame() {
    loop.RunFrame(0.02);
    timers.Advance(0.05);
    now = now.AddTicks(500'000);
    if (pumpOthers) pumpOthers();
}

// The predicate is tested before the deadline, so a condition that already holds succeeds without
// a frame. The deadline is real time: with at least 1 ms of sleep per pass, 15 s allow at most
// about 15,000 frames, or 750 s on the simulated clock.
bool TestClient::RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool TestClient::SignIn() {
    auto data = Run(backend->Authenticate(device.deviceUniqueIdentifier + "_1", "Guest"));
    // Stored even when null, so UserId and AccessToken then give empty strings.
    session.Replace(data);
    return data != nullptr;
}

bool TestClient::DownloadSettings() {
    auto downloaded = Run(backend->GetGameSettings());
    if (!downloaded) return false;
    settings = *downloaded;
    return true;
}

Rpc::ConnectivityState TestClient::ChannelState() {
    return channel ? channel->State() : Rpc::ConnectivityState::Shutdown;
}

std::optional<std::string> TestClient::ConnectHub() {
    // The old hub and channel go first, so after an error below hub is null while the new channel
    // stays for ChannelState to report on.
    DisconnectHub();
    Rpc::RpcChannelConfig endpoint;
    endpoint.target = hubTarget_;
    endpoint.pemRootCertificates = caPem_;
    channel = std::make_unique<Rpc::RpcChannel>(endpoint);
    auto connecting = SharedLogic::Hub::MetaGameHubClient::ConnectAsync(
        *channel, AccessToken(), SharedLogic::VersionFormatter(ClientVersion), receiver, dispatcher, log);
    if (!Await(connecting)) return std::string("the connection did not end in time");
    if (connecting.HasError()) {
        // Rethrowing is how the stored exception gets its type back; an RpcException with code 16
        // and detail "denied" becomes "status 16: denied".
        try {
            std::rethrow_exception(connecting.Error());
        } catch (const Rpc::RpcException& e) {
            return "status " + std::to_string(static_cast<int32_t>(e.Code())) + ": " + e.Detail();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    }
    hub = connecting.Get();
    return std::nullopt;
}

// Needs a successful ConnectHub first, as hub is used unchecked. Model and generator are both in
// place before the executor replays its list, because it reaches them through this client.
bool TestClient::LoadModel() {
    auto loaded = hub->LoadMetaModel();
    if (!Await(loaded) || loaded.HasError()) return false;
    model = loaded.Get();
    random = SharedLogic::RandomExtensions::Restore(model.lastRandomState.Get());
    if (executor) executor->RestoreNotApprovedTransactionList(model);
    return true;
}

void TestClient::StartExecutor() {
    executor = std::make_unique<Meta::SignalCommandsExecutioner>(
        Client::Common::MetaCommandFactory(SharedLogic::MetaModels::MetaCommandTable()), binder, *this, *this, connection,
        preferences, timers, [this] { return now; }, ClientVersion, log);
    executor->Initialize();
}

size_t TestClient::SavedTransactions() {
    // Works on a copy, so Restart leaves the live store alone. An executor must exist, since its
    // options decode the list.
    Meta::InMemoryKeyValueStore copy = preferences;
    copy.Restart();
    return Meta::NotApprovedTransactionStore::LoadList(copy, executor->ReadOptions()).size();
}

// Waiting for the close runs frames, so timers and the clock advance here too. The channel goes
// last because the hub runs over it; with no hub, only the channel is reset.
void TestClient::DisconnectHub() {
    if (hub) {
        auto closed = hub->DisposeAsync();
        Await(closed);
        hub.reset();
    }
    channel.reset();
}

std::string TestClient::UserId() const {
    return session.Data() ? session.Data()->userId.value_or("") : std::string();
}

std::string TestClient::AccessToken() const {
    return session.Data() ? session.Data()->accessToken.value_or("") : std::string();
}

ServerFixture::ServerFixture() {
    std::random_device seed;
    folder = std::filesystem::temp_directory_path() / ("halvrek-server-test-" + std::to_string(seed()) + std::to_string(seed()));
    options.dataFile = folder / "server.db";
    options.log = [this](const std::string& line) { serverLog.Write(line); };
}

ServerFixture::~ServerFixture() {
    // Separate passes matter: each DisconnectHub may run frames that pump every client in the
    // vector, so all must still exist, with no executor left to act. The pump is cleared before
    // the vector is emptied.
    for (auto& c : clients) c->executor.reset();
    for (auto& c : clients) c->DisconnectHub();
    for (auto& c : clients) c->pumpOthers = nullptr;
    clients.clear();
    server.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void ServerFixture::StartServer() {
    // Destroyed before the new one is built, so two servers never hold the same data file at once.
    server.reset();
    server = std::make_unique<Server::MetaServer>(options);
    for (auto& c : clients) c->Use(*server);
}

void ServerFixture::StopServer() {
    // Done while the server is still up, so that the hubs can close against a live peer.
    for (auto& c : clients) c->DisconnectHub();
    server.reset();
}

TestClient& ServerFixture::NewClient(std::string deviceId) {
    // The pump walks the vector at call time, so later clients are included, and so is the caller:
    // its loop runs twice per Frame, 0.04 s in all. The others get loop time only, not timers or
    // clock.
    auto client = std::make_unique<TestClient>(std::move(deviceId), [this] {
        for (auto& c : clients) c->loop.RunFrame(0.02);
    });
    if (server) client->Use(*server);
    clients.push_back(std::move(client));
    return *clients.back();
}

}  // namespace Halvrek::Testing
