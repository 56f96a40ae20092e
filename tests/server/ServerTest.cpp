// The local server against the client's real directors: sign-in, settings, hub, model approval
// across restarts, token expiry, leaderboards, friends and bad input.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/model/commands/CommandsFactory.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/hashing/Hashing.h"
#include "meta/model/serialization/CommandTransaction.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/resources/AddGoldCommand.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "platform/http/HttpTransfer.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/room/RoomClient.h"
#include "platform/rpc/DuplexStream.h"
#include "server/ServerStore.h"
#include "platform/engine/ContentCatalog.h"
#include "platform/tasks/Clocks.h"
#include "tests/server/ServerTestRig.h"
#include "wire/messages/account/SharedPlayerData.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/LeaderboardEntry.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::Testing {
namespace {

using SharedLogic::Hashing::GenerateHash;
using SharedLogic::MetaModels::CommandTransaction;
using SharedLogic::MetaModels::MetaModel;
namespace Commands = SharedLogic::MetaModels::Commands;

// ServerFixture supplies the server, its options, a working folder and the clients; the helpers
// here turn a client's usual steps into single calls. All of them need a running server, so a test
// sets its options first, then calls StartServer, then uses the helpers.
class ServerTest : public ServerFixture {
protected:
    // Signed in, settings downloaded, hub connected and model loaded.
    TestClient& ReadyClient(std::string deviceId) {
        // The steps build on each other: the hub connection carries the access token from sign-in,
        // and the model is loaded through the hub. Failures are recorded with EXPECT because
        // ASSERT cannot be used in a function that returns a value, so the client comes back even
        // when a step failed.
        TestClient& c = NewClient(std::move(deviceId));
        EXPECT_TRUE(c.SignIn());
        EXPECT_TRUE(c.DownloadSettings());
        EXPECT_EQ(c.ConnectHub(), std::nullopt);
        EXPECT_TRUE(c.LoadModel());
        return c;
    }

    // One HTTP exchange outside the client's request types, checked against the server's authority.
    struct Exchange {
        int32_t status = 0;
        // Holds the Token-Expired response header and stays empty when the answer has none. This
        // separates a 401 for an expired token from a 401 for a token that was never valid.
        std::optional<std::string> tokenExpired;
        int32_t Status() const { return status; }
    };
    // The path is appended to the server's base address as it stands, so callers give it without a
    // leading slash, as in "Admin/CheckConnection". Nothing is added to the headers, so a test
    // that needs a token passes its own.
    Exchange Send(const std::string& method, const std::string& path, Http::HeaderList headers,
                            std::optional<std::string> body = std::nullopt) {
        Http::HttpRequest request;
        request.Method = method;
        request.Url = server->WebBaseAddress() + path;
        request.Headers = std::move(headers);
        request.Body = std::move(body);
        request.Timeout = std::chrono::seconds(10);
        Http::TransportOptions transport;
        // The certificate is checked against the server's own CA file, which the system's trust
        // store does not know.
        transport.CaBundlePath = server->CaPath().string();
        // Keeps a proxy configured on the machine from taking requests meant for the loopback
        // address.
        transport.NoProxy = "127.0.0.1";
        Http::HttpTransfer transfer(request, transport);
        transfer.Perform();
        return Exchange{transfer.Status(), transfer.ResponseHeader("Token-Expired")};
    }

    // A transaction as the client's rules make it: AddGold run on a copy of the client's model.
    static CommandTransaction AddGoldTransaction(const TestClient& c, int32_t amount) {
        // The command runs on a copy, so the client's own model stays as last loaded. A
        // transaction made twice without a reload therefore starts from the same state both times.
        MetaModel copy = c.model;
        // The factory takes a pointer to settings it could change, while the client is const here,
        // hence a copy.
        SharedLogic::GameSettingsModels::GameSettings settings = c.settings;
        // The result hash is left empty at first because it is known only after the command has
        // run.
        CommandTransaction t(std::string(Commands::AddGoldCommand::CommandTypeName),
                             SharedLogic::MetaModels::CommandArguments::Args(Commands::RewardSource::Shop, amount),
                             std::nullopt);
        SharedLogic::MetaModels::CommandsFactory factory(copy, &settings, SharedLogic::MetaModels::MetaCommandTable());
        // The hash depends on the model the command ran on as well as on its arguments. That is
        // why the same transaction is good once and is refused after the stored model has changed.
        t.resultHash = factory.ExecuteCommand(t, false);
        return t;
    }

