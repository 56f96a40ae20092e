// The executor's approval loop against a real hub when things go wrong around it: a replay after a
// restart, a model installed while a batch is in flight, an error answer, and a hub that fails at random.
#include <random>

#include "client/meta/NotApprovedTransactionStore.h"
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

}  // namespace
}  // namespace Halvrek::Testing
