// The hub client over a real gRPC connection to the test server.
#include <gtest/gtest.h>

#include <thread>

#include "client/hub/HubArguments.h"
#include "client/hub/HubMessages.h"
#include "client/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "tests/client/hub/support/HubTestSupport.h"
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

template <class T>
RpcException ErrorOf(const Rpc::Pending<T>& p) {
    try {
        (void)p.Get();
    } catch (const RpcException& e) {
        return e;
    }
    ADD_FAILURE() << "the call did not fail with an RpcException";
    return RpcException(StatusCode::OK, "");
}

class HubClientTest : public HubServerFixture {};

TEST_F(HubClientTest, ConnectsWithItsHeadersAndAnswersReachTheMainThread) {
    SharedLogic::MetaModels::MetaModel model;
    model.randomSeed = 42;
    server.SetModelBytes(WritePayload(model));
    channel = NewChannel(SharedCertificates().caPem);
    EXPECT_EQ(channel->State(), Rpc::ConnectivityState::Idle);  // making a channel does not connect
    auto client = Connect();
    ASSERT_FALSE(client->Connected().HasError());
    EXPECT_EQ(channel->State(), Rpc::ConnectivityState::Ready);
    EXPECT_EQ(static_cast<int>(Rpc::ConnectivityState::Ready), 2);

    const auto headers = server.Connections().at(0);
    EXPECT_EQ(headers.find("authorization")->second, std::string("Bearer ") + TestToken);
    EXPECT_EQ(headers.find("versionbalancer")->second, "1.4");

    std::thread::id continuation;
    auto loaded = client->LoadMetaModel();
    loaded.Then([&](const auto&) { continuation = std::this_thread::get_id(); });
    auto alive = client->Keepalive();
    ASSERT_TRUE(Await(loaded));
    ASSERT_TRUE(Await(alive));
    EXPECT_EQ(loaded.Get().randomSeed, 42);
    EXPECT_TRUE(alive.Get());
    EXPECT_EQ(continuation, std::this_thread::get_id());

    // A per-connection counter: the first calls of a connection are 1 and 2.
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].messageId, 1);
    EXPECT_EQ(calls[1].messageId, 2);
    EXPECT_EQ(calls[0].argument, Hex("C0"));
    EXPECT_EQ(client->PendingCallCount(), 0u);

    auto disposed = client->DisposeAsync();
    ASSERT_TRUE(Await(disposed));
    channel->Dispose();
    EXPECT_EQ(channel->State(), Rpc::ConnectivityState::Shutdown);
}

