// The executor's approval loop against a real hub when things go wrong around it: a replay after a
// restart, a model installed while a batch is in flight, an error answer, and a hub that fails at random.
#include <algorithm>
#include <iostream>
#include <atomic>
#include <mutex>
#include <random>

#include "client/meta/NotApprovedTransactionStore.h"
#include "meta/model/random/RandomExtensions.h"
#include "tests/client/meta/ExecutorOverHubRig.h"

namespace Halvrek::Testing {
namespace {

using namespace ExecutorOverHubRig;
using SharedLogic::Hub::HubCall;
using SharedLogic::Hub::HubMethods::ApproveCommands;

// Forwards to a store and, at every save, notes how many transactions a restart would find.
class WatchedStore final : public Meta::IKeyValueStore {
public:
    explicit WatchedStore(Meta::InMemoryKeyValueStore& inner) : inner_(inner) {}
    std::optional<std::string> GetString(std::string_view key) const override { return inner_.GetString(key); }
    void SetString(std::string_view key, std::string value) override { inner_.SetString(key, std::move(value)); }
    void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
    void Save() override {
        inner_.Save();
        if (executor) durable.push_back(SavedList(inner_, *executor).size());
    }
    const Meta::SignalCommandsExecutioner* executor = nullptr;
    std::vector<size_t> durable;

private:
    Meta::InMemoryKeyValueStore& inner_;
};

std::vector<uint8_t> Bool(bool value) { return {static_cast<uint8_t>(value ? 0xC3 : 0xC2)}; }

size_t ApproveCalls(const TestHubServer& server) {
    size_t n = 0;
    for (const auto& c : server.Calls()) n += c.methodId == ApproveCommands ? 1 : 0;
    return n;
}

TEST_F(ExecutorOverHubTest, AReplayKeepsEverySavedTransactionSavedAndSavesOnce) {
    // Forty transactions saved while no hub was there, then the application ends.
    const int32_t gold = models.Gold();
    int32_t sum = 0;
    for (int32_t i = 1; i <= 40; ++i) executor->OnSignal(AddGoldSignal(i)), sum += i;
    ASSERT_EQ(Saved(), 40u);
    store.Restart();

    // The next start: the server's model, and the saved list replayed on it.
    WatchedStore watched(store);
    executor = std::make_unique<SignalCommandsExecutioner>(
        Client::Common::MetaCommandFactory(SharedLogic::MetaModels::MetaCommandTable()), binder, models, hub,
        connection, watched, timers, clock.Function(), "1.4.120", log);
    executor->Initialize();
    watched.executor = executor.get();
    ConnectHub();
    ReloadModel();
    EXPECT_EQ(watched.durable, std::vector<size_t>{40}) << "one save, and a restart finds all forty";
    EXPECT_EQ(models.Gold(), gold + sum);

    ASSERT_TRUE(RunUntil([&] { return Saved() == 0; }));
    EXPECT_EQ(book.Gold(), gold + sum);
    for (size_t n : watched.durable) EXPECT_TRUE(n == 40 || n == 0) << n;
    EXPECT_EQ(connection.restarts, 0);
}

// A model installed while the batch is in flight: before or after the server applies the batch.
class ExecutorModelDuringApprovalTest : public ExecutorOverHubTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExecutorModelDuringApprovalTest, EachTransactionIsApprovedOnceAndAppliedOnce) {
    const bool serverAppliedFirst = GetParam();
    std::atomic<bool> first = true;
    std::atomic<bool> firstApproved = false;
    server.SetHandler(ApproveCommands, [&](const HubCall& call) {
        if (first.exchange(false)) {
            if (serverAppliedFirst) firstApproved = book.Approve(call.argument);
            return Reply::With(Action::Hold);
        }
        return Reply::Answer(Bool(book.Approve(call.argument)));
    });
    ConnectHub();
    const int32_t gold = models.Gold();
    executor->OnSignal(AddGoldSignal(10));
    executor->OnSignal(AddGoldSignal(20));
    executor->OnSignal(AddGoldSignal(30));
    ASSERT_TRUE(RunUntil([&] { return server.HeldCalls() == 1; }));
    EXPECT_EQ(firstApproved.load(), serverAppliedFirst);

    ReloadModel();  // the server's model arrives, the saved list is executed on it
    EXPECT_EQ(models.Gold(), gold + 60);
    server.ReleaseHeld([&](const HubCall& call) {
        return Reply::Answer(Bool(serverAppliedFirst ? firstApproved.load() : book.Approve(call.argument)));
    });
    ASSERT_TRUE(RunUntil([&] { return Saved() == 0; }));
    RunFrames(400);  // eight seconds: more than one turn of the send loop

    EXPECT_EQ(ApproveCalls(server), 1u);
    EXPECT_EQ(book.ApprovedBatches(), 1);
    EXPECT_EQ(book.Gold(), gold + 60);
    EXPECT_EQ(models.Gold(), gold + 60);
    EXPECT_TRUE(executor->TransactionList().empty());
    EXPECT_EQ(connection.restarts, 0);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheServerApplies, ExecutorModelDuringApprovalTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ModelAfterTheServerApplied"
                                                           : "ModelBeforeTheServerApplies");
                         });

