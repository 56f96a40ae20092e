// The executor against a real hub server that replays every approved batch on its own copy of the
// model and compares hashes, with the connection killed at every step of a send.
#include <gtest/gtest.h>

#include "client/hub/HubArguments.h"
#include "client/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/client/hub/support/HubTestSupport.h"
#include "tests/client/meta/ExecutorTestSupport.h"

namespace Halvrek::Testing {
namespace {

using Meta::SignalCommandsExecutioner;
using SharedLogic::MetaModels::Commands::AddGoldCommand;
using Action = TestHubServer::Action;
using Reply = TestHubServer::Reply;

// The server's side of the meta game: its model, and approval by replay.
class ServerBook {
public:
    ServerBook() { SharedLogic::MetaModels::MetaCommandTable().RegisterTypeNames(names_); }

    // Applies the batch when every replayed hash matches; the model is left as it was otherwise.
    bool Approve(std::span<const uint8_t> argument) {
        Wire::SerializerOptions options = Wire::SerializerOptions::Default();
        options.TypeNames = &names_;
        const auto batch = std::get<0>(
            SharedLogic::Hub::HubArguments::Read<std::vector<CommandTransaction>>(argument, options));
        std::lock_guard lock(mutex_);
        SharedLogic::MetaModels::MetaModel copy = world_.model;
        for (const auto& t : batch) {
            SharedLogic::MetaModels::CommandsFactory factory(copy, &world_.settings,
                                                             SharedLogic::MetaModels::MetaCommandTable());
            if (factory.ExecuteCommand(t, false) != t.resultHash) return false;
        }
        world_.model = copy;
        ++approvedBatches_;
        return true;
    }
    // The server starts from the client's model (a new player's model carries creation times).
    void Reset(const SharedLogic::MetaModels::MetaModel& model) {
        std::lock_guard lock(mutex_);
        world_.model = model;
    }
    [[nodiscard]] std::vector<uint8_t> ModelBytes() const {
        std::lock_guard lock(mutex_);
        return SharedLogic::Hub::WritePayload(world_.model);
    }
    [[nodiscard]] int32_t Gold() const {
        std::lock_guard lock(mutex_);
        return world_.Gold();
    }
    [[nodiscard]] int ApprovedBatches() const {
        std::lock_guard lock(mutex_);
        return approvedBatches_;
    }

private:
    mutable std::mutex mutex_;
    Wire::TypeNameRegistry names_;
    TestModels world_;
    int approvedBatches_ = 0;
};

class RealHub final : public Meta::IHubAccess {
public:
    SharedLogic::Hub::IMetaGameHub* MetaGameHub() override { return client.get(); }
    Rpc::ConnectivityState ChannelState() override {
        return channel ? channel->State() : Rpc::ConnectivityState::Shutdown;
    }
    std::shared_ptr<SharedLogic::Hub::MetaGameHubClient> client;
    Rpc::RpcChannel* channel = nullptr;
};

class ExecutorOverHubTest : public HubServerFixture {
protected:
    ExecutorOverHubTest() {
        book.Reset(models.model);
        binder.Bind<AddGoldSignal, AddGoldCommand>();
        server.SetHandler(
            SharedLogic::Hub::HubMethods::ApproveCommands, [this](const SharedLogic::Hub::HubCall& call) {
                return Reply::Answer({static_cast<uint8_t>(book.Approve(call.argument) ? 0xC3 : 0xC2)});
            });
        server.SetHandler(
            SharedLogic::Hub::HubMethods::LoadMetaModel,
            [this](const SharedLogic::Hub::HubCall&) { return Reply::Answer(book.ModelBytes()); });
        executor = std::make_unique<SignalCommandsExecutioner>(Client::Common::MetaCommandFactory(SharedLogic::MetaModels::MetaCommandTable()),
                                                               binder, models, hub, connection, store, timers,
                                                               clock.Function(), "1.4.120", log);
        executor->Initialize();
    }
    ~ExecutorOverHubTest() override {
        executor.reset();
        hub.client.reset();
    }