    // Returns the server's verdict on the whole batch. A refusal has to arrive as a plain false:
    // an error answer also returns false, but it fails the test through the EXPECT before it. The
    // error is tested first so that Get is not called on a failed answer.
    bool Approve(TestClient& c, const std::vector<CommandTransaction>& batch) {
        auto answer = c.hub->ApproveCommands(batch);
        EXPECT_TRUE(c.Await(answer));
        EXPECT_FALSE(answer.HasError());
        return !answer.HasError() && answer.Get();
    }
};

// Walks a new player through the whole start: the two checks made before any sign-in, then the
// tokens, the settings, the hub and the model. It ends by showing that the account follows the
// device while the tokens change with each sign-in.
TEST_F(ServerTest, AGuestSignsInGetsTheBuiltInSettingsAndANewPlayersModel) {
    StartServer();
    TestClient& c = NewClient("device-a");
    auto available = c.Run(c.backend->CheckServerAvailability());
    EXPECT_EQ(available->ResponseCode(), 200);
    auto compatible = c.Run(c.backend->CheckVersionCompatibility());
    EXPECT_EQ(compatible->ResponseCode(), 200);

    ASSERT_TRUE(c.SignIn());
    const std::string userId = c.UserId();
    const std::string firstToken = c.AccessToken();
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // is a prefix test.
    EXPECT_EQ(userId.rfind("u-", 0), 0u);
    EXPECT_FALSE(c.session.Data()->refreshToken.value_or("").empty());

    ASSERT_TRUE(c.DownloadSettings());
    // The same built-in settings are loaded directly in the test, so the comparison shows that
    // nothing was lost or altered on the way through the server and the client's download.
    const auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(builtIn.Settings);
    EXPECT_TRUE(c.settings == *builtIn.Settings);

    ASSERT_EQ(c.ConnectHub(), std::nullopt);
    ASSERT_TRUE(c.LoadModel());
    EXPECT_EQ(c.Gold(), 0);
    // A new player's model already carries a random state, alongside its zero gold.
    EXPECT_TRUE(c.model.lastRandomState.HasValue());
    auto alive = c.hub->Keepalive();
    ASSERT_TRUE(c.Await(alive));
    EXPECT_TRUE(alive.Get());

    // The same device signs in to the same account, with new tokens.
    ASSERT_TRUE(c.SignIn());
    EXPECT_EQ(c.UserId(), userId);
    EXPECT_NE(c.AccessToken(), firstToken);
    // Another device gets another account.
    TestClient& other = NewClient("device-b");
    ASSERT_TRUE(other.SignIn());
    EXPECT_NE(other.UserId(), userId);
}

// Follows two commands from the client's executor to the database, through a server restart and
// back into a freshly loaded model.
TEST_F(ServerTest, ACommandApprovedThroughTheExecutorIsInTheStoredModelAfterARestart) {
    StartServer();
    TestClient& c = ReadyClient("device-a");
    c.StartExecutor();
    c.executor->OnSignal(AddGoldSignal(25));
    c.executor->OnSignal(AddGoldSignal(15));
    // Both transactions are still held by the client, since no frames have run in which the
    // server's approval could arrive.
    EXPECT_EQ(c.SavedTransactions(), 2u);
    // The saved list empties once the server has approved both. A restart count of zero shows that
    // this happened without the client having to start over, and the gold is 25 + 15 = 40.
    ASSERT_TRUE(c.RunUntil([&] { return c.SavedTransactions() == 0; }));
    EXPECT_EQ(c.connection.restarts, 0);
    EXPECT_EQ(c.Gold(), 40);
    // Kept from before the restart, to be compared with what the new server process loads.
    const MetaModel before = c.model;
    // Approved means stored: another connection to the database sees it while the server still runs.
    {
        // Opens the same file through a second store while the server still holds it, so the
        // values read here come from the database and not from the server's memory.
        Server::ServerStore other(options.dataFile);
        const auto stored = other.LoadModel(c.UserId());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->approvedTransactions, 2);
        EXPECT_EQ(Wire::MessagePackSerializer::Deserialize<MetaModel>(stored->bytes).gameResources->Gold->Value, 40);
    }

    // The new server uses the same data file, but the old hub connection ended with the old
    // server, so the client signs in, connects and loads again.
    StopServer();
    StartServer();
    ASSERT_TRUE(c.SignIn());
    ASSERT_EQ(c.ConnectHub(), std::nullopt);
    ASSERT_TRUE(c.LoadModel());
    EXPECT_EQ(c.Gold(), 40);
    MetaModel expected = before;
    // The load time differs between the two loads, so it is copied over before hashing. Any other
    // difference the hash covers would still show.
    expected.loadTime = c.model.loadTime;
    EXPECT_EQ(GenerateHash(expected), GenerateHash(c.model));

    // The restarted server goes on approving from the stored model.
    c.executor->OnSignal(AddGoldSignal(2));
    ASSERT_TRUE(c.RunUntil([&] { return c.SavedTransactions() == 0; }));
    EXPECT_EQ(c.connection.restarts, 0);
    ASSERT_TRUE(c.LoadModel());
    // The model has just been loaded again, so 40 + 2 = 42 is the server's stored figure and not
    // the client's own reckoning.
    EXPECT_EQ(c.Gold(), 42);
}