TEST_F(ExecutorOverHubTest, AnErrorAnswerSendsTheBatchAgain) {
    std::atomic<int> calls = 0;
    server.SetHandler(ApproveCommands, [&](const HubCall& call) {
        if (calls++ == 0) return Reply::Error(13, "busy");
        return Reply::Answer(Bool(book.Approve(call.argument)));
    });
    ConnectHub();
    const int32_t gold = models.Gold();
    executor->OnSignal(AddGoldSignal(7));
    executor->OnSignal(AddGoldSignal(9));
    ASSERT_TRUE(RunUntil([&] { return connection.requestProblemSignals == 1; }));
    EXPECT_EQ(Saved(), 2u);
    ASSERT_TRUE(RunUntil([&] { return Saved() == 0; })) << "the connection stays up: the batch must go again";
    EXPECT_EQ(calls.load(), 2);
    EXPECT_EQ(book.Gold(), gold + 16);
    EXPECT_EQ(models.Gold(), gold + 16);
    EXPECT_EQ(connection.restarts, 0);
}

// The hub fails at random (seeded, so a run repeats): it drops the stream, stalls, answers with an
// error, applies a batch and loses the answer, refuses connections; the client around the executor
// reconnects, fetches the model again and restarts softly as the connection services do. Once the
// faults stop, every transaction the player made is approved exactly once.
TEST_F(ExecutorOverHubTest, UnderRandomFaultsEveryTransactionIsApprovedExactlyOnce) {
    std::mutex serverMutex;
    std::mt19937 serverRandom(5901);
    std::atomic<bool> faults = true;
    std::atomic<int> injected[5] = {};
    int calls = 0;  // under serverMutex
    server.SetHandler(ApproveCommands, [&](const HubCall& call) {
        if (faults) {
            int roll = 0;
            {
                std::lock_guard lock(serverMutex);
                // The first four calls meet one fault of each kind, in turn; the rest at random.
                static constexpr int firstRolls[] = {0, 15, 30, 45};
                roll = calls < 4 ? firstRolls[calls] : static_cast<int>(serverRandom() % 100);
                ++calls;
            }
            if (roll < 15) return ++injected[0], Reply::With(Action::DropStream);
            if (roll < 30) return ++injected[1], Reply::With(Action::Stall);
            if (roll < 45) return ++injected[2], Reply::Error(14, "unavailable");
            if (roll < 60) {
                ++injected[3];
                (void)book.Approve(call.argument);
                return Reply::With(Action::DropStream);  // applied, and the answer is lost
            }
        }
        return Reply::Answer(Bool(book.Approve(call.argument)));
    });
    std::mt19937 random(5902);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };

    const int32_t gold = models.Gold();
    std::vector<std::optional<std::vector<SharedLogic::MetaModels::UntaggedValue>>> made;
    int32_t sum = 0;
    int restartsSeen = 0;
    bool needModel = true;
    const auto connected = [&] {
        return hub.client && hub.client->Connected().IsDone() && !hub.client->Connected().HasError() &&
               !hub.client->WaitForDisconnect().IsDone();
    };
    // What the connection services do: connect (maybe refused), then the model and the replay.
    const auto serviceConnection = [&] {
        if (connection.restarts != restartsSeen) {
            restartsSeen = connection.restarts;
            executor->OnGameRestarted();
            needModel = true;
        }
        if (!connected()) {
            const bool refuse = faults && (injected[4] == 0 || chance(40));
            server.SetRefuseAll(refuse);
            hub.client = Connect();
            hub.client->SetCallTimeout(std::chrono::milliseconds(300));
            hub.channel = channel.get();
            needModel = true;
            if (!connected()) {
                injected[4] += refuse ? 1 : 0;
                return;
            }
        }
        if (!needModel && !(faults && chance(1))) return;  // now and then the server pushes a model
        auto loaded = hub.client->LoadMetaModel();
        if (!Await(loaded) || loaded.HasError()) return;
        models.model = loaded.Get();
        models.random = SharedLogic::RandomExtensions::Restore(models.model.lastRandomState.Get());
        executor->RestoreNotApprovedTransactionList(models.model);
        needModel = false;
    };

    for (int frame = 0; frame < 5000; ++frame) {
        serviceConnection();
        if (chance(1)) {
            const int32_t amount = static_cast<int32_t>(made.size()) + 1;
            executor->OnSignal(AddGoldSignal(amount));
            made.push_back(executor->TransactionList().back()->args);
            sum += amount;
        }
        Frame();
        queue.WaitAndRun(std::chrono::milliseconds(1));
    }
    faults = false;
    server.SetRefuseAll(false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Saved() != 0 || executor->IsSendState() || needModel) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << Saved() << " still unapproved";
        serviceConnection();
        Frame();
        queue.WaitAndRun(std::chrono::milliseconds(1));
    }

    for (const auto& n : injected) EXPECT_GT(n.load(), 0) << "every kind of fault happened";
    std::cout << "faults: dropped " << injected[0] << ", stalled " << injected[1] << ", error answers "
              << injected[2] << ", answers lost " << injected[3] << ", refusals " << injected[4] << "; "
              << made.size() << " transactions, " << ApproveCalls(server) << " approve calls, "
              << connection.restarts << " soft restarts\n";
    ASSERT_GT(made.size(), 30u);
    const auto approved = book.ApprovedArgs();
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(std::count(approved.begin(), approved.end(), made[i]), 1) << "transaction " << i + 1;
    EXPECT_EQ(approved.size(), made.size());
    EXPECT_EQ(book.Gold(), gold + sum);
    EXPECT_EQ(models.Gold(), gold + sum);
}

}  // namespace
}  // namespace Halvrek::Testing