TEST_F(HubClientTest, AnswersAreMatchedByMessageIdNotByOrder) {
    server.SetHandler(HubMethods::LoadProfile,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    auto first = client->LoadProfile("a");
    auto second = client->LoadProfile("b");
    ASSERT_TRUE(server.WaitUntil([&] { return server.Calls().size() == 2; }, TestTimeout));
    const auto calls = server.Calls();
    auto answer = [&](const HubCall& call) {
        SharedLogic::Messages::PlayerProfileData profile;
        profile.userId = std::get<0>(HubArguments::Read<std::optional<std::string>>(call.argument));
        server.Push(WriteAnswer(*call.messageId, call.methodId, WritePayload(profile)));
    };
    answer(calls[1]);
    ASSERT_TRUE(Await(second));
    EXPECT_FALSE(first.IsDone());
    answer(calls[0]);
    ASSERT_TRUE(Await(first));
    EXPECT_EQ(first.Get().userId, "a");
    EXPECT_EQ(second.Get().userId, "b");
}

TEST_F(HubClientTest, ArgumentsTravelInTheirContractForms) {
    server.SetHandler(HubMethods::AcceptFriend,
                      [](const HubCall&) { return TestHubServer::Reply::Answer({0xC0}); });
    server.SetHandler(HubMethods::UpdateGameStatus,
                      [](const HubCall&) { return TestHubServer::Reply::Answer({0xC0}); });
    auto client = Connect();
    auto accepted = client->AcceptFriend("u1", true);
    auto status = client->UpdateGameStatus(SharedLogic::Messages::PlayerGameStatus::GameHidden);
    ASSERT_TRUE(Await(accepted));
    ASSERT_TRUE(Await(status));
    EXPECT_FALSE(accepted.HasError());
    EXPECT_FALSE(status.HasError());
    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].methodId, HubMethods::AcceptFriend);
    EXPECT_EQ(calls[0].argument, Hex("92 A2 75 31 C3"));
    EXPECT_EQ(calls[1].argument, Hex("02"));
}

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
    server.SetHandler(HubMethods::GetFriends,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    server.SetHandler(HubMethods::RemoveFriend,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    auto friends = client->GetFriends();
    auto removed = client->RemoveFriend("x");
    ASSERT_TRUE(server.WaitUntil([&] { return server.Calls().size() == 2; }, TestTimeout));
    const auto calls = server.Calls();

    server.Push(WriteAnswer(*calls[0].messageId, HubMethodId("NoSuchMethod"), Hex("C3")));  // unknown id
    server.Push(WriteAnswer(999, HubMethods::GetFriends, Hex("C3")));                       // no such call
    server.Push(Hex("93 01 02"));                                                           // cut
    server.Push(Hex("95 01 02 03 04 05"));                                                  // wrong arity
    server.Push(Hex("DD FF FF FF FF 00"));                                                  // huge length
    server.Push(
        WriteAnswer(*calls[1].messageId, HubMethods::RemoveFriend, Hex("A3 79 65 73")));  // not a bool
    ASSERT_TRUE(Await(removed));
    auto alive = client->Keepalive();
    ASSERT_TRUE(Await(alive));
    EXPECT_TRUE(alive.Get());

    EXPECT_FALSE(friends.IsDone());  // an answer it cannot be matched to leaves it pending
    EXPECT_TRUE(removed.HasError());
    EXPECT_TRUE(log.Contains("unknown method id"));
    EXPECT_TRUE(log.Contains("no pending call (message id 999"));
    EXPECT_GE(std::count_if(
                  log.lines.begin(), log.lines.end(),
                  [](const auto& l) { return l.second.find("Dropped a hub message") != std::string::npos; }),
              3);

    // An answer naming another method than the call fails the call.
    server.Push(WriteAnswer(*calls[0].messageId, HubMethods::Keepalive, Hex("C3")));
    ASSERT_TRUE(Await(friends));
    EXPECT_EQ(ErrorOf(friends).Code(), StatusCode::Internal);
}

TEST_F(HubClientTest, CallbacksReachTheReceiverOnTheMainThreadAndUnknownOnesAreDropped) {
    auto client = Connect();
    SharedLogic::Messages::CancelBattleInviteSignal cancelled;
    cancelled.cancelledUserId = "rival";
    server.Push(WriteCallback(HubMethodId("OnSomethingNew"), Hex("C0")));
    server.Push(WriteCallback(ReceiverMethods::OnFriendRequestAccepted, Hex("92 01 02")));  // not a text
    server.Push(WriteCallback(ReceiverMethods::OnFriendRequestAccepted,
                              HubArguments::Write(std::optional<std::string>("u7"))));
    server.Push(WriteCallback(ReceiverMethods::OnFriendlyBattleCancelled, WritePayload(cancelled)));
    ASSERT_TRUE(PumpUntil(queue, [&] { return receiver.events.size() == 2; }));
    EXPECT_EQ(receiver.events[0], "OnFriendRequestAccepted:u7");
    EXPECT_EQ(receiver.events[1], "OnFriendlyBattleCancelled:rival");
    for (const auto& t : receiver.threads) EXPECT_EQ(t, std::this_thread::get_id());
    EXPECT_TRUE(log.Contains("Dropped a callback with an unknown method id"));
    EXPECT_TRUE(log.Contains("Dropped an unreadable callback"));
}

TEST_F(HubClientTest, ARefusedTokenFailsTheConnectWithoutTheTokenInAnyText) {
    const std::string wrong = "tok-wrong-0a1b2c3d";
    auto client = Connect(wrong);
    ASSERT_TRUE(client->Connected().HasError());
    const auto e = ErrorOf(client->Connected());
    EXPECT_EQ(e.Code(), StatusCode::Unauthenticated);
    // The server echoed the header back; the client's texts carry no token.
    EXPECT_NE(e.Detail().find("token refused"), std::string::npos);
    EXPECT_EQ(e.Detail().find(wrong), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find(wrong), std::string::npos);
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
    channel = NewChannel(other.caPem);
    auto client = MetaGameHubClient::Open(*channel, TestToken, SharedLogic::VersionFormatter("1.4.120"),
                                          receiver, queue, log);
    auto connected = client->Connected();
    ASSERT_TRUE(Await(connected));
    EXPECT_EQ(ErrorOf(connected).Code(), StatusCode::Unavailable);
    EXPECT_TRUE(server.Connections().empty());  // the call never reached the server
    Rpc::RpcChannelConfig noRoots;
    noRoots.target = server.Target();
    EXPECT_THROW(Rpc::RpcChannel{noRoots}, std::invalid_argument);
}

TEST_F(HubClientTest, ADroppedStreamFailsPendingCallsAndEndsTheConnection) {
    server.SetHandler(HubMethods::LoadBattleResults,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    auto results = client->LoadBattleResults();
    ASSERT_TRUE(server.WaitUntil([&] { return server.Calls().size() == 1; }, TestTimeout));
    server.DropAll();
    auto disconnected = client->WaitForDisconnect();
    ASSERT_TRUE(Await(disconnected));
    ASSERT_TRUE(Await(results));
    EXPECT_EQ(disconnected.Get().code, StatusCode::Unavailable);
    EXPECT_EQ(ErrorOf(results).Code(), StatusCode::Unavailable);
    EXPECT_TRUE(client->Keepalive().HasError());
}

TEST_F(HubClientTest, AStalledCallStaysPendingWhileOtherCallsAreAnswered) {
    server.SetHandler(HubMethods::SaveBattleResult,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    auto saved = client->SaveBattleResult(SharedLogic::Messages::BattleResultData{});
    for (int i = 0; i < 3; ++i) {
        auto alive = client->Keepalive();
        ASSERT_TRUE(Await(alive));
        EXPECT_TRUE(alive.Get());
    }
    EXPECT_FALSE(saved.IsDone());
    auto disposed = client->DisposeAsync();
    ASSERT_TRUE(Await(disposed));
    ASSERT_TRUE(saved.IsDone());
    EXPECT_EQ(ErrorOf(saved).Code(), StatusCode::Cancelled);
    EXPECT_TRUE(server.WaitUntil([&] { return server.OpenStreams() == 0; }, TestTimeout));
}

TEST_F(HubClientTest, TheFireAndForgetClientCompletesOnceWrittenWithTheDefault) {
    auto client = Connect();
    auto alive = client->FireAndForget().Keepalive();
    ASSERT_TRUE(Await(alive));
    EXPECT_FALSE(alive.Get());
    ASSERT_TRUE(server.WaitUntil([&] { return server.Calls().size() == 1; }, TestTimeout));
    EXPECT_FALSE(server.Calls()[0].messageId);
    EXPECT_EQ(server.Calls()[0].methodId, HubMethods::Keepalive);
    EXPECT_THROW(client->fireAndForgetClient.FireAndForget(), std::logic_error);
    EXPECT_THROW((void)client->fireAndForgetClient.DisposeAsync(), std::logic_error);
    EXPECT_EQ(client->PendingCallCount(), 0u);
}

}  // namespace
}  // namespace Halvrek::Testing