    void ConnectHub() {
        hub.client = Connect();
        hub.channel = channel.get();
        ASSERT_FALSE(hub.client->Connected().HasError());
    }
    // One frame of the client: what the transport posted, then the frame's timers.
    void Frame() {
        queue.RunPending();
        clock.Advance(0.02);
        timers.Advance(0.02);
    }
    template <class Pred>
    bool RunUntil(Pred pred) {
        const auto deadline = std::chrono::steady_clock::now() + TestTimeout;
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            queue.WaitAndRun(std::chrono::milliseconds(1));
        }
        return true;
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    size_t Saved() { return SavedList(store, *executor).size(); }
    // What the client does after a reconnect: the server's model, installed, and the saved list
    // executed again on it.
    void ReloadModel() {
        auto loaded = hub.client->LoadMetaModel();
        ASSERT_TRUE(Await(loaded));
        models.model = loaded.Get();
        models.random = SharedLogic::RandomExtensions::Restore(models.model.lastRandomState.Get());
        executor->RestoreNotApprovedTransactionList(models.model);
    }

    Meta::SignalsCommandsBinder binder;
    ServerBook book;
    TestModels models;
    RealHub hub;
    RecordingConnection connection;
    Meta::InMemoryKeyValueStore store;
    Meta::FrameTimers timers;
    ManualClock clock;
    std::unique_ptr<SignalCommandsExecutioner> executor;
};

TEST_F(ExecutorOverHubTest, TheServerReplaysTheBatchAndApprovesMatchingHashes) {
    ConnectHub();
    const int32_t gold = models.Gold();
    executor->OnSignal(AddGoldSignal(10));
    executor->OnSignal(AddGoldSignal(20));
    executor->OnSignal(AddGoldSignal(30));
    EXPECT_EQ(Saved(), 3u);
    ASSERT_TRUE(RunUntil([&] { return book.ApprovedBatches() == 1 && Saved() == 0; }));
    EXPECT_EQ(book.Gold(), gold + 60);
    EXPECT_EQ(SharedLogic::Hashing::GenerateHash(book.ModelBytes()),
              SharedLogic::Hashing::GenerateHash(SharedLogic::Hub::WritePayload(models.model)));
    EXPECT_EQ(connection.restarts, 0);
}

TEST_F(ExecutorOverHubTest, ADivergedModelIsRejectedThenReplayedOnTheServersModel) {
    ConnectHub();
    const int32_t gold = models.Gold();
    models.model.gameResources->Gold->Value += 1000;  // a change the server never saw
    executor->OnSignal(AddGoldSignal(5));
    ASSERT_TRUE(RunUntil([&] { return connection.restarts == 1; }));
    EXPECT_EQ(Saved(), 1u);
    EXPECT_EQ(book.Gold(), gold);

    ReloadModel();
    EXPECT_EQ(models.Gold(), gold + 5);
    ASSERT_TRUE(RunUntil([&] { return Saved() == 0; }));
    EXPECT_EQ(book.Gold(), gold + 5);
    EXPECT_EQ(connection.restarts, 1);
}

// Where the connection dies during one send.
enum class Kill {
    BeforeTheSend,   // the stream ends while the transaction waits for its batch
    OnReceipt,       // the server drops the stream when the approve call arrives
    WhileStalled,    // the server holds the call, then drops the stream
    AfterTheAnswer,  // the approval is written, then the stream ends
};

class ExecutorKillTest : public ExecutorOverHubTest, public ::testing::WithParamInterface<Kill> {};

TEST_P(ExecutorKillTest, NoTransactionIsLostWhereverTheConnectionDies) {
    const Kill kill = GetParam();
    std::atomic<bool> armed = true;
    server.SetHandler(
        SharedLogic::Hub::HubMethods::ApproveCommands, [&](const SharedLogic::Hub::HubCall& call) {
            if (armed.exchange(false)) {
                if (kill == Kill::OnReceipt) return Reply::With(Action::DropStream);
                if (kill == Kill::WhileStalled) return Reply::With(Action::Stall);
                if (kill == Kill::AfterTheAnswer)
                    return Reply::Answer({static_cast<uint8_t>(book.Approve(call.argument) ? 0xC3 : 0xC2)},
                                         Action::AnswerThenDrop);
            }
            return Reply::Answer({static_cast<uint8_t>(book.Approve(call.argument) ? 0xC3 : 0xC2)});
        });
    ConnectHub();
    const int32_t gold = models.Gold();
    executor->OnSignal(AddGoldSignal(25));
    EXPECT_EQ(Saved(), 1u) << "on disk before any send";

    if (kill == Kill::BeforeTheSend) {
        server.DropAll();
        ASSERT_TRUE(Await(hub.client->WaitForDisconnect()));
    }
    if (kill == Kill::WhileStalled) {
        ASSERT_TRUE(RunUntil([&] {
            return !server.Calls().empty() &&
                   server.Calls().back().methodId == SharedLogic::Hub::HubMethods::ApproveCommands;
        }));
        RunFrames(150);  // three seconds of frames with the call held
        EXPECT_TRUE(executor->IsSendState());
        EXPECT_EQ(Saved(), 1u);
        server.DropAll();
    }
    if (kill == Kill::AfterTheAnswer) {
        ASSERT_TRUE(RunUntil([&] { return Saved() == 0; }));
        EXPECT_EQ(book.Gold(), gold + 25);
        ASSERT_TRUE(Await(hub.client->WaitForDisconnect()));
        EXPECT_EQ(connection.requestProblemSignals, 0);
        return;
    }

    // The approve call fails: reported, and the transaction stays saved.
    ASSERT_TRUE(RunUntil([&] { return connection.requestProblemSignals == 1; }));
    EXPECT_EQ(connection.Count(Meta::ConnectionProblem::CommandsApprovedRequestProblem), 1);
    EXPECT_EQ(Saved(), 1u);
    EXPECT_EQ(book.Gold(), gold);
    EXPECT_EQ(log.All().find(TestToken), std::string::npos);

    // The reconnect: the server's model, the saved list replayed on it, sent and approved.
    ConnectHub();
    ReloadModel();
    ASSERT_TRUE(RunUntil([&] { return Saved() == 0; }));
    EXPECT_EQ(book.Gold(), gold + 25);
    EXPECT_EQ(models.Gold(), gold + 25);
}

INSTANTIATE_TEST_SUITE_P(EverySendStep, ExecutorKillTest,
                         ::testing::Values(Kill::BeforeTheSend, Kill::OnReceipt, Kill::WhileStalled,
                                           Kill::AfterTheAnswer),
                         [](const ::testing::TestParamInfo<Kill>& info) {
                             switch (info.param) {
                                 case Kill::BeforeTheSend:
                                     return std::string("BeforeTheSend");
                                 case Kill::OnReceipt:
                                     return std::string("OnReceipt");
                                 case Kill::WhileStalled:
                                     return std::string("WhileStalled");
                                 case Kill::AfterTheAnswer:
                                     return std::string("AfterTheAnswer");
                             }
                             return std::string("Unknown");
                         });

TEST_F(ExecutorOverHubTest, ARefusedTokenLeavesTheTransactionsSavedAndNoTokenInAnyLine) {
    server.SetRefuseAll(true);
    hub.client = Connect("tok-refused-77aa");
    hub.channel = channel.get();
    ASSERT_TRUE(hub.client->Connected().HasError());
    executor->OnSignal(AddGoldSignal(8));
    ASSERT_TRUE(RunUntil([&] { return connection.requestProblemSignals == 1; }));
    EXPECT_EQ(Saved(), 1u);
    for (const auto& [p, text] : connection.problems)
        EXPECT_EQ(text.find("tok-refused-77aa"), std::string::npos);
    EXPECT_EQ(log.All().find("tok-refused-77aa"), std::string::npos);
}

}  // namespace
}  // namespace Halvrek::Testing
