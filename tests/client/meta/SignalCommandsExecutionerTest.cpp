// The executor's send timing, approval, rejection and failure rules, on a hub answered by hand and a
// clock moved frame by frame (the saved list's rules are in SignalCommandsExecutorSavedListTest.cpp).
#include <gtest/gtest.h>

#include <cmath>

#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/client/meta/ExecutorTestRig.h"

namespace Halvrek::Testing {
namespace {

using Meta::ConnectionProblem;
using Meta::SignalCommandsExecutioner;
using namespace ExecutorTestRig;
namespace Store = Meta::NotApprovedTransactionStore;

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
    // The connection may well stay up (an error answer, a time-out): the batch goes again with the
    // next turn of the send loop, the same transactions.
    ASSERT_TRUE(RunUntilRequest(6));
    ASSERT_EQ(hub.requests.size(), 2u);
    EXPECT_EQ(hub.requests[1].batch, hub.requests[0].batch);
}

// A failed batch goes back ahead of what was queued meanwhile: the server replays transactions in
// their order, so a newer one sent first would be refused against the model.
TEST_F(ExecutorTest, AFailedBatchIsSentAgainBeforeACommandQueuedWhileItWasOut) {
    E().Initialize();
    Fire(9);
    ASSERT_TRUE(RunUntilRequest());
    ASSERT_EQ(hub.requests[0].batch.size(), 1u);
    Fire(10);
    ASSERT_EQ(E().TransactionList().size(), 1u);
    hub.requests[0].answer.Fail(Rpc::RpcException(Rpc::StatusCode::Unavailable, "connection lost"));
    ASSERT_EQ(E().TransactionList().size(), 2u);

    ASSERT_TRUE(RunUntilRequest(6));
    ASSERT_EQ(hub.requests.size(), 2u);
    const auto& again = hub.requests[1].batch;
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0], hub.requests[0].batch[0]);
    EXPECT_NE(again[1], again[0]);
    // Approved in that order, nothing is left.
    hub.requests[1].answer.SetValue(true);
    EXPECT_TRUE(SavedList(store, E()).empty());
    EXPECT_TRUE(E().TransactionList().empty());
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

// A call to a server that went away may never be answered (its connection's client dropped with the
// call pending): the send is given up after SendTimeout, reported like a failed call and sent again; an
// answer that comes after all still removes what it approved, once.
TEST_F(ExecutorTest, AnApproveCallWithNoAnswerTimesOutAndIsSentAgain) {
    E().Initialize();
    Fire(3);
    Fire(4);
    ASSERT_TRUE(RunUntilRequest());
    const double sent = timers.Now();
    const auto second = RunUntilRequest(SignalCommandsExecutioner::SendTimeout + 6);
    ASSERT_TRUE(second) << "the unanswered batch was never sent again";
    EXPECT_GE(*second - sent, SignalCommandsExecutioner::SendTimeout);
    ASSERT_EQ(hub.requests.size(), 2u);
    EXPECT_EQ(hub.requests[1].batch, hub.requests[0].batch);
    EXPECT_EQ(connection.requestProblemSignals, 1);
    ASSERT_EQ(connection.Count(ConnectionProblem::CommandsApprovedRequestProblem), 1);
    EXPECT_NE(connection.problems.back().second.find("no answer within 40 s"), std::string::npos);
    EXPECT_EQ(connection.restarts, 0);

    // The first answer arrives late: it approves; the second one changes nothing more.
    hub.requests[0].answer.SetValue(true);
    EXPECT_TRUE(SavedList(store, E()).empty());
    EXPECT_TRUE(E().NotApprovedTransactionList().empty());
    hub.requests[1].answer.SetValue(true);
    EXPECT_TRUE(SavedList(store, E()).empty());
    EXPECT_FALSE(E().IsSendState());
    EXPECT_FALSE(RunUntilRequest(12));
}