// Each forgery changes one part of a genuine transaction, so a refusal can be put down to that
// part. Reloading the model afterwards shows that refused batches left nothing behind.
TEST_F(ServerTest, ForgedAndReplayedTransactionsAreRejectedAndTheStoredModelStays) {
    StartServer();
    TestClient& c = ReadyClient("device-a");
    const CommandTransaction genuine = AddGoldTransaction(c, 100);
    CommandTransaction wrongHash = genuine;
    wrongHash.resultHash = std::string("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    CommandTransaction moreGold = genuine;
    // The arguments now ask for 100000 while the hash is still the one computed for 100, so
    // running the command gives a result that does not match.
    moreGold.args = SharedLogic::MetaModels::CommandArguments::Args(Commands::RewardSource::Shop, int32_t{100000});

    EXPECT_FALSE(Approve(c, {wrongHash}));
    EXPECT_FALSE(Approve(c, {moreGold}));
    // One bad transaction sinks its whole batch, the good one before it included.
    EXPECT_FALSE(Approve(c, {genuine, wrongHash}));
    ASSERT_TRUE(c.LoadModel());
    // Zero, although the last batch began with a genuine 100: the good transaction was not kept
    // when the one after it failed.
    EXPECT_EQ(c.Gold(), 0);

    // Built from the model loaded just above, which matches the stored one, so the hash agrees and
    // the batch is taken.
    EXPECT_TRUE(Approve(c, {AddGoldTransaction(c, 100)}));
    // Made on a model the server has moved past (a replay): its hash no longer matches.
    EXPECT_FALSE(Approve(c, {genuine}));
    ASSERT_TRUE(c.LoadModel());
    // The gold is 100 and not 200, so the replayed transaction was not applied a second time.
    EXPECT_EQ(c.Gold(), 100);
}

TEST_F(ServerTest, AnExpiredAccessTokenIsRefreshedOnceAndTheOldTokensStopWorking) {
    // Has to be set before StartServer, which starts the server with these options.
    options.accessTokenLifetime = std::chrono::seconds(1);
    StartServer();
    TestClient& c = NewClient("device-a");
    ASSERT_TRUE(c.SignIn());
    const std::string oldAccess = c.AccessToken();
    const std::string oldRefresh = c.session.Data()->refreshToken.value_or("");
    // Waits 1200 ms against a lifetime of one second, so the access token is past its end with a
    // small margin.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));

    // ConnectHub returns nothing on success and the refusal's text otherwise, so a value here is
    // the expected outcome. A forged token is refused with status 16 as well, which makes the word
    // "expired" the part that tells the two cases apart.
    const auto refused = c.ConnectHub();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("status 16"), std::string::npos) << *refused;
    EXPECT_NE(refused->find("expired"), std::string::npos) << *refused;

    // The web request sees 401 with Token-Expired, refreshes and sends again.
    auto data = c.Run(c.backend->GetPlayerData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->userId, c.UserId());
    // The token changed inside the GetPlayerData call, without the test signing in again. The hub
    // connection that failed above now succeeds with the new token.
    EXPECT_NE(c.AccessToken(), oldAccess);
    EXPECT_EQ(c.ConnectHub(), std::nullopt);

    // A refresh token works once; the access token it replaced is gone.
    auto again = Send("GET", "RefreshAccessToken", {{"accessToken", oldAccess}, {"refreshToken", oldRefresh}});
    // The old pair was used up by the refresh inside GetPlayerData, so presenting it by hand must
    // fail.
    EXPECT_EQ(again.Status(), 401);
    auto stale = Send("GET", "playerData/getPlayerData/", {{"Authorization", "Bearer " + oldAccess}});
    EXPECT_EQ(stale.Status(), 401);

    // Checks both the replaced pair and the current pair, so neither refused nor accepted tokens
    // may appear in the server's log.
    for (const auto& token : {oldAccess, oldRefresh, c.AccessToken(), c.session.Data()->refreshToken.value_or("")})
        EXPECT_FALSE(serverLog.Mentions(token));
}

// Each endpoint takes only its own kind of token: an access token, which goes with every request, must
// never renew itself, and a refresh token must never stand for a player.
TEST_F(ServerTest, EachTokenKindIsTakenOnlyByItsOwnEndpoint) {
    StartServer();
    TestClient& c = NewClient("device-a");
    ASSERT_TRUE(c.SignIn());
    // Both tokens are copied before the requests, because the last case replaces the pair and the
    // final check needs the old one.
    const std::string access = c.AccessToken();
    const std::string refresh = c.session.Data()->refreshToken.value_or("");
    ASSERT_FALSE(refresh.empty());
    struct Case {
        const char* name;
        std::string path;
        Http::HeaderList headers;
        int32_t status;
    };
    // The order matters. The third case puts the access token in the refresh token's place and
    // must be refused without using up the real refresh token, which the fourth case still needs.
    const Case cases[] = {
        {"access token as a player", "playerData/getPlayerData/", {{"Authorization", "Bearer " + access}}, 200},
        {"refresh token as a player", "playerData/getPlayerData/", {{"Authorization", "Bearer " + refresh}}, 401},
        {"access token to renew", "RefreshAccessToken", {{"accessToken", access}, {"refreshToken", access}}, 401},
        // Last: the refresh token works once.
        {"refresh token to renew", "RefreshAccessToken", {{"accessToken", access}, {"refreshToken", refresh}}, 200},
    };
    for (const Case& k : cases) EXPECT_EQ(Send("GET", k.path, k.headers).Status(), k.status) << k.name;
    // The pair that was just accepted is sent once more. It is refused because its refresh token
    // has been spent.
    EXPECT_EQ(Send("GET", "RefreshAccessToken", {{"accessToken", access}, {"refreshToken", refresh}}).Status(), 401);
}

