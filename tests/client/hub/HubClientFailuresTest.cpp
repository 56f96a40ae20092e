// The hub client over a real gRPC connection to the test server: error and hostile answers, and
// callbacks.
#include <gtest/gtest.h>

#include <thread>

#include "client/hub/HubArguments.h"
#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "platform/msgpack/MessagePackWriter.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "tests/client/hub/HubClientFixture.h"
#include "tests/platform/msgpack/Hex.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/profile/BattleResultData.h"
#include "wire/messages/profile/BattleResults.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::Testing {
namespace {

using namespace SharedLogic::Hub;
using Halvrek::Wire::Testing::Hex;
using Rpc::RpcException;
using Rpc::StatusCode;
using Action = TestHubServer::Action;

// The handler's number 7 arrives as PermissionDenied and its text as the detail. The failed call
// must also leave the pending count, just as an answered one does.
TEST_F(HubClientTest, AnErrorAnswerFailsTheCallWithItsStatusAndDetail) {
    server.SetHandler(HubMethods::ConfirmPurchase,
                      [](const HubCall&) { return TestHubServer::Reply::Error(7, "purchase denied"); });
    auto client = Connect();
    auto confirmed = client->ConfirmPurchase("gems_100");
    ASSERT_TRUE(Await(confirmed));
    const auto e = ErrorOf(confirmed);
    EXPECT_EQ(e.Code(), StatusCode::PermissionDenied);
    EXPECT_EQ(e.Detail(), "purchase denied");
    EXPECT_EQ(client->PendingCallCount(), 0u);
}

TEST_F(HubClientTest, HostileAnswersAreDroppedWithALogLineAndTheConnectionGoesOn) {
    // Both calls are stalled so that they stay open with known message ids, and the test can write
    // their answers itself.
    server.SetHandler(HubMethods::GetFriends,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    server.SetHandler(HubMethods::RemoveFriend,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    auto friends = client->GetFriends();
    auto removed = client->RemoveFriend("x");
    // The calls travel asynchronously, so their message ids can be read only once the server has
    // recorded both.
    ASSERT_TRUE(server.WaitUntil([&] { return server.Calls().size() == 2; }, TestTimeout));
    const auto calls = server.Calls();

    // Carries the real message id of the GetFriends call, yet must not complete it, because the
    // method id is unknown.
    server.Push(WriteAnswer(*calls[0].messageId, HubMethodId("NoSuchMethod"), Hex("C3")));  // unknown id
    server.Push(WriteAnswer(999, HubMethods::GetFriends, Hex("C3")));                       // no such call
    server.Push(Hex("93 7F 02"));                                                           // cut
    server.Push(Hex("95 01 02 03 04 05"));                                                  // wrong arity
    server.Push(Hex("DD FF FF FF FF 00"));                                                  // huge length
    // The message id and method both fit, and only the result is unreadable. The client can
    // therefore tell whose answer it is and fails that call instead of dropping the message.
    server.Push(
        WriteAnswer(*calls[1].messageId, HubMethods::RemoveFriend, Hex("A3 79 65 73")));  // not a bool
    // One stream keeps its order, so when this last message has failed its call, the five before
    // it have arrived as well.
    ASSERT_TRUE(Await(removed));
    // A full round trip shows that none of the bad messages ended the stream.
    auto alive = client->Keepalive();
    ASSERT_TRUE(Await(alive));
    EXPECT_TRUE(alive.Get());

    EXPECT_FALSE(friends.IsDone());  // an answer it cannot be matched to leaves it pending
    EXPECT_TRUE(removed.HasError());
    EXPECT_TRUE(log.Contains("unknown method id"));
    EXPECT_TRUE(log.Contains("no pending call (message id 999"));
    // A lower bound, so the test does not fix the exact wording logged for each of the five
    // dropped messages.
    EXPECT_GE(std::count_if(
                  log.lines.begin(), log.lines.end(),
                  [](const auto& l) { return l.second.find("Dropped a hub message") != std::string::npos; }),
              3);

    // An answer naming another method than the call fails the call.
    server.Push(WriteAnswer(*calls[0].messageId, HubMethods::Keepalive, Hex("C3")));
    ASSERT_TRUE(Await(friends));
    // The difference from the first push is that Keepalive is a known method. The client can see
    // that call and answer disagree, so it fails the call with Internal instead of leaving it
    // pending.
    EXPECT_EQ(ErrorOf(friends).Code(), StatusCode::Internal);
}

// Each round makes a call the server leaves open, then builds an answer with the right ids and a
// bad ending. Because the ids match, the client must fail that call at once and not leave it to
// the time-out.
TEST_F(HubClientTest, AnAnswerThatDoesNotReadFailsItsCall) {
    server.SetHandler(HubMethods::LoadMetaModel,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    // After the message id and method id: what follows.
    const std::string tails[] = {
        "",             // cut after the method id
        "C3 C3",        // a byte after the message
        "92 01",        // the model cut inside
        "A3 79 65 73",  // a text where the model is a map
    };
    // The server's list of calls grows over the whole loop, so each round waits for one more than
    // the last: 1, 2, 3, 4. Only then is back() the call just made.
    size_t sent = 0;
    for (const auto& tail : tails) {
        auto model = client->LoadMetaModel();
        ++sent;
        ASSERT_TRUE(server.WaitUntil([&] { return server.Calls().size() == sent; }, TestTimeout));
        const auto call = server.Calls().back();
        std::vector<uint8_t> bytes = Hex("93");
        Wire::MessagePackWriter w;
        // The order matters: the client reads the message id first and the method id second. Both
        // are copied from the recorded call, so the tail is the only wrong part.
        w.WriteInt32(*call.messageId);
        w.WriteInt32(call.methodId);
        const auto ids = w.TakeBytes();
        bytes.insert(bytes.end(), ids.begin(), ids.end());
        const auto rest = Hex(tail);
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        server.Push(bytes);
        // The tail is printed on failure, since all cases share these lines and the message would
        // otherwise not tell which one broke.
        ASSERT_TRUE(Await(model)) << tail;
        EXPECT_TRUE(model.HasError()) << tail;
        // One client serves every round, so a zero here also shows that no earlier round left a
        // call behind.
        EXPECT_EQ(client->PendingCallCount(), 0u) << tail;
    }
    auto alive = client->Keepalive();
    ASSERT_TRUE(Await(alive));
    EXPECT_TRUE(alive.Get());
}

TEST_F(HubClientTest, ACallWithNoAnswerFailsAfterTheTimeOut) {
    server.SetHandler(HubMethods::ApproveCommands,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    // Set before the call is made, so that the call below runs under the short limit.
    client->SetCallTimeout(std::chrono::milliseconds(300));
    // Read before the call starts, so the measured time cannot come out shorter than the time-out
    // itself. The steady clock is not moved by changes to the system time.
    const auto started = std::chrono::steady_clock::now();
    auto approved = client->ApproveCommands({});
    ASSERT_TRUE(Await(approved));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    EXPECT_EQ(ErrorOf(approved).Code(), StatusCode::DeadlineExceeded);
    EXPECT_EQ(client->PendingCallCount(), 0u);
    auto alive = client->Keepalive();  // the connection goes on
    ASSERT_TRUE(Await(alive));
    EXPECT_TRUE(alive.Get());
}

TEST_F(HubClientTest, ANilRecordResultReadsAsAbsence) {
    server.SetHandler(HubMethods::GetFriends, [](const HubCall&) { return TestHubServer::Reply::Answer(Hex("C0")); });
    server.SetHandler(HubMethods::LoadProfile, [](const HubCall&) { return TestHubServer::Reply::Answer(Hex("C0")); });
    auto client = Connect();
    auto friends = client->GetFriends();
    auto profile = client->LoadProfile("u1");
    ASSERT_TRUE(Await(friends));
    ASSERT_TRUE(Await(profile));
    // Get() throws for a failed call, so this is settled first. Nil counts as success with an
    // empty optional, and callers have to check has_value() before using the record.
    ASSERT_FALSE(friends.HasError());
    ASSERT_FALSE(profile.HasError());
    EXPECT_FALSE(friends.Get().has_value());
    EXPECT_FALSE(profile.Get().has_value());
}

TEST_F(HubClientTest, CallbacksReachTheReceiverOnTheMainThreadAndUnknownOnesAreDropped) {
    auto client = Connect();
    SharedLogic::Messages::CancelBattleInviteSignal cancelled;
    cancelled.cancelledUserId = "rival";
    // The two bad callbacks go ahead of the two good ones. When both good ones have arrived, the
    // bad ones have already been passed over, and exactly two events means that neither reached
    // the receiver.
    server.Push(WriteCallback(HubMethodId("OnSomethingNew"), Hex("C0")));
    server.Push(WriteCallback(ReceiverMethods::OnFriendRequestAccepted, Hex("92 01 02")));  // not a text
    server.Push(WriteCallback(ReceiverMethods::OnFriendRequestAccepted,
                              HubArguments::Write(std::optional<std::string>("u7"))));
    server.Push(WriteCallback(ReceiverMethods::OnFriendlyBattleCancelled, WritePayload(cancelled)));
    // Callbacks are delivered through the queue, so the receiver hears nothing until this thread
    // pumps it.
    ASSERT_TRUE(PumpUntil(queue, [&] { return receiver.events.size() == 2; }));
    EXPECT_EQ(receiver.events[0], "OnFriendRequestAccepted:u7");
    EXPECT_EQ(receiver.events[1], "OnFriendlyBattleCancelled:rival");
    // The thread that pumps the queue is the test's own, so each recorded id must equal it and not
    // that of a network thread.
    for (const auto& t : receiver.threads) EXPECT_EQ(t, std::this_thread::get_id());
    EXPECT_TRUE(log.Contains("Dropped a callback with an unknown method id"));
    EXPECT_TRUE(log.Contains("Dropped an unreadable callback"));
}

}  // namespace
}  // namespace Halvrek::Testing
