// The hub service against a real hub server: connect and retries, heartbeat, reconnect, tear-down,
// presence and the background keep-alive.
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "tests/client/connection/ConnectionTestSupport.h"
#include "tests/platform/msgpack/Hex.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::Testing {
namespace {

using namespace SharedLogic::Hub;
using Halvrek::Wire::Testing::Hex;
using R = Client::ServerCommunicationResult;

// Takes the hubs director through its life against a real server: connecting, retrying, beating,
// reconnecting and closing. Two kinds of time are at work. Pauses and heartbeats follow the
// hand-driven clocks and pass only through Advance, while network answers need real time and
// arrive as PumpUntil runs zero-length frames. A test therefore pumps until a step has visibly
// happened and only then moves the clocks. The server's connections and calls, the log and the
// recorded problems are the evidence.
class HubsDirectorTest : public HubFixture {};

TEST_F(HubsDirectorTest, ConnectsWithItsHeadersAndBeatsEveryEighteenSeconds) {
    EXPECT_TRUE(hubs->HasChannel());
    EXPECT_EQ(hubs->MetaGameHub(), nullptr);
    EXPECT_TRUE(server.Connections().empty());  // construction does not connect

    auto hub = Connect();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hubs->MetaGameHub(), hub.get());
    EXPECT_EQ(hubs->ChannelState(), Rpc::ConnectivityState::Ready);
    const auto headers = server.Connections().at(0);
    EXPECT_EQ(headers.find("authorization")->second, std::string("Bearer ") + TestToken);
    // The fixture passes "1.4.120"; only the first two parts are sent.
    EXPECT_EQ(headers.find("versionbalancer")->second, "1.4");
    EXPECT_TRUE(log.Contains("Connection is established."));

    ASSERT_TRUE(WaitForCalls(HubMethods::Keepalive, 1));  // the first beat follows the connect at once
    // The server sees the call before the client has its answer. Waiting for this line makes sure
    // the first beat is over before the clocks move.
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("IsAlive: True ms: "); }));
    Advance(17.9);
    // The condition never holds, so this simply pumps for 50 ms of real time, in which a beat sent
    // too early would reach the server. The result is false by design.
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(CallsOf(HubMethods::Keepalive).size(), 1u);
    Advance(0.1);
    EXPECT_TRUE(WaitForCalls(HubMethods::Keepalive, 2));
    // The token went out in a header but must not appear anywhere in the log.
    EXPECT_EQ(log.All().find(TestToken), std::string::npos);
}

TEST_F(HubsDirectorTest, ARefusedTokenIsRefreshedAndRetriedAtOnce) {
    tokens.token = "tok-stale-0000";
    auto hub = Connect();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(tokens.refreshes, 1);
    // One connection carried the stale token and one the fresh token, which the double supplies
    // after the first refresh. No pause lay between them, so the clocks never had to move.
    EXPECT_EQ(server.Connections().size(), 2u);
    EXPECT_EQ(LogCount("Retry after"), 0u);
    EXPECT_TRUE(problems.empty());
}

TEST_F(HubsDirectorTest, SixRefusalsMeanSixRefreshesThreeSecondsApartThenOneReportAndOneDesyncRestart) {
    const std::string stale = "tok-stale-7777";
    tokens.token = stale;
    // Six refreshes never get near 100, so the token stays stale throughout.
    tokens.tokenGoodAfterRefreshes = 100;
    // Connect() would only pump until its time ran out, as the pauses end only when the test
    // advances the clocks.
    auto connecting = hubs->ConnectToMetaGameHub(false);
    // The first refusal is retried at once with the fresh token; the next ones wait.
    ASSERT_TRUE(PumpUntil([&] { return server.Connections().size() == 2u; }));
    // Two tries have been made by now and each of the four pauses leads to one more, six in all.
    // During pause i the server has therefore seen i + 1 connections: two in the first, five in
    // the fourth.
    for (size_t i = 1; i <= 4; ++i) {
        ASSERT_TRUE(PumpUntil([&] { return LogCount("refused again. Retry after 3 seconds...") == i; }));
        Advance(2.9);
        PumpUntil([] { return false; }, std::chrono::milliseconds(30));
        EXPECT_EQ(server.Connections().size(), i + 1) << "the pause is not over yet";
        Advance(0.1);
    }
    ASSERT_TRUE(PumpUntil([&] { return connecting.IsCompleted(); }));
    auto hub = connecting.GetResult();
    EXPECT_EQ(hub, nullptr);
    // The last refusal is followed by a refresh too, although no try comes after it.
    EXPECT_EQ(tokens.refreshes, 6);
    EXPECT_EQ(server.Connections().size(), 6u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ProblemType, Net::Problems::ConnectToMetaHubFailed);
    EXPECT_NE(problems[0].Message.find("token refused"), std::string::npos);
    EXPECT_NE(problems[0].Message.find("; \n tryCount: 6"), std::string::npos);
    EXPECT_EQ(problems[0].Message.find(stale), std::string::npos);  // the client scrubs its token
    // Nobody closes the dialog in this test, so the connect must end without waiting for the
    // player's answer.
    EXPECT_EQ(dialog.shown, std::vector<R>{R::InternetNotAvailable});
    EXPECT_EQ(connectionErrors, 1);
    EXPECT_EQ(hubs->MetaGameHub(), nullptr);
    EXPECT_FALSE(hubs->HasChannel());  // the connection-error signal tore the connection down
}