// One player writes an entry and another reads it back through their own connection, so the row
// has to have reached the server's shared board.
TEST_F(ServerTest, ALeaderboardEntryWrittenByOnePlayerIsReadByAnother) {
    StartServer();
    TestClient& a = ReadyClient("device-a");
    TestClient& b = ReadyClient("device-b");
    SharedLogic::Messages::LeaderboardEntry entry;
    entry.userId = b.UserId();  // a player writes only their own row, whatever the entry says
    entry.region = std::string("EU");
    entry.trophyPoints = 120;
    entry.nickname = std::string("Ann");
    auto added = a.hub->AddLeaderboardEntry(entry);
    ASSERT_TRUE(a.Await(added));
    EXPECT_TRUE(added.Get());

    auto boards = b.hub->GetLeaderboards(std::string("EU"));
    ASSERT_TRUE(b.Await(boards));
    ASSERT_FALSE(boards.HasError());
    const auto& values = *boards.Get().values;
    // One entry with region EU shows up on two boards, the region's own and "Global", with one row
    // on each.
    for (const char* board : {"Global", "EU"}) {
        const auto* rows = values.TryGet(board);
        // TryGet gives a pointer to a stored pointer, so both are checked before the row count is
        // read.
        ASSERT_TRUE(rows && *rows && (*rows)->size() == 1u) << board;
        const auto& row = *(**rows)[0];
        // The entry was sent with the other player's id, yet the row bears the sender's.
        EXPECT_EQ(row.userId, a.UserId());
        EXPECT_EQ(row.trophyPoints, 120);
        EXPECT_EQ(row.nickname, std::string("Ann"));
    }
}

// Runs a friendship through both clients: the invitation pushed to one side, the answer pushed
// back to the other, then what friends may do and see. Each push is waited for before the next
// step, because the event checks below rely on their order.
TEST_F(ServerTest, AFriendInvitationIsDeliveredAndAccepted) {
    StartServer();
    TestClient& a = ReadyClient("device-a");
    TestClient& b = ReadyClient("device-b");
    auto invited = a.hub->InviteFriend(b.UserId());
    ASSERT_TRUE(a.Await(invited));
    EXPECT_EQ(invited.Get(), SharedLogic::Messages::FriendInviteResult::Success);
    ASSERT_TRUE(b.RunUntil([&] { return !b.receiver.events.empty(); }));
    EXPECT_EQ(b.receiver.events[0], "OnRequestAddFriend:" + a.UserId());

    auto twice = a.hub->InviteFriend(b.UserId());
    ASSERT_TRUE(a.Await(twice));
    // Repeating an open invitation gets its own result and not an error, and so does inviting an
    // id that has no account.
    EXPECT_EQ(twice.Get(), SharedLogic::Messages::FriendInviteResult::AlreadySent);
    auto nobody = a.hub->InviteFriend(std::string("u-nobody"));
    ASSERT_TRUE(a.Await(nobody));
    EXPECT_EQ(nobody.Get(), SharedLogic::Messages::FriendInviteResult::NotExists);

    auto pending = b.hub->GetFriendInvites();
    ASSERT_TRUE(b.Await(pending));
    ASSERT_TRUE(pending.Get().friendInvites && pending.Get().friendInvites->size() == 1u);
    // The answer names the inviter, so the receiver passes the other player's id here.
    auto accepted = b.hub->AcceptFriend(a.UserId(), true);
    ASSERT_TRUE(b.Await(accepted));
    ASSERT_TRUE(a.RunUntil([&] { return !a.receiver.events.empty(); }));
    EXPECT_EQ(a.receiver.events[0], "OnFriendRequestAccepted:" + b.UserId());

    // Friends may invite each other to a friendly battle; the invitation reaches the other player.
    auto battle = a.hub->InviteFriendlyBattle(b.UserId(), std::string("room-7"), 30,
                                              SharedLogic::PlayerData::CardsData::BattleMode::WinPoints, std::string("loc-1"));
    ASSERT_TRUE(a.Await(battle));
    EXPECT_TRUE(battle.Get());
    // The receiver's list still holds the friend request at index 0, so the battle invitation is
    // its second event.
    ASSERT_TRUE(b.RunUntil([&] { return b.receiver.events.size() == 2u; }));
    EXPECT_EQ(b.receiver.events[1], "OnFriendlyBattleInviteArrived:room-7");
    auto stranger = a.hub->InviteFriendlyBattle(std::string("u-nobody"), std::string("room-8"), 30,
                                                SharedLogic::PlayerData::CardsData::BattleMode::WinPoints, std::nullopt);
    ASSERT_TRUE(a.Await(stranger));
    EXPECT_FALSE(stranger.Get());

    auto profile = a.hub->LoadProfile(b.UserId());
    ASSERT_TRUE(a.Await(profile));
    ASSERT_FALSE(profile.HasError());
    ASSERT_TRUE(profile.Get().has_value());
    EXPECT_EQ(profile.Get()->userId, b.UserId());
    // The friend counts as online while their hub connection is open, as it still is here.
    EXPECT_TRUE(profile.Get()->isOnline);

    // The friendship is read from both ends: each list has one entry, and it names the other
    // player.
    for (TestClient* c : {&a, &b}) {
        auto friends = c->hub->GetFriends();
        ASSERT_TRUE(c->Await(friends));
        ASSERT_TRUE(friends.Get().has_value());
        const auto& states = friends.Get()->friendStates;
        ASSERT_TRUE(states && states->size() == 1u);
        EXPECT_EQ((*states)[0]->userId, c == &a ? b.UserId() : a.UserId());
        EXPECT_TRUE((*states)[0]->isOnline);
    }
}

