// The hub client over a real gRPC connection to the test server: refused connections, dropped streams,
// stalled calls and the fire-and-forget client.
#include <gtest/gtest.h>

#include <thread>

#include "client/hub/HubArguments.h"
#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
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

TEST_F(HubClientTest, ARefusedTokenFailsTheConnectWithoutTheTokenInAnyText) {
    const std::string wrong = "tok-wrong-0a1b2c3d";
    auto client = Connect(wrong);
    // Checked without an Await: Connect() returns when the outcome is already known, be it success
    // or refusal.
    ASSERT_TRUE(client->Connected().HasError());
    const auto e = ErrorOf(client->Connected());
    EXPECT_EQ(e.Code(), StatusCode::Unauthenticated);
    // The server echoed the header back; the client's texts carry no token.
    EXPECT_NE(e.Detail().find("token refused"), std::string::npos);
    // The detail and what() are separate texts, so each is searched, as are the disconnect status
    // and the whole log further down.
    EXPECT_EQ(e.Detail().find(wrong), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find(wrong), std::string::npos);
    // Completes even for a client that never got as far as being connected, so code waiting for
    // the end of a connection does not hang.
    auto status = client->WaitForDisconnect();
    ASSERT_TRUE(Await(status));
    EXPECT_EQ(status.Get().detail.find(wrong), std::string::npos);
    EXPECT_EQ(log.All().find(wrong), std::string::npos);
    // Calls on a client that never connected fail at once.
    auto alive = client->Keepalive();
    EXPECT_TRUE(alive.HasError());
}

TEST_F(HubClientTest, AServerCertificateFromAnotherAuthorityIsRefused) {
    const auto other = TestCertificates::Generate("Another CA");
    // The new channel trusts only the other authority, so the TLS handshake with the test server
    // fails before any call is sent.
    channel = NewChannel(other.caPem);
    auto client = MetaGameHubClient::Open(*channel, TestToken, SharedLogic::VersionFormatter("1.4.120"),
                                          receiver, queue, log);
    auto connected = client->Connected();
    ASSERT_TRUE(Await(connected));
    EXPECT_EQ(ErrorOf(connected).Code(), StatusCode::Unavailable);
    EXPECT_TRUE(server.Connections().empty());  // the call never reached the server
    Rpc::RpcChannelConfig noRoots;
    noRoots.target = server.Target();
    // Without root certificates the channel is refused on construction, before anything goes over
    // the network.
    EXPECT_THROW(Rpc::RpcChannel{noRoots}, std::invalid_argument);
}

TEST_F(HubClientTest, ADroppedStreamFailsPendingCallsAndEndsTheConnection) {
    server.SetHandler(HubMethods::LoadBattleResults,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    auto results = client->LoadBattleResults();
    // Makes sure the call has reached the server before the stream is cut, so the test covers a
    // call in flight and not one still unsent.
    ASSERT_TRUE(server.WaitUntil([&] { return server.Calls().size() == 1; }, TestTimeout));
    server.DropAll();
    // Asked for after the drop, so it must complete whether the stream ends before or after the
    // question. The pending call fails with the same code.
    auto disconnected = client->WaitForDisconnect();
    ASSERT_TRUE(Await(disconnected));
    ASSERT_TRUE(Await(results));
    EXPECT_EQ(disconnected.Get().code, StatusCode::Unavailable);
    EXPECT_EQ(ErrorOf(results).Code(), StatusCode::Unavailable);
    // No Await here: once the connection has ended, a new call has its error straight away.
    EXPECT_TRUE(client->Keepalive().HasError());
}

TEST_F(HubClientTest, AStalledCallStaysPendingWhileOtherCallsAreAnswered) {
    server.SetHandler(HubMethods::SaveBattleResult,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    auto saved = client->SaveBattleResult(SharedLogic::Messages::BattleResultData{});
    // Answers are matched by message id and not by order, so later calls finish while the first
    // one stays open.
    for (int i = 0; i < 3; ++i) {
        auto alive = client->Keepalive();
        ASSERT_TRUE(Await(alive));
        EXPECT_TRUE(alive.Get());
    }
    EXPECT_FALSE(saved.IsDone());
    auto disposed = client->DisposeAsync();
    ASSERT_TRUE(Await(disposed));
    // No further wait is needed: disposing has ended the open calls by the time it completes. They
    // get Cancelled, where a dropped stream gives Unavailable.
    ASSERT_TRUE(saved.IsDone());
    EXPECT_EQ(ErrorOf(saved).Code(), StatusCode::Cancelled);
    // The server notices the closed stream a little later than the client, hence the wait.
    EXPECT_TRUE(server.WaitUntil([&] { return server.OpenStreams() == 0; }, TestTimeout));
}

TEST_F(HubClientTest, TheFireAndForgetClientCompletesOnceWrittenWithTheDefault) {
    auto client = Connect();
    auto alive = client->FireAndForget().Keepalive();
    ASSERT_TRUE(Await(alive));
    // An answered Keepalive gives true. This one completes without an answer and so holds the
    // default of bool, false, which says nothing about the server.
    EXPECT_FALSE(alive.Get());
    // Completion means only that the call was written, so its arrival has to be waited for.
    ASSERT_TRUE(server.WaitUntil([&] { return server.Calls().size() == 1; }, TestTimeout));
    // With no message id there is nothing for an answer to refer to, which is why the call never
    // counts as pending.
    EXPECT_FALSE(server.Calls()[0].messageId);
    EXPECT_EQ(server.Calls()[0].methodId, HubMethods::Keepalive);
    // The inner client only sends: it neither hands out another such client nor closes the
    // connection, which stays with the outer client.
    EXPECT_THROW(client->fireAndForgetClient.FireAndForget(), std::logic_error);
    EXPECT_THROW((void)client->fireAndForgetClient.DisposeAsync(), std::logic_error);
    EXPECT_EQ(client->PendingCallCount(), 0u);
}

}  // namespace
}  // namespace Halvrek::Testing