TEST_F(HubsDirectorTest, AnUnreachableServerIsTriedSixTimesThreeSecondsApart) {
    // A server is started only to obtain an address and is then destroyed, so connecting to that
    // address fails.
    auto unreachable = std::make_unique<TestHubServer>(SharedCertificates(), TestToken);
    const std::string target = unreachable->Target();
    unreachable.reset();  // nothing listens there any more
    hubs = MakeHubs(target);
    // Passing true makes this a reconnect, which is reported under its own problem name below.
    auto connecting = hubs->ConnectToMetaGameHub(true);
    // Unlike the refused token, every failed try is followed by a pause here, the sixth included,
    // so the connect ends only after 18 simulated seconds.
    for (size_t i = 1; i <= 6; ++i) {
        ASSERT_TRUE(PumpUntil([&] { return LogCount("Retry after 3 seconds...") == i; })) << log.All();
        Advance(2.9);
        EXPECT_EQ(LogCount("Connecting to the server..."), i);  // the pause is not over yet
        Advance(0.1);
    }
    ASSERT_TRUE(PumpUntil([&] { return connecting.IsCompleted(); }));
    EXPECT_EQ(connecting.GetResult(), nullptr);
    EXPECT_EQ(LogCount("Connecting to the server..."), 6u);
    // The part before the semicolon is empty; with a refused token the server's reason is in the
    // message.
    EXPECT_EQ(ProblemTexts(), std::vector<std::string>{"ReconnectToMetaHubFailed: ; \n tryCount: 6"});
    EXPECT_EQ(dialog.shown, std::vector<R>{R::InternetNotAvailable});
}

TEST_F(HubsDirectorTest, ALostConnectionIsReconnectedASecondLaterAndTheModelFetchedAgain) {
    SharedLogic::MetaModels::MetaModel model;
    // A seed of 42 shows that the model in the signal is the one the server holds.
    model.randomSeed = 42;
    server.SetModelBytes(WritePayload(model));
    std::vector<Meta::MetaModelRef> reloaded;
    auto sub = signals.Subscribe<Meta::MetaModelReloadedSignal>(
        std::function<void(const Meta::MetaModelReloadedSignal&)>(
            [&](const Meta::MetaModelReloadedSignal& s) { reloaded.push_back(s.metaModel); }));
    auto first = Connect();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(WaitForCalls(HubMethods::Keepalive, 1));

    server.DropAll();
    auto disconnected = first->WaitForDisconnect();
    // The client must have noticed the loss before the clocks move, or the 0.9 s would not count
    // towards the pause before the reconnect.
    ASSERT_TRUE(PumpUntil([&] { return disconnected.IsDone(); }));
    Advance(0.9);
    EXPECT_EQ(server.Connections().size(), 1u);
    Advance(0.1);
    // The reload signal comes at the end of the chain. The checks that follow pump no more frames,
    // so the reconnect and its log lines must be done by then.
    ASSERT_TRUE(PumpUntil([&] { return !reloaded.empty(); })) << log.All();
    EXPECT_TRUE(log.Contains("Disconnected from the server. Canceled: False"));
    EXPECT_TRUE(log.Contains("Reconnecting to the server..."));
    EXPECT_TRUE(log.Contains("Reconnected."));
    EXPECT_EQ(server.Connections().size(), 2u);
    EXPECT_EQ(reloaded[0]->randomSeed, 42);
    ASSERT_NE(hubs->MetaGameHub(), nullptr);
    EXPECT_NE(hubs->MetaGameHub(), first.get());
    // A loss that is repaired at the first try is not reported as a problem.
    EXPECT_TRUE(problems.empty());
}

