// The executor against a real hub server that replays every approved batch on its own copy of the
// model and compares hashes, with the connection killed at every step of a send.
#include "tests/client/meta/ExecutorOverHubRig.h"

namespace Halvrek::Testing {
namespace {

using namespace ExecutorOverHubRig;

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