TEST_F(ServerTest, BadHttpInputGetsAClearStatusAndTheServerKeepsServing) {
    StartServer();
    TestClient& c = NewClient("device-a");
    ASSERT_TRUE(c.SignIn());
    const Http::HeaderList bearer{{"Authorization", "Bearer " + c.AccessToken()}, {"Content-Type", "application/x-msgpack"}};
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        Http::HeaderList headers;
        std::optional<std::string> body;
        int32_t status;
    };
    // Each case breaks one thing. The body cases carry a valid token, so the status answers the
    // body and not the sender; the oversized body is 2 << 20 = 2097152 bytes.
    const std::vector<Case> cases = {
        {"malformed MessagePack", "POST", "playerData/PostPlayerData/", bearer, std::string("\xC1\xFF garbage"), 400},
        {"oversized body", "POST", "playerData/PostPlayerData/", bearer, std::string(2u << 20, 'x'), 413},
        {"unknown endpoint", "GET", "no/such/thing", {}, std::nullopt, 404},
        {"wrong method", "GET", "playerData/PostPlayerData/", bearer, std::nullopt, 405},
        {"forged token", "GET", "playerData/getPlayerData/", {{"Authorization", "Bearer forged-token"}}, std::nullopt, 401},
        {"no token", "GET", "gameSettingsLoader/load/1.4.120", {}, std::nullopt, 401},
        {"other shared rules", "GET", "Admin/CheckVersionCompatibility", {{"SharedLogicVersion", "0.22.0"}}, std::nullopt, 426},
        {"sign-in service the server lacks", "GET", "getClientToken/", {{"accessToken", "x"}, {"authServiceType", "Facebook"}}, std::nullopt, 501},
    };
    for (const auto& k : cases) {
        auto t = Send(k.method, k.path, k.headers, k.body);
        EXPECT_EQ(t.Status(), k.status) << k.name;
        // These tokens are missing or forged, not expired, so the answer must not carry
        // Token-Expired: the client takes that header as its cue to refresh and send again.
        if (k.status == 401) {
            EXPECT_FALSE(t.tokenExpired) << k.name;
        }
    }
    // The player's data as the client posts it is taken, and read back.
    auto posted = c.Run(c.backend->PostPlayerData(SharedLogic::Messages::SharedPlayerData{std::string("Ann"), 7}));
    // Posting and reading back after all the bad requests also shows that the server still serves
    // this player normally.
    EXPECT_EQ(posted->ResponseCode(), 200);
    auto data = c.Run(c.backend->GetPlayerData());
    ASSERT_TRUE(data && data->playerData);
    EXPECT_EQ(data->playerData->Name, std::string("Ann"));
    EXPECT_EQ(data->playerData->IdAvatar, 7);
    EXPECT_FALSE(serverLog.Mentions(c.AccessToken()));
}

