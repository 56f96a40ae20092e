/*
 * Runs hub client tests against a live server in the same process while the test's own thread
 * plays the main thread. Client work is posted to a queue and runs only while a test pumps it,
 * which Connect and Await do until their condition holds or the time is up. Code that blocks this
 * thread in another way leaves the posted work waiting. The receiver and the log collect what the
 * client reports, so a test acts, pumps and then reads the records.
 */
#pragma once
// Shared pieces of the hub tests: a main-thread queue pumped by the test, a log that keeps its
// lines, a receiver that records callbacks, and a fixture with a running hub server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/hub/ClientLog.h"
#include "client/hub/IMetaGameHubReceiver.h"
#include "client/hub/MetaGameHubClient.h"
#include "meta/model/MetaModel.h"
#include "platform/rpc/MainThreadQueue.h"
#include "platform/rpc/RpcChannel.h"
#include "tests/client/hub/support/RecordingLog.h"
#include "tests/client/hub/support/TestCertificates.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/hub/support/TestToken.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::Testing {

// An upper limit only: waits end as soon as their condition holds, so a passing test does not
// spend it.
inline constexpr auto TestTimeout = std::chrono::seconds(10);

// Keeps no lock, so it relies on callbacks arriving on the thread that pumps the queue and reads
// the records.
class RecordingReceiver final : public SharedLogic::Hub::IMetaGameHubReceiver {
public:
    void OnModelUpdated(const SharedLogic::MetaModels::MetaModel& m) override {
        Record("OnModelUpdated"), models.push_back(m);
    }
    void OnRequestAddFriend(const SharedLogic::Messages::FriendInvite& i) override {
        Record("OnRequestAddFriend");
        invites.push_back(i);
    }
    void OnFriendRequestAccepted(const std::optional<std::string>& userId) override {
        Record("OnFriendRequestAccepted:" + userId.value_or("<none>"));
    }
    void OnFriendlyBattleInviteArrived(const SharedLogic::Messages::FriendlyBattleInvite&) override {
        Record("OnFriendlyBattleInviteArrived");
    }
    void OnFriendlyBattleCancelled(const SharedLogic::Messages::CancelBattleInviteSignal& s) override {
        Record("OnFriendlyBattleCancelled:" + s.cancelledUserId.value_or(""));
    }
    void OnFriendlyBattleRevoked(const SharedLogic::Messages::RevokeBattleInviteSignal&) override {
        Record("OnFriendlyBattleRevoked");
    }

    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    std::vector<SharedLogic::MetaModels::MetaModel> models;
    std::vector<SharedLogic::Messages::FriendInvite> invites;

private:
    // Both lists grow together, so threads[i] is the thread on which events[i] arrived.
    void Record(std::string e) {
        events.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
};

// Runs posted work on this (the test's main) thread until `pred` holds or the time is up.
template <class Pred>
bool PumpUntil(Rpc::MainThreadQueue& queue, Pred pred, std::chrono::milliseconds timeout = TestTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is checked before the clock, so one that already holds succeeds without
    // running any posted work.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Waiting in slices of 5 ms lets the loop notice a condition that another thread made true
        // without posting work.
        queue.WaitAndRun(std::chrono::milliseconds(5));
    }
    return true;
}

// The certificates are made once per test binary: key generation is the slow part.
inline const TestCertificates& SharedCertificates() {
    // A function-local static is initialised once, on first use, and lives until the program ends,
    // so the returned reference stays valid for every test.
    static const TestCertificates certificates = TestCertificates::Generate();
    return certificates;
}

class HubServerFixture : public ::testing::Test {
protected:
    HubServerFixture() : server(SharedCertificates(), TestToken) {}

    // The roots are a parameter so that a test can also give the channel an authority that did not
    // sign the server's certificate.
    [[nodiscard]] std::unique_ptr<Rpc::RpcChannel> NewChannel(const std::string& roots) const {
        Rpc::RpcChannelConfig config;
        config.target = server.Target();
        config.pemRootCertificates = roots;
        return std::make_unique<Rpc::RpcChannel>(config);
    }

    // A connected client; fails the test when it does not connect in time.
    std::shared_ptr<SharedLogic::Hub::MetaGameHubClient> Connect(const std::string& token = TestToken) {
        // A channel that the test has made is kept, and later calls share the same one.
        if (!channel) channel = NewChannel(SharedCertificates().caPem);
        auto client = SharedLogic::Hub::MetaGameHubClient::Open(
            *channel, token, SharedLogic::VersionFormatter("1.4.120"), receiver, queue, log);
        auto connected = client->Connected();
        // Only completion within the time is checked. The client is returned either way, so a test
        // that cares about the outcome must ask Connected().HasError() itself.
        EXPECT_TRUE(PumpUntil(queue, [&] { return connected.IsDone(); }));
        return client;
    }

    template <class T>
    bool Await(const Rpc::Pending<T>& p) {
        return PumpUntil(queue, [&] { return p.IsDone(); });
    }

    // Members are destroyed in reverse order: the channel first, then the server, and last the
    // receiver, log and queue that clients were opened with. Keep those three above the others.
    Rpc::MainThreadQueue queue;
    RecordingLog log;
    RecordingReceiver receiver;
    TestHubServer server;
    std::unique_ptr<Rpc::RpcChannel> channel;
};

}  // namespace Halvrek::Testing
