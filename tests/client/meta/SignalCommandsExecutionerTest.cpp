// The executor's timing, saving, approval and replay rules, on a hub answered by hand and a clock
// moved frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/client/meta/ExecutorTestSupport.h"
#include "tests/client/meta/FakeHub.h"

namespace Halvrek::Testing {
namespace {

using Meta::ConnectionProblem;
using Meta::SignalCommandsExecutioner;
using SharedLogic::MetaModels::Commands::AddGoldCommand;
namespace Store = Meta::NotApprovedTransactionStore;

class ThrowingCommand final : public SharedLogic::MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.Tests.ThrowingCommand";
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override { throw std::runtime_error("broken rule"); }
};
struct ThrowSignal final : Meta::IMetaSignal {
    [[nodiscard]] SharedLogic::MetaModels::CommandArgs GetArgs() const override { return {}; }
};
struct UnboundSignal final : Meta::IMetaSignal {
    [[nodiscard]] SharedLogic::MetaModels::CommandArgs GetArgs() const override { return {}; }
};

const SharedLogic::MetaModels::CommandTable& TestTable() {
    static const SharedLogic::MetaModels::CommandTable table = [] {
        auto entries = std::vector<SharedLogic::MetaModels::CommandFactoryEntry>(
            SharedLogic::MetaModels::MetaCommandTable().Entries().begin(),
            SharedLogic::MetaModels::MetaCommandTable().Entries().end());
        entries.push_back(
            SharedLogic::MetaModels::MakeCommandEntry<ThrowingCommand,
                                                      SharedLogic::MetaModels::CommandConstructor<>>());
        return SharedLogic::MetaModels::CommandTable(std::move(entries));
    }();
    return table;
}

class ExecutorTest : public ::testing::Test {
protected:
    static constexpr double Step = 0.016;

    ExecutorTest() {
        binder.Bind<AddGoldSignal, AddGoldCommand>();
        binder.Bind<ThrowSignal, ThrowingCommand>();
        executor = Make("1.2.1");
    }

    std::unique_ptr<SignalCommandsExecutioner> Make(const std::string& version) {
        return std::make_unique<SignalCommandsExecutioner>(Client::Common::MetaCommandFactory(TestTable()), binder, models, hub, connection,
                                                           store, timers, clock.Function(), version, log);
    }
    void Frame(double dt = Step) {
        clock.Advance(dt);
        timers.Advance(dt);
    }
    void Frames(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / Step)); i < n; ++i) Frame();
    }
    // The frame time at which the next approve request goes out; none within `limit` seconds.
    std::optional<double> RunUntilRequest(double limit = 12) {
        const size_t before = hub.requests.size();
        const double end = timers.Now() + limit;
        while (timers.Now() < end) {
            Frame();
            if (hub.requests.size() > before) return timers.Now();
        }
        return std::nullopt;
    }
    void Fire(int32_t amount) { executor->OnSignal(AddGoldSignal(amount)); }

    SignalCommandsExecutioner& E() { return *executor; }

    Meta::SignalsCommandsBinder binder;
    TestModels models;
    FakeHub hub;
    RecordingConnection connection;
    Meta::InMemoryKeyValueStore store;
    Meta::FrameTimers timers;
    ManualClock clock;
    RecordingLog log;
    std::unique_ptr<SignalCommandsExecutioner> executor;
};

TEST_F(ExecutorTest, TenCommandsInOneFrameGiveOneSendAboutOneSecondLater) {
    E().Initialize();
    Frame();
    const double fired = timers.Now();
    const int32_t gold = models.Gold();
    for (int i = 0; i < 10; ++i) Fire(10 + i);
    EXPECT_EQ(models.Gold(), gold + 145);          // the commands ran at once...
    EXPECT_EQ(SavedList(store, E()).size(), 10u);  // ...and are saved before any send
    EXPECT_TRUE(hub.requests.empty());

    const auto sentAt = RunUntilRequest();
    ASSERT_TRUE(sentAt);
    EXPECT_GE(*sentAt - fired, 1.0);
    EXPECT_LT(*sentAt - fired, 1.1);
    ASSERT_EQ(hub.requests.size(), 1u);
    EXPECT_EQ(hub.requests[0].batch.size(), 10u);
    EXPECT_TRUE(E().TransactionList().empty());
    EXPECT_FALSE(RunUntilRequest(6));  // nothing else goes out
}

TEST_F(ExecutorTest, ASingleCommandGoesAtTheNextLoopTick) {
    E().Initialize();
    Frames(0.5);
    Fire(5);
    const auto sentAt = RunUntilRequest();
    ASSERT_TRUE(sentAt);
    EXPECT_NEAR(*sentAt, 5.0, 0.05);
    EXPECT_EQ(hub.requests.back().batch.size(), 1u);
}

TEST_F(ExecutorTest, ASingleCommandJustBeforeTheLoopTickGoesOneSecondAfterIt) {
    E().Initialize();
    Frames(4.5);
    Fire(5);
    const auto sentAt = RunUntilRequest();
    ASSERT_TRUE(sentAt);
    EXPECT_NEAR(*sentAt, 6.0, 0.05);
}