// Uses two connections of one player: a raw stream that sends bad messages, and the client's own
// hub, which must go on working. Bad calls get an answer each, while a message that cannot be read
// as a call ends the stream it came on.
TEST_F(ServerTest, BadHubInputGetsAnErrorAnswerAndOtherConnectionsKeepWorking) {
    StartServer();
    TestClient& c = ReadyClient("device-a");
    namespace Hub = SharedLogic::Hub;

    // A raw connection of the same player, writing what the client never would.
    std::vector<Hub::ServerMessage> answers;
    // Opens the hub method with the headers a real client sends, so the connection itself is
    // accepted and the faults lie in the messages alone. Each message received is parsed and kept
    // in order of arrival.
    auto raw = Rpc::DuplexStream::Open(*c.channel, std::string(Hub::HubConnectMethod),
                                       Hub::MetaGameHubClient::ConnectHeaders(c.AccessToken(), SharedLogic::VersionFormatter(ClientVersion)),
                                       c.dispatcher, [&](std::vector<uint8_t> m) { answers.push_back(Hub::ReadServerMessage(m)); });
    ASSERT_TRUE(c.Await(raw->Connected()));
    // A short string where ApproveCommands expects a batch of transactions.
    const std::vector<uint8_t> junkArgument = {0xA3, 'b', 'a', 'd'};
    (void)raw->Write(Hub::WriteCall(1, Hub::HubMethodId("NoSuchMethod"), std::vector<uint8_t>{0xC0}));
    (void)raw->Write(Hub::WriteCall(2, Hub::HubMethods::ApproveCommands, junkArgument));
    (void)raw->Write(Hub::WriteCall(3, Hub::HubMethods::AcceptFriend, std::vector<uint8_t>{0x80}));
    // Three answers on the same stream show that neither an unknown method nor unreadable
    // arguments closed it.
    ASSERT_TRUE(c.RunUntil([&] { return answers.size() == 3u; }));
    // Indexed like the calls: the unknown method gets 12, and the two calls with unreadable
    // arguments get 3. Message ids start at 1, so answer i belongs to call i + 1.
    const int32_t expected[] = {12, 3, 3};
    for (int i = 0; i < 3; ++i) {
        const auto* error = std::get_if<Hub::HubErrorAnswer>(&answers[i]);
        ASSERT_TRUE(error) << i;
        EXPECT_EQ(error->messageId, i + 1);
        EXPECT_EQ(error->statusCode, expected[i]);
        EXPECT_FALSE(error->detail.value_or("").empty());
    }
    // A message that is not a call at all ends that connection only.
    (void)raw->Write({0x92, 0x01});
    auto ended = raw->WaitForDisconnect();
    ASSERT_TRUE(c.Await(ended));
    EXPECT_EQ(ended.Get().code, Rpc::StatusCode::InvalidArgument);

    // The client's own connection, opened before the raw one, still answers after the raw one was
    // ended.
    auto alive = c.hub->Keepalive();
    ASSERT_TRUE(c.Await(alive));
    EXPECT_TRUE(alive.Get());

    // A forged token is refused without being repeated.
    c.session.Data()->accessToken = std::string("forged-token-123");
    const auto refused = c.ConnectHub();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("status 16"), std::string::npos) << *refused;
    EXPECT_EQ(refused->find("forged-token-123"), std::string::npos);
    EXPECT_FALSE(serverLog.Mentions("forged-token-123"));
}

// Two kinds of refusal are told apart: a path of a forbidden form gets 400, while a well-formed
// path with no file to serve gets 404.
TEST_F(ServerTest, TheContentFolderIsServedReadOnlyAndOnlyByPlainPaths) {
    const auto content = folder / "content";
    std::filesystem::create_directories(content / "maps");
    std::ofstream(content / "catalog.json") << R"({"entries": []})";
    std::ofstream(content / "maps" / "m.bin") << "map bytes";
    std::ofstream(folder / "secret.txt") << "not content";
    // The link's name lies inside the content folder but its target lies outside, so a check of
    // the path's text alone would let it through.
    std::filesystem::create_symlink(folder / "secret.txt", content / "maps" / "link.bin");
    options.contentFolder = content;
    StartServer();
    struct Case {
        const char* path;
        int32_t status;
    };
    // With %2F read as a slash, the fourth path climbs from maps to content and then to the parent
    // folder, where secret.txt really exists, so a missing check would answer 200. A folder by
    // itself gets 404 and not a listing.
    for (const Case k : {Case{"content/catalog.json", 200}, Case{"content/maps/m.bin", 200},
                         Case{"content/maps/link.bin", 404}, Case{"content/maps/..%2F..%2Fsecret.txt", 400},
                         Case{"content/.hidden", 400}, Case{"content/maps", 404}, Case{"content/nothing", 404}})
        EXPECT_EQ(Send("GET", k.path, {}).Status(), k.status) << k.path;
    // The file exists and can be read with GET, so 405 is about the method and not the path.
    EXPECT_EQ(Send("POST", "content/catalog.json", {}, std::string("x")).Status(), 405);
}

