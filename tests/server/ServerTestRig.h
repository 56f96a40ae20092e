#pragma once
// A local server in the test process (HTTPS and the hub on 127.0.0.1, ephemeral ports, a database in
// a fresh folder) and one client against it: the backend director over the web requests, the hub
// client and the command executor, all on one frame loop. A client is a player on one device.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/hub/ClientLog.h"
#include "client/hub/FrameLoopDispatcher.h"
#include "client/hub/IMetaGameHubReceiver.h"
#include "client/hub/MetaGameHubClient.h"
#include "client/meta/ExecutorServices.h"
#include "client/meta/FrameTimers.h"
#include "client/meta/IMetaSignal.h"
#include "client/meta/InMemoryKeyValueStore.h"
#include "client/meta/SignalCommandsExecutioner.h"
#include "client/meta/SignalsCommandsBinder.h"
#include "client/web/BackendDirector.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/MetaRandom.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/engine/Devices.h"
#include "platform/rpc/RpcChannel.h"
#include "platform/tasks/FrameLoop.h"
#include "server/MetaServer.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::Testing {

inline constexpr auto TestTimeout = std::chrono::seconds(15);
inline constexpr const char* ClientVersion = "1.4.120";

// Gold for the player: bound to AddGoldCommand (amount, reward source).
struct AddGoldSignal final : Meta::IMetaSignal {
    explicit AddGoldSignal(int32_t amount) : amount(amount) {}
    int32_t amount;
    [[nodiscard]] SharedLogic::MetaModels::CommandArgs GetArgs() const override;
};

// The server's log lines, kept for the tests (tokens must never be among them).
class ServerLog {
public:
    void Write(const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    }
    [[nodiscard]] std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    [[nodiscard]] bool Mentions(const std::string& text) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class RecordingReceiver final : public SharedLogic::Hub::IMetaGameHubReceiver {
public:
    void OnModelUpdated(const SharedLogic::MetaModels::MetaModel&) override { events.push_back("OnModelUpdated"); }
    void OnRequestAddFriend(const SharedLogic::Messages::FriendInvite& i) override {
        events.push_back("OnRequestAddFriend:" + i.requestUserId.value_or(""));
    }
    void OnFriendRequestAccepted(const std::optional<std::string>& userId) override {
        events.push_back("OnFriendRequestAccepted:" + userId.value_or(""));
    }
    void OnFriendlyBattleInviteArrived(const SharedLogic::Messages::FriendlyBattleInvite& i) override {
        events.push_back("OnFriendlyBattleInviteArrived:" + i.roomId.value_or(""));
    }
    void OnFriendlyBattleCancelled(const SharedLogic::Messages::CancelBattleInviteSignal&) override {
        events.push_back("OnFriendlyBattleCancelled");
    }
    void OnFriendlyBattleRevoked(const SharedLogic::Messages::RevokeBattleInviteSignal&) override {
        events.push_back("OnFriendlyBattleRevoked");
    }
    std::vector<std::string> events;
};

class RecordingConnection final : public Meta::IConnectionEvents {
public:
    void RestartGameAfterModelDesync() override { ++restarts; }
    void SendProblemInfo(Meta::ConnectionProblem, const std::string& text) override { problems.push_back(text); }
    void CommandsApprovedRequestProblem() override { ++requestProblems; }
    int restarts = 0;
    int requestProblems = 0;
    std::vector<std::string> problems;
};

// One player's client.
class TestClient final : public Meta::IMetaModelAccess, public Meta::IHubAccess {
public:
    TestClient(std::string deviceId, std::function<void()> pumpOthers = {});
    ~TestClient() override;

    // Points the client at a (re)started server.
    void Use(const Server::MetaServer& server);
    void Use(const std::string& webBase, const std::string& hubTarget, const std::filesystem::path& caPath);
    // Runs frames (and what the transports posted) until `pred` holds or the time is up.
    bool RunUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = TestTimeout);
    template <class T>
    T Run(Tasks::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    template <class T>
    bool Await(const Rpc::Pending<T>& p) {
        return RunUntil([&] { return p.IsDone(); });
    }
    void Frame();

    // The guest sign-in, through the backend director's request; false without auth data.
    bool SignIn();
    // The settings download; false when none arrived.
    bool DownloadSettings();
    // The hub connection with the current access token; the transport's error when refused.
    std::optional<std::string> ConnectHub();
    // LoadMetaModel, installed with its generator restored, then the saved list replayed.
    bool LoadModel();
    void StartExecutor();
    [[nodiscard]] size_t SavedTransactions();
    void DisconnectHub();

    [[nodiscard]] int32_t Gold() const { return model.gameResources->Gold->Value; }
    [[nodiscard]] std::string UserId() const;
    [[nodiscard]] std::string AccessToken() const;

    SharedLogic::MetaModels::MetaModel& MetaModel() override { return model; }
    SharedLogic::MetaRandom& Random() override { return random; }
    SharedLogic::GameSettingsModels::GameSettings* GameSettings() override { return &settings; }
    SharedLogic::Hub::IMetaGameHub* MetaGameHub() override { return hub.get(); }
    Rpc::ConnectivityState ChannelState() override;

    std::function<void()> pumpOthers;
    Tasks::FrameLoop loop;
    SharedLogic::Hub::FrameLoopDispatcher dispatcher{loop};
    Network::WebRequests::WebApiConfig config;
    Network::WebRequests::AuthSession session;
    Engine::DeviceInfo device;
    std::unique_ptr<Client::Network::BackendDirector> backend;
    std::vector<int32_t> statuses;  // every HTTP answer's status, in order
    std::unique_ptr<Rpc::RpcChannel> channel;
    std::shared_ptr<SharedLogic::Hub::MetaGameHubClient> hub;
    RecordingReceiver receiver;
    SharedLogic::Hub::NullClientLog log;
    SharedLogic::GameSettingsModels::GameSettings settings;
    SharedLogic::MetaModels::MetaModel model;
    SharedLogic::MetaRandom random{0};
    Meta::SignalsCommandsBinder binder;
    RecordingConnection connection;
    Meta::InMemoryKeyValueStore preferences;
    Meta::FrameTimers timers;
    Wire::DateTime now{Wire::DateTime(2026, 12, 29, 12, 0, 0, Wire::DateTimeKind::Utc)};
    std::unique_ptr<Meta::SignalCommandsExecutioner> executor;

private:
    std::string hubTarget_;
    std::string caPem_;
};

class ServerFixture : public ::testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;
    // Starts (or restarts, on the same database) the server; the clients follow it.
    void StartServer();
    void StopServer();
    TestClient& NewClient(std::string deviceId);

    std::filesystem::path folder;
    Server::MetaServerOptions options;
    ServerLog serverLog;
    std::unique_ptr<Server::MetaServer> server;
    std::vector<std::unique_ptr<TestClient>> clients;
};

}  // namespace Halvrek::Testing