TEST_F(ExecutorTest, AnApprovalRemovesExactlyItsOwnBatch) {
    E().Initialize();
    Fire(1);
    ASSERT_TRUE(RunUntilRequest());
    EXPECT_TRUE(E().IsSendState());
    Fire(2);  // added while the first batch is in flight
    hub.requests[0].answer.SetValue(true);
    EXPECT_FALSE(E().IsSendState());
    ASSERT_EQ(E().NotApprovedTransactionList().size(), 1u);
    const auto saved = SavedList(store, E());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].args->at(1).AsInteger(), 2);  // (reward source, amount)
    EXPECT_EQ(connection.restarts, 0);

    ASSERT_TRUE(RunUntilRequest());
    hub.requests[1].answer.SetValue(true);
    EXPECT_TRUE(SavedList(store, E()).empty());
    EXPECT_TRUE(E().NotApprovedTransactionList().empty());
}

TEST_F(ExecutorTest, ARejectedBatchRestartsOnceAndIsReplayedOnTheNextModel) {
    E().Initialize();
    const int32_t goldBefore = models.Gold();
    Fire(50);
    ASSERT_TRUE(RunUntilRequest());
    hub.requests[0].answer.SetValue(false);
    EXPECT_EQ(connection.restarts, 1);
    ASSERT_EQ(connection.Count(ConnectionProblem::CommandsNotApproved), 1);
    EXPECT_EQ(connection.problems.back().second, "AddGoldCommand");
    EXPECT_TRUE(log.Contains("AddGoldCommand"));
    EXPECT_EQ(SavedList(store, E()).size(), 1u);

    // The server's model comes back without the change; the saved command runs again on it.
    TestModels server;
    E().RestoreNotApprovedTransactionList(server.model);
    EXPECT_EQ(server.Gold(), goldBefore + 50);
    ASSERT_EQ(E().TransactionList().size(), 1u);
    const auto saved = SavedList(store, E());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].resultHash,
              SharedLogic::Hashing::GenerateHash(SharedLogic::Hub::WritePayload(server.model)));

    ASSERT_TRUE(RunUntilRequest());
    hub.requests[1].answer.SetValue(true);
    EXPECT_EQ(connection.restarts, 1);
    EXPECT_TRUE(SavedList(store, E()).empty());
}

TEST_F(ExecutorTest, ABatchRejectedASecondTimeIsDroppedAndReported) {
    E().Initialize();
    Fire(50);
    Fire(7);
    ASSERT_TRUE(RunUntilRequest());
    hub.requests[0].answer.SetValue(false);
    TestModels second;
    E().RestoreNotApprovedTransactionList(second.model);
    ASSERT_TRUE(RunUntilRequest());
    EXPECT_EQ(hub.requests[1].batch.size(), 2u);
    hub.requests[1].answer.SetValue(false);

    EXPECT_EQ(connection.restarts, 2);
    EXPECT_TRUE(SavedList(store, E()).empty());
    EXPECT_TRUE(E().NotApprovedTransactionList().empty());
    EXPECT_NE(connection.problems.back().second.find("dropped"), std::string::npos);
    EXPECT_TRUE(log.Contains("rejected twice"));

    // Nothing is left to replay, so the restart loop ends here.
    TestModels third;
    const int32_t gold = third.Gold();
    E().RestoreNotApprovedTransactionList(third.model);
    EXPECT_EQ(third.Gold(), gold);
    EXPECT_FALSE(RunUntilRequest(6));
}

TEST_F(ExecutorTest, ASavedListIsReplayedUnlessItIsADayOldOrOfAnotherVersion) {
    const struct {
        double hoursLater;
        const char* savedBy;
        bool replayed;
    } cases[] = {{25, "1.2.1", false}, {23, "1.2.1", true}, {1, "1.2.0", false}, {24, "1.2.1", false}};
    for (const auto& c : cases) {
        Meta::InMemoryKeyValueStore fresh;
        std::swap(store, fresh);
        executor = Make(c.savedBy);
        Fire(30);
        store.Restart();  // the application ends here and starts again later
        clock.Advance(c.hoursLater * 3600);
        executor = Make("1.2.1");
        TestModels next;
        const int32_t gold = next.Gold();
        E().RestoreNotApprovedTransactionList(next.model);
        EXPECT_EQ(next.Gold(), c.replayed ? gold + 30 : gold) << c.hoursLater << " " << c.savedBy;
        EXPECT_EQ(E().TransactionList().size(), c.replayed ? 1u : 0u) << c.hoursLater << " " << c.savedBy;
        if (std::string(c.savedBy) != "1.2.1") {
            EXPECT_FALSE(store.GetString(Store::NotApprovedTransactionsSaveKey));
        }
    }
}