// A content catalog over the running server, on a folder without its own index: the server lists the
// files it serves, and the catalog finds, fetches and checks them over HTTPS trusting the server's CA.
// Hidden files and links out of the folder are not listed.
TEST_F(ServerTest, AContentCatalogReadsTheFolderThroughTheServersIndex) {
    const auto content = folder / "content";
    std::filesystem::create_directories(content / "maps");
    std::filesystem::create_directories(content / "cards" / "units");
    std::filesystem::create_directories(content / ".git");
    std::ofstream(content / "maps" / "meadow.bin") << "meadow bytes";
    std::ofstream(content / "cards" / "units" / "knight.json") << R"({"hp": 10})";
    std::ofstream(content / "readme.txt") << "about";
    std::ofstream(content / ".git" / "config") << "hidden";
    std::ofstream(folder / "secret.txt") << "not content";
    std::filesystem::create_symlink(folder / "secret.txt", content / "maps" / "link.bin");
    // The folder is filled before the server starts, and the last part of this test relies on the
    // index describing these first versions of the files.
    options.contentFolder = content;
    StartServer();

    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop(realtime, wall);
    Engine::ContentCatalog catalog(loop, Engine::ContentCatalog::RemoteHost{server->WebBaseAddress() + "content", 10, server->CaPath().string()},
                                   folder / "device");
    const Engine::CatalogError init = catalog.Initialize();
    ASSERT_EQ(init.kind, Engine::CatalogErrorKind::None) << (init.chain.empty() ? "" : init.chain.back());
    // Only meadow.bin counts under "maps": "meadow bytes" is 12 characters long, and the link
    // beside it adds nothing.
    EXPECT_EQ(catalog.GetDownloadSize("maps"), 12);

    struct Case {
        const char* key;
        const char* label;  // none: not listed
        const char* bytes;
    };
    // The label is the first folder of the path, so cards/units/knight.json has "cards" and not
    // "units", and a file directly in the content folder has no label.
    for (const Case k : {Case{"maps/meadow.bin", "maps", "meadow bytes"}, Case{"cards/units/knight.json", "cards", R"({"hp": 10})"},
                         Case{"readme.txt", nullptr, "about"}, Case{"maps/link.bin", nullptr, nullptr},
                         Case{".git/config", nullptr, nullptr}, Case{"secret.txt", nullptr, nullptr}}) {
        SCOPED_TRACE(k.key);
        const Engine::CatalogEntry* entry = catalog.Locate(k.key);
        // A case without bytes stands for a file that must not be listed; there is nothing to
        // load, so the remaining checks are skipped.
        if (k.bytes == nullptr) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->size, static_cast<int64_t>(std::string(k.bytes).size()));
        EXPECT_EQ(entry->labels, k.label ? std::vector<std::string>{k.label} : std::vector<std::string>{});
        Engine::CatalogHandle h = catalog.LoadAssetAsync(k.key);
        h.WaitForCompletion();
        EXPECT_EQ(h.Status(), Engine::HandleStatus::Succeeded);
        EXPECT_EQ(h.Result(), k.bytes);
    }
    // What was fetched is kept on the device.
    EXPECT_TRUE(catalog.IsCached("maps/meadow.bin"));
    // The same question gave 12 earlier. The file is on the device now, so nothing is left to
    // download.
    EXPECT_EQ(catalog.GetDownloadSize("maps"), 0);

    // A file changed after the server made its index fails the check on another device.
    std::ofstream(content / "cards" / "units" / "knight.json") << R"({"hp": 99})";
    // The second catalog has its own device folder, so it cannot use what the first one cached.
    // The changed text is as long as the old one, 10 bytes, so a comparison of sizes alone would
    // not notice the change.
    Engine::ContentCatalog other(loop, Engine::ContentCatalog::RemoteHost{server->WebBaseAddress() + "content", 10, server->CaPath().string()},
                                 folder / "other-device");
    ASSERT_EQ(other.Initialize().kind, Engine::CatalogErrorKind::None);
    // The size still comes from the index, which describes the file as it was before the change.
    EXPECT_EQ(other.GetDownloadSize("cards"), 10);
    Engine::CatalogHandle changed = other.DownloadDependenciesAsync("cards");
    changed.WaitForCompletion();
    EXPECT_EQ(changed.Status(), Engine::HandleStatus::Failed);
    EXPECT_EQ(changed.Error().kind, Engine::CatalogErrorKind::DataProcessing);
}

