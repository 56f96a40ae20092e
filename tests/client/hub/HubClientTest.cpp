// The hub client over a real gRPC connection to the test server: connecting, answers and arguments.
#include <gtest/gtest.h>

#include <thread>

#include "client/hub/HubArguments.h"
#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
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

// The order of steps matters here. The model is set first because the server answers LoadMetaModel
// with an error while it has no model bytes, and the channel is made by hand because Connect makes
// one only when none exists, which lets the idle state be seen before connecting.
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
    // The fixture opens the client with version 1.4.120, and the header carries its first two
    // parts.
    EXPECT_EQ(headers.find("versionbalancer")->second, "1.4");

    std::thread::id continuation;
    auto loaded = client->LoadMetaModel();
    // The continuation runs while Await pumps the queue on this thread. A default thread id equals
    // that of no running thread, so the comparison below also fails if the continuation never ran.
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
    // A call without arguments sends a single nil byte, C0.
    EXPECT_EQ(calls[0].argument, Hex("C0"));
    EXPECT_EQ(client->PendingCallCount(), 0u);

    auto disposed = client->DisposeAsync();
    ASSERT_TRUE(Await(disposed));
    channel->Dispose();
    EXPECT_EQ(channel->State(), Rpc::ConnectivityState::Shutdown);
}

TEST_F(HubClientTest, AnswersAreMatchedByMessageIdNotByOrder) {
    // Stall records the call but sends nothing back, so the test decides when and in which order
    // the answers go out.
    server.SetHandler(HubMethods::LoadProfile,
                      [](const HubCall&) { return TestHubServer::Reply::With(Action::Stall); });
    auto client = Connect();
    auto first = client->LoadProfile("a");
    auto second = client->LoadProfile("b");
    // Both calls must have arrived before the copy is taken, since calls[0] and calls[1] are used
    // below.
    ASSERT_TRUE(server.WaitUntil([&] { return server.Calls().size() == 2; }, TestTimeout));
    const auto calls = server.Calls();
    auto answer = [&](const HubCall& call) {
        SharedLogic::Messages::PlayerProfileData profile;
        // Read gives a tuple even for one argument. The user id is echoed into the profile, so
        // each answer shows which call it belongs to.
        profile.userId = std::get<0>(HubArguments::Read<std::optional<std::string>>(call.argument));
        // Push writes to every open stream, which is enough here because one client is connected.
        server.Push(WriteAnswer(*call.messageId, call.methodId, WritePayload(profile)));
    };
    answer(calls[1]);
    ASSERT_TRUE(Await(second));
    // The later call is answered first. A client that matched by arrival would have completed the
    // first one with profile "b".
    EXPECT_FALSE(first.IsDone());
    answer(calls[0]);
    ASSERT_TRUE(Await(first));
    EXPECT_EQ(first.Get()->userId, "a");
    EXPECT_EQ(second.Get()->userId, "b");
}

TEST_F(HubClientTest, ArgumentsTravelInTheirContractForms) {
    // Without these handlers the server would answer with an error, and the HasError checks below
    // would fail. C0 is nil, the result of a call that returns nothing.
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
    // Two arguments are wrapped in an array: 92 opens two items, A2 75 31 is the text "u1" and C3
    // is true.
    EXPECT_EQ(calls[0].argument, Hex("92 A2 75 31 C3"));
    // A single argument goes bare, without an array, so the enum value 2 is the one byte 02.
    EXPECT_EQ(calls[1].argument, Hex("02"));
}

}  // namespace
}  // namespace Halvrek::Testing