TEST_F(HubsDirectorTest, AnAccountSwitchDropsTheConnectionForGood) {
    auto hub = Connect();
    ASSERT_NE(hub, nullptr);
    // Taken before the signal is fired, since the director gives up its hub in response.
    auto disconnected = hub->WaitForDisconnect();
    signals.Fire(Client::DisconnectMetaHubSignal{});
    ASSERT_TRUE(PumpUntil([&] { return !hubs->HasChannel() && disconnected.IsDone(); }));
    EXPECT_EQ(hubs->MetaGameHub(), nullptr);
    EXPECT_EQ(hubs->ChannelState(), Rpc::ConnectivityState::Shutdown);
    // The watcher reports after the same second as with a lost connection, but this time as
    // cancelled, and that keeps it from reconnecting.
    Advance(1.0);
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("Disconnected from the server. Canceled: True"); }));
    // Five more seconds would be ample for a reconnect, so a single connection on the server shows
    // that none was tried.
    Advance(5.0);
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(server.Connections().size(), 1u);
    EXPECT_FALSE(log.Contains("Reconnecting"));

    // The next connect makes a new channel.
    auto again = Connect();
    EXPECT_NE(again, nullptr);
    EXPECT_TRUE(hubs->HasChannel());
}

TEST_F(HubsDirectorTest, DisposingDuringAConnectEndsItWithSkipRetry) {
    auto connecting = hubs->ConnectToMetaGameHub(false);
    // No frame has run since the connect was started, so the dispose meets it during its first
    // try. That is why the report below says "tryCount: 0".
    auto disposed = hubs->Dispose();
    ASSERT_TRUE(PumpUntil([&] { return connecting.IsCompleted() && disposed.IsCompleted(); }));
    EXPECT_EQ(connecting.GetResult(), nullptr);
    EXPECT_TRUE(log.Contains("Skip retry"));
    // Even a connect ended on purpose is reported as failed.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].ProblemType, Net::Problems::ConnectToMetaHubFailed);
    EXPECT_NE(problems[0].Message.find("tryCount: 0"), std::string::npos);
    // Gives a stream that was already on its way 100 ms of real time to open and be closed again.
    PumpUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(server.OpenStreams(), 0u);  // a connect that lands after the shutdown is closed again
}

TEST_F(HubsDirectorTest, AConnectMadeWhileADisposeClosesTheOldHubKeepsItsChannel) {
    // A soft restart: the connection-error restart disposes the connection, and the start scene connects
    // again before the old hub's call has closed. The new hub must keep a channel that reports Ready, or
    // everything that waits for a ready channel (the heartbeat, the approval of commands) waits for good.
    auto old = Connect();
    ASSERT_NE(old, nullptr);
    auto disposed = hubs->Dispose();
    // The test depends on this overlap: if the dispose were already over, the new connect would
    // prove nothing.
    ASSERT_FALSE(disposed.IsCompleted());  // the old hub's call closes over the network
    auto connecting = hubs->ConnectToMetaGameHub(false);
    ASSERT_TRUE(PumpUntil([&] { return disposed.IsCompleted() && connecting.IsCompleted(); })) << log.All();
    const auto hub = connecting.GetResult();
    ASSERT_NE(hub, nullptr);
    // The old hub is still held by this test, so a new one cannot have the same address.
    EXPECT_NE(hub.get(), old.get());
    EXPECT_EQ(hubs->MetaGameHub(), hub.get());
    ASSERT_TRUE(hubs->HasChannel());
    // The old dispose has finished by now, and its late end must not have taken the new channel
    // along.
    EXPECT_EQ(hubs->ChannelState(), Rpc::ConnectivityState::Ready);
    // The old hub's call is closed, the new one's is not.
    EXPECT_TRUE(PumpUntil([&] { return server.OpenStreams() == 1u; }));
}