TEST_F(ExecutorTest, AnUnreadableSavedListIsRemovedAndTheInstallationGoesOn) {
    CommandTransaction unknown(std::string("Halvrek.SharedLogic.MetaModels.Commands.NoSuchCommand"),
                               std::vector<SharedLogic::MetaModels::UntaggedValue>{}, std::string("h"));
    Meta::InMemoryKeyValueStore withUnknown;
    Store::Save(withUnknown, {unknown}, clock.now, "1.2.1");
    const std::string cases[] = {
        "not json at all",
        "\"%%% not base64 %%%\"",
        "\"3q2+7w==\"",  // bytes that are no list
        "12",
        *withUnknown.GetString(Store::NotApprovedTransactionsSaveKey),
    };
    for (const auto& text : cases) {
        log.lines.clear();
        store.SetString(Store::NotApprovedTransactionsSaveKey, text);
        store.Save();
        TestModels next;
        const int32_t gold = next.Gold();
        EXPECT_NO_THROW(E().RestoreNotApprovedTransactionList(next.model)) << text;
        EXPECT_EQ(next.Gold(), gold) << text;
        EXPECT_FALSE(store.GetString(Store::NotApprovedTransactionsSaveKey)) << text;
        EXPECT_FALSE(store.Saved().contains(std::string(Store::NotApprovedTransactionsSaveKey))) << text;
        EXPECT_TRUE(log.Contains("do not read")) << text;
    }
    Fire(3);  // and the executor goes on as before
    EXPECT_EQ(SavedList(store, E()).size(), 1u);
}

TEST_F(ExecutorTest, TheStoredFormIsJsonTextUnderTheThreeKeys) {
    Fire(12);
    const auto& saved = store.Saved();
    ASSERT_TRUE(saved.contains("notApprovedTransactionsSavekey"));
    const auto list = nlohmann::json::parse(saved.at("notApprovedTransactionsSavekey"));
    EXPECT_TRUE(list.is_string());
    EXPECT_EQ(nlohmann::json::parse(saved.at("notApprovedTransactionsTimeSavekey")).get<std::string>(),
              clock.now.ToString());
    EXPECT_EQ(nlohmann::json::parse(saved.at("notApprovedTransactionsVersionSaveKey")).get<std::string>(),
              "1.2.1");
    EXPECT_EQ(Store::LoadTime(store), clock.now);
}

TEST_F(ExecutorTest, AGameRestartEmptiesThePendingQueueButKeepsTheSavedList) {
    E().Initialize();
    Fire(4);
    E().OnGameRestarted();
    EXPECT_TRUE(E().TransactionList().empty());
    EXPECT_EQ(SavedList(store, E()).size(), 1u);
    EXPECT_FALSE(RunUntilRequest(11));
}

TEST_F(ExecutorTest, AFailedApproveRequestIsReportedAndTheBatchStaysSaved) {
    E().Initialize();
    Fire(9);
    ASSERT_TRUE(RunUntilRequest());
    hub.requests[0].answer.Fail(Rpc::RpcException(Rpc::StatusCode::Unavailable, "connection lost"));
    EXPECT_EQ(connection.requestProblemSignals, 1);
    ASSERT_EQ(connection.Count(ConnectionProblem::CommandsApprovedRequestProblem), 1);
    EXPECT_EQ(connection.problems.back().second.rfind("ChannelState: Ready Exception: ", 0), 0u);
    EXPECT_TRUE(log.Contains("Request approve command failed. ChannelState: Ready\n"));
    EXPECT_EQ(connection.restarts, 0);
    EXPECT_FALSE(E().IsSendState());
    EXPECT_EQ(SavedList(store, E()).size(), 1u);
    EXPECT_FALSE(RunUntilRequest(6));  // a failed batch waits for the replay, it is not resent
}

TEST_F(ExecutorTest, ASendWaitsForAHubAndForAReadyChannel) {
    E().Initialize();
    hub.present = false;
    Fire(1);
    EXPECT_FALSE(RunUntilRequest(6));
    EXPECT_EQ(E().TransactionList().size(), 1u);  // still pending
    hub.present = true;
    hub.state = Rpc::ConnectivityState::Connecting;
    Frames(5);
    EXPECT_TRUE(hub.requests.empty());
    EXPECT_TRUE(E().IsSendState());  // the batch waits frame by frame
    hub.state = Rpc::ConnectivityState::Ready;
    const auto sentAt = RunUntilRequest(0.1);
    ASSERT_TRUE(sentAt);
    EXPECT_EQ(hub.requests[0].batch.size(), 1u);
}

TEST_F(ExecutorTest, ACommandThatThrowsIsReportedAndRethrownAndNothingIsQueued) {
    EXPECT_THROW(E().OnSignal(ThrowSignal()), std::runtime_error);
    EXPECT_EQ(connection.restarts, 1);
    ASSERT_EQ(connection.Count(ConnectionProblem::ExecuteCommandException), 1);
    EXPECT_EQ(connection.problems[0].second,
              "ThrowingCommand : Source: Halvrek.Tests.ThrowingCommand Message: broken rule StackTrace: ");
    EXPECT_TRUE(E().TransactionList().empty());
    EXPECT_FALSE(store.GetString(Store::NotApprovedTransactionsSaveKey));

    E().OnSignal(UnboundSignal());  // no binding: nothing happens
    EXPECT_TRUE(E().TransactionList().empty());
}

}  // namespace
}  // namespace Halvrek::Testing