// A channel that never reports Ready under a live hub (one dropped while the hub kept its own): the
// batch does not wait for good, it is sent all the same after SendTimeout, without a report. A hub that
// is gone by then leaves the batch in the queue until there is one. Disposing leaves no wait behind.
TEST_F(ExecutorTest, ABatchWhoseChannelIsNeverReadyIsNotHeldForGood) {
    E().Initialize();
    hub.state = Rpc::ConnectivityState::Shutdown;
    Fire(7);
    Frames(6);
    EXPECT_TRUE(E().TransactionList().empty());  // on its way, waiting for the channel
    EXPECT_TRUE(E().IsSendState());
    const auto sentAt = RunUntilRequest(SignalCommandsExecutioner::SendTimeout);
    ASSERT_TRUE(sentAt) << "the batch waits for a ready channel for good";
    EXPECT_NEAR(*sentAt, 5.0 + SignalCommandsExecutioner::SendTimeout, 0.05);
    EXPECT_EQ(hub.requests[0].batch.size(), 1u);
    EXPECT_TRUE(log.Contains("The hub channel was not Ready within 40 s (Shutdown); the commands are sent all the same"));
    EXPECT_TRUE(connection.problems.empty());
    hub.requests[0].answer.SetValue(true);
    EXPECT_TRUE(SavedList(store, E()).empty());

    hub.state = Rpc::ConnectivityState::Connecting;
    Fire(8);
    Frames(6);
    ASSERT_TRUE(E().IsSendState());
    hub.present = false;
    Frames(SignalCommandsExecutioner::SendTimeout);
    EXPECT_EQ(hub.requests.size(), 1u);
    EXPECT_EQ(E().TransactionList().size(), 1u);
    EXPECT_FALSE(E().IsSendState());
    EXPECT_TRUE(connection.problems.empty());
    hub.present = true;
    hub.state = Rpc::ConnectivityState::Ready;
    ASSERT_TRUE(RunUntilRequest(6));
    EXPECT_EQ(hub.requests[1].batch.size(), 1u);

    hub.state = Rpc::ConnectivityState::Connecting;
    Fire(9);
    Frames(6);
    ASSERT_TRUE(E().IsSendState());
    E().Dispose();
    EXPECT_EQ(timers.Count(), 0u);
}

// A soft restart after the server came back: the batch made before it still waits for a ready channel
// when the game restarts, and the restart's connect makes the channel Ready before its hub is there. No
// approve call fails on the missing hub (its report would have the hub service tear the new connection
// down), and the old batch does not go out beside the replay of the saved list.
TEST_F(ExecutorTest, ABatchWaitingAcrossASoftRestartGivesWayToTheReplay) {
    E().Initialize();
    hub.state = Rpc::ConnectivityState::TransientFailure;
    Fire(5);
    Frames(6);
    ASSERT_TRUE(E().IsSendState());
    E().OnGameRestarted();
    EXPECT_FALSE(E().IsSendState());
    hub.present = false;
    hub.state = Rpc::ConnectivityState::Ready;  // the new channel, its hub still connecting
    Frames(1);
    hub.present = true;
    EXPECT_FALSE(RunUntilRequest(6));
    EXPECT_EQ(connection.requestProblemSignals, 0);
    EXPECT_TRUE(connection.problems.empty());
    EXPECT_EQ(SavedList(store, E()).size(), 1u);

    TestModels next;
    E().RestoreNotApprovedTransactionList(next.model);
    ASSERT_TRUE(RunUntilRequest(6));
    ASSERT_EQ(hub.requests.size(), 1u);
    EXPECT_EQ(hub.requests[0].batch.size(), 1u);

    // A hub that goes while a batch waits is no failure either: the batch goes once there is one.
    hub.requests[0].answer.SetValue(true);
    hub.state = Rpc::ConnectivityState::Connecting;
    Fire(6);
    Frames(6);
    ASSERT_TRUE(E().IsSendState());
    hub.present = false;
    hub.state = Rpc::ConnectivityState::Ready;
    Frames(1);
    EXPECT_EQ(hub.requests.size(), 1u);
    hub.present = true;
    ASSERT_TRUE(RunUntilRequest(0.1));
    EXPECT_EQ(hub.requests[1].batch.size(), 1u);
    EXPECT_TRUE(connection.problems.empty());
    EXPECT_EQ(connection.requestProblemSignals, 0);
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