TEST_F(HubsDirectorTest, PresenceFollowsScenesAndFocus) {
    hubs->UpdatePlayerGameStatus(SharedLogic::Messages::PlayerGameStatus::InLobby);  // no hub yet
    EXPECT_TRUE(PumpUntil([&] { return log.Contains("Skip update status\nmetaGameHub is null"); }));

    server.SetHandler(HubMethods::UpdateGameStatus, [](const HubCall&) { return TestHubServer::Reply::Answer({0xC0}); });
    ASSERT_NE(Connect(), nullptr);
    // Four signals lead to three calls. The statuses compared below are 00 for the lobby, 01 for
    // the battle scene and 02 for the lost focus; the start scene sends nothing.
    signals.Fire(Client::SceneLoadedSignal{"Lobby"});
    signals.Fire(Client::SceneLoadedSignal{"StartScene"});
    signals.Fire(Client::SceneLoadedSignal{"Forest_2"});
    signals.FireId("OnApplicationFocus", false);
    ASSERT_TRUE(WaitForCalls(HubMethods::UpdateGameStatus, 3));
    EXPECT_EQ(background.lastDelay, 5000);
    // The double counts up from 100, so its first task is 101.
    EXPECT_EQ(hubs->BackgroundTaskId(), 101);
    EXPECT_TRUE(log.Contains("Unfocused. Start Task: 101"));

    // The heartbeat uses the same call, so the background run is measured against the number
    // already sent.
    const size_t beats = CallsOf(HubMethods::Keepalive).size();
    background.Invoke(101);
    ASSERT_TRUE(WaitForCalls(HubMethods::Keepalive, beats + 1));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("Background IsAlive: True"); }));
    EXPECT_TRUE(background.stopped.empty());  // a good answer leaves the task running

    // Set before the focus returns, because the status sent then follows the scene state: the
    // fourth call is 01, as for the battle scene.
    scenes.battle = true;
    signals.FireId("OnApplicationFocus", true);
    // No frame runs in between, so the task is stopped while the focus signal is being handled.
    EXPECT_EQ(background.stopped, std::vector<int32_t>{101});
    ASSERT_TRUE(WaitForCalls(HubMethods::UpdateGameStatus, 4));
    std::vector<std::vector<uint8_t>> sent;
    for (const auto& c : CallsOf(HubMethods::UpdateGameStatus)) sent.push_back(c.argument);
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{Hex("00"), Hex("01"), Hex("02"), Hex("01")}));

    const size_t lines = log.lines.size();
    hubs->BackgroundTask(101);  // a late run while in focus again does nothing
    EXPECT_EQ(log.lines.size(), lines);
    EXPECT_EQ(background.stopped.size(), 1u);
    // An expired task must not be remembered as running; -1 means there is none.
    hubs->BackgroundTaskExpired(101);
    EXPECT_EQ(hubs->BackgroundTaskId(), -1);
}

TEST_F(HubsDirectorTest, TheBackgroundTaskStopsItselfWhenTheChannelIsNotReady) {
    signals.FireId("OnApplicationFocus", false);  // a channel exists but never connected
    // The check of the channel needs no frames: the log line and the stop are there as soon as the
    // callback returns.
    background.Invoke(101);
    EXPECT_TRUE(log.Contains("Skip Background IsAlive. Channel: Idle"));
    EXPECT_EQ(background.stopped, std::vector<int32_t>{101});

    auto disposed = hubs->Dispose();
    ASSERT_TRUE(PumpUntil([&] { return disposed.IsCompleted(); }));
    signals.FireId("OnApplicationFocus", false);
    background.Invoke(102);
    // Compared as a whole line, since the earlier "Channel: Idle" line contains this text too.
    // After the dispose there is no channel and so no state to name.
    EXPECT_EQ(log.lines.back().second, "Skip Background IsAlive. Channel: ");
    EXPECT_EQ(background.stopped, (std::vector<int32_t>{101, 102}));
}

TEST_F(HubsDirectorTest, AFailedApprovalRequestWatchesTheHubAgain) {
    // With no hub the watcher counts as disconnected at once: a second later it reconnects.
    server.SetModelBytes(WritePayload(SharedLogic::MetaModels::MetaModel{}));
    // The test never connects by itself, so a hub can only come from the watcher this signal
    // starts. The server is given a model first because a reconnect also fetches one.
    signals.Fire(Client::CommandsApprovedRequestProblemSignal{});
    Advance(1.0);
    ASSERT_TRUE(PumpUntil([&] { return hubs->MetaGameHub() != nullptr; })) << log.All();
    EXPECT_TRUE(log.Contains("metaGameHub is null"));
    EXPECT_TRUE(log.Contains("Reconnecting to the server..."));
}

}  // namespace
}  // namespace Halvrek::Testing