// Two players of the room service the server starts: one room, and battle input relayed between them.
TEST_F(ServerTest, TheRoomServiceMatchesTwoPlayersAndRelaysTheirInput) {
    StartServer();
    // The server reports the port its room service listens on, and zero would leave the clients
    // nothing to connect to.
    ASSERT_NE(server->RoomPort(), 0);
    Room::AppSettings settings;
    settings.Port = server->RoomPort();
    settings.AppVersion = ClientVersion;
    Room::RoomClient a, b;
    a.SetAuthUserId("u-a");
    b.SetAuthUserId("u-b");
    ASSERT_TRUE(a.ConnectUsingSettings(settings));
    ASSERT_TRUE(b.ConnectUsingSettings(settings));
    // Serves both clients in turn, since each makes progress only when its Service is called and
    // either may be waiting for the other. The condition is tested once more after the loop, so
    // one met during the last round still counts.
    auto serviceUntil = [&](const std::function<bool()>& pred) {
        const auto deadline = std::chrono::steady_clock::now() + TestTimeout;
        while (!pred() && std::chrono::steady_clock::now() < deadline) {
            a.Service();
            b.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return pred();
    };
    ASSERT_TRUE(serviceUntil([&] { return a.IsConnectedAndReady() && b.IsConnectedAndReady(); }));
    Room::RoomOptions room;
    ASSERT_TRUE(a.OpJoinOrCreateRoom("battle-1", room));
    // The first player is in the room before the second asks for it, so the second joins an
    // existing room instead of racing to create it.
    ASSERT_TRUE(serviceUntil([&] { return a.InRoom(); }));
    ASSERT_TRUE(b.OpJoinOrCreateRoom("battle-1", room));
    // Being in the room on one side is not enough: the first client must also have learned of the
    // second, so that its relay is not sent while it still counts itself alone.
    ASSERT_TRUE(serviceUntil([&] { return b.InRoom() && a.CurrentRoom()->PlayerCount() == 2; }));
    ASSERT_TRUE(a.SendRelay({1, 2, 3}));
    ASSERT_TRUE(serviceUntil([&] { return !b.RelayInbox().empty(); }));
    EXPECT_EQ(b.RelayInbox().front().Bytes, (std::vector<uint8_t>{1, 2, 3}));
}

// A client that stops half-way through its request gets 408 after the read time-out, and the
// requests of others are served meanwhile.
TEST_F(ServerTest, ASlowClientTimesOutWhileOthersAreServed) {
    // Without TLS the test can write half a request straight to a socket. The short read time-out
    // keeps the wait for the 408 brief.
    options.plainHttp = true;
    options.webReadTimeout = std::chrono::milliseconds(300);
    StartServer();
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server->WebPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // One header is sent, but the blank line that ends the headers is not, so the server has to go
    // on waiting for the rest.
    const std::string part = "GET /Admin/CheckConnection HTTP/1.1\r\nHost: x\r\n";
    ASSERT_EQ(::send(fd, part.data(), part.size(), 0), static_cast<ssize_t>(part.size()));

    // Runs while the half-sent request is still open, so a server that handled one connection at a
    // time would be held up here.
    EXPECT_EQ(Send("GET", "Admin/CheckConnection", {}).Status(), 200);

    // Limits the wait to 5 seconds, far above the server's 300 ms, so the test fails instead of
    // hanging if no answer comes.
    timeval wait{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer(256, '\0');
    const ssize_t n = ::recv(fd, answer.data(), answer.size(), 0);
    ::close(fd);
    // Zero would mean that the server closed the connection without a word, and a negative value
    // that the receive failed or timed out.
    ASSERT_GT(n, 0);
    // Cuts off the unused zero bytes, so that a failure prints only what was received.
    answer.resize(static_cast<size_t>(n));
    EXPECT_EQ(answer.rfind("HTTP/1.1 408 ", 0), 0u) << answer;
}

// A friendly battle goes only to a friend who is online: a stranger is refused whether online or not,
// and so is a player whose friend invitation is still unanswered.
TEST_F(ServerTest, AFriendlyBattleInvitationReachesOnlyAFriend) {
    StartServer();
    TestClient& a = ReadyClient("device-a");
    TestClient& pending = ReadyClient("device-pending");
    TestClient& stranger = ReadyClient("device-stranger");
    // Goes through the full sign-in before being disconnected, so the account exists and is merely
    // offline, unlike an id the server has never seen.
    TestClient& offline = ReadyClient("device-offline");
    auto invited = a.hub->InviteFriend(pending.UserId());
    ASSERT_TRUE(a.Await(invited));
    ASSERT_EQ(invited.Get(), SharedLogic::Messages::FriendInviteResult::Success);
    ASSERT_TRUE(pending.RunUntil([&] { return !pending.receiver.events.empty(); }));
    // Removes the friend request, so that the check for an empty list at the end speaks of battle
    // invitations alone.
    pending.receiver.events.clear();
    offline.DisconnectHub();

    struct Case {
        const char* name;
        TestClient* target;
    };
    // The three targets differ in being online and in having an open invitation, but none is a
    // friend, so each call must answer false as an ordinary result.
    for (const Case c : {Case{"online stranger", &stranger}, Case{"unanswered invitation", &pending},
                         Case{"offline stranger", &offline}}) {
        auto battle = a.hub->InviteFriendlyBattle(c.target->UserId(), std::string("room-x"), 30,
                                                  SharedLogic::PlayerData::CardsData::BattleMode::WinPoints, std::nullopt);
        ASSERT_TRUE(a.Await(battle)) << c.name;
        EXPECT_FALSE(battle.Get()) << c.name;
    }
    // Nothing arrives at the online players (a second's worth of frames for anything under way).
    a.RunUntil([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_TRUE(stranger.receiver.events.empty());
    EXPECT_TRUE(pending.receiver.events.empty());
}

}  // namespace
}  // namespace Halvrek::Testing
