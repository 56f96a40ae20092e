/*
 * Checks how searchers are matched to rooms: first the filter evaluation alone, then clients
 * connected to a room server in the same process. Filter and Options are built from the same four
 * numbers, one for what a searcher accepts and one for what its room advertises if it has to open
 * one. Clients advance only while PumpUntil services them, so each request is followed by a wait
 * on the state it should bring about. What the callbacks report is kept as text in Recorder for
 * later comparison.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

#include "platform/room/RoomClient.h"
#include "platform/room/RoomServer.h"

namespace Halvrek::Room {
namespace {

// Callbacks land in call order as short strings, so a test can wait on the last entry or compare
// it exactly. OnJoinedRoom reads CurrentRoom(), which must therefore be set before that callback
// runs.
struct Recorder : RoomClient {
    std::vector<std::string> seen;
    void OnConnectedToMaster() override { seen.push_back("master"); }
    void OnJoinedRoom() override { seen.push_back("joined " + CurrentRoom()->Name); }
    void OnJoinRoomFailed(int32_t code, const std::string&) override { seen.push_back("failed " + std::to_string(code)); }
    void OnPlayerEnteredRoom(const RoomPlayer& p) override { seen.push_back("entered " + p.UserId); }
    void OnPlayerLeftRoom(const RoomPlayer& p) override { seen.push_back("left " + std::to_string(p.ActorNumber)); }
    void OnDisconnected(DisconnectCause c) override { seen.push_back(std::string("disconnected ") + DisconnectCauseName(c)); }
};

// Services the listed clients in turn, then tests the condition, pausing a millisecond between
// rounds. A client left out of the list is not serviced here. False means five seconds passed
// without the condition holding, which turns a hang into a failed assertion.
bool PumpUntil(std::vector<RoomClient*> clients, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        for (RoomClient* c : clients) c->Service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The property names must agree with those in Filter: C0 mode, C1 the creator's trophies, C2 and
// C3 the lowest and highest trophies it accepts. The minute-long PlayerTtlMs far outlasts the
// waits here, so a dropped player's seat is still there to rejoin.
RoomOptions Options(int32_t mode, int32_t trophies, int32_t lo, int32_t hi) {
    RoomOptions o;
    o.PlayerTtlMs = 60000;
    o.CustomRoomProperties = {{"C0", mode}, {"C1", trophies}, {"C2", lo}, {"C3", hi}};
    o.CustomRoomPropertiesForLobby = {"C0", "C1", "C2", "C3"};
    return o;
}

// The match has to hold both ways, bounds included: the searcher's trophies lie in the room's
// C2..C3, and the room's C1 lies in the searcher's lo..hi. Filter(1, 120, 70, 170) fits a room of
// 1, 100, 50, 150 because 50 <= 120 <= 150 and 70 <= 100 <= 170.
std::string Filter(int32_t mode, int32_t trophies, int32_t lo, int32_t hi) {
    return "C0 == " + std::to_string(mode) + " AND C2 <= " + std::to_string(trophies) + " AND C3 >= " +
           std::to_string(trophies) + " AND C1 >= " + std::to_string(lo) + " AND C1 <= " + std::to_string(hi);
}

TEST(RoomFilter, ChecksEveryTermAndRefusesWhatDoesNotParse) {
    const Properties room{{"C0", 1}, {"C1", 100}, {"C2", 50}, {"C3", 150}};
    struct Case { std::string filter; bool match; bool parses; };
    // With 140 and 101..180, the searcher fits the room's 50..150, and only C1 >= 101 fails
    // against 100. An absent property such as C9 is a plain mismatch, not a parse error.
    const Case cases[] = {
        {Filter(1, 120, 70, 170), true, true},
        {Filter(2, 120, 70, 170), false, true},    // other mode
        {Filter(1, 160, 110, 210), false, true},   // joiner outside the creator's window
        {Filter(1, 140, 101, 180), false, true},   // creator outside the joiner's window
        {"C0 == 1 OR C1 >= 0", false, false},
        {"C0 == x", false, false},
        {"C9 == 1", false, true},
    };
    for (const Case& c : cases) {
        bool parsed = false;
        EXPECT_EQ(MatchesSqlFilter(c.filter, room, &parsed), c.match) << c.filter;
        EXPECT_EQ(parsed, c.parses) << c.filter;
    }
}

// The server places a joiner by the lobby filter: windows that do not overlap, or another mode,
// open a room of their own.
TEST(RoomService, JoinersOutsideTheFilterGetARoomOfTheirOwn) {
    struct Case { const char* what; int32_t mode, trophies, lo, hi; bool together; };
    const Case cases[] = {
        {"overlapping windows, same mode", 1, 120, 70, 170, true},
        {"windows apart", 1, 300, 250, 350, false},
        {"joiner's window short of the creator", 1, 140, 101, 180, false},
        {"other mode", 2, 100, 50, 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, so a room left by one case cannot take in the searcher of
        // the next.
        RoomServer server;
        Recorder a, b;
        a.SetAuthUserId("ua");
        b.SetAuthUserId("ub");
        AppSettings s;
        s.Port = server.Port();
        ASSERT_TRUE(a.ConnectUsingSettings(s));
        ASSERT_TRUE(b.ConnectUsingSettings(s));
        ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.IsConnectedAndReady() && b.IsConnectedAndReady(); }));
        ASSERT_TRUE(a.OpJoinRandomOrCreateRoom("SqlLobby", Filter(1, 100, 50, 150), Options(1, 100, 50, 150)));
        // The room must exist before b searches; otherwise b could open the first one itself.
        ASSERT_TRUE(PumpUntil({&a}, [&] { return a.InRoom(); }));
        ASSERT_TRUE(b.OpJoinRandomOrCreateRoom("SqlLobby", Filter(c.mode, c.trophies, c.lo, c.hi),
                                               Options(c.mode, c.trophies, c.lo, c.hi)));
        ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.InRoom(); }));
        if (c.together) {
            // b can be in the room before a has been told, so a's own count is waited for
            // separately.
            ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.CurrentRoom()->PlayerCount() == 2; }));
            EXPECT_EQ(a.CurrentRoom()->Name, b.CurrentRoom()->Name);
        } else {
            EXPECT_NE(a.CurrentRoom()->Name, b.CurrentRoom()->Name);
            EXPECT_EQ(b.CurrentRoom()->PlayerCount(), 1);
            EXPECT_TRUE(b.IsMasterClient());
        }
    }
}

// A room takes searchers up to its size and not one more: the next searcher, though the filter
// matches, opens a room of its own, and a join by name is refused as full.
TEST(RoomService, AFullRoomTakesNoFurtherSearcher) {
    for (const int32_t size : {2, 3}) {
        SCOPED_TRACE(size);
        RoomServer server;
        AppSettings s;
        s.Port = server.Port();
        // Held by pointer so that the addresses stored in `all` stay valid while this vector
        // grows.
        std::vector<std::unique_ptr<Recorder>> players;
        std::vector<RoomClient*> all;
        for (int32_t i = 0; i <= size; ++i) {
            players.push_back(std::make_unique<Recorder>());
            players.back()->SetAuthUserId("u" + std::to_string(i));
            all.push_back(players.back().get());
            ASSERT_TRUE(players.back()->ConnectUsingSettings(s));
        }
        ASSERT_TRUE(PumpUntil(all, [&] {
            return std::all_of(players.begin(), players.end(), [](const auto& p) { return p->IsConnectedAndReady(); });
        }));
        RoomOptions options = Options(1, 100, 50, 150);
        options.MaxPlayers = size;
        // Joining one at a time fixes the roles: player 0 opens the room, players up to size - 1
        // fill it, and player `size` finds it full.
        for (int32_t i = 0; i <= size; ++i) {
            Recorder& p = *players[i];
            ASSERT_TRUE(p.OpJoinRandomOrCreateRoom("SqlLobby", Filter(1, 100, 50, 150), options));
            ASSERT_TRUE(PumpUntil(all, [&] { return p.InRoom(); })) << i;
        }
        const std::string first = players[0]->CurrentRoom()->Name;
        for (int32_t i = 1; i < size; ++i) EXPECT_EQ(players[i]->CurrentRoom()->Name, first) << i;
        ASSERT_TRUE(PumpUntil(all, [&] { return players[0]->CurrentRoom()->PlayerCount() == size; }));
        Recorder& extra = *players[size];
        EXPECT_NE(extra.CurrentRoom()->Name, first);
        EXPECT_EQ(extra.CurrentRoom()->PlayerCount(), 1);

        // Out of its own room, the extra player asks for the full one by name.
        ASSERT_TRUE(extra.OpLeaveRoom());
        // Leaving is complete only when the client is also ready again, since the next join needs
        // that.
        ASSERT_TRUE(PumpUntil(all, [&] { return !extra.InRoom() && extra.IsConnectedAndReady(); }));
        // Drops the entries of the earlier join, so that seen[0] below is the answer to the join
        // by name.
        extra.seen.clear();
        ASSERT_TRUE(extra.OpJoinRoom(first));
        ASSERT_TRUE(PumpUntil(all, [&] { return !extra.seen.empty(); }));
        EXPECT_EQ(extra.seen[0], "failed " + std::to_string(ErrorCode::GameFull));
        EXPECT_EQ(players[0]->CurrentRoom()->PlayerCount(), size);
    }
}

TEST(RoomService, MatchesTwoPlayersRelaysInputAndHandsHistoryToARejoiner) {
    RoomServer server;
    Recorder a, b;
    a.SetAuthUserId("ua");
    b.SetAuthUserId("ub");
    AppSettings s;
    s.Port = server.Port();
    ASSERT_TRUE(a.ConnectUsingSettings(s));
    ASSERT_TRUE(b.ConnectUsingSettings(s));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.IsConnectedAndReady() && b.IsConnectedAndReady(); }));
    ASSERT_TRUE(a.OpJoinRandomOrCreateRoom("SqlLobby", Filter(1, 100, 50, 150), Options(1, 100, 50, 150)));
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.InRoom(); }));
    ASSERT_TRUE(b.OpJoinRandomOrCreateRoom("SqlLobby", Filter(1, 120, 70, 170), Options(1, 120, 70, 170)));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.InRoom() && a.CurrentRoom()->PlayerCount() == 2; }));
    EXPECT_EQ(a.CurrentRoom()->Name, b.CurrentRoom()->Name);
    EXPECT_TRUE(a.IsMasterClient());
    EXPECT_FALSE(b.IsMasterClient());
    EXPECT_EQ(b.LocalActorNumber(), 2);

    ASSERT_TRUE(a.SendRelay({1, 2, 3}));
    ASSERT_TRUE(b.SendRelay({9}));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return !a.RelayInbox().empty() && !b.RelayInbox().empty(); }));
    EXPECT_EQ(b.RelayInbox().front().SenderActor, 1);
    EXPECT_EQ(b.RelayInbox().front().Bytes, (std::vector<uint8_t>{1, 2, 3}));
    // a finds b's input at the front of its inbox, not its own {1, 2, 3}.
    EXPECT_EQ(a.RelayInbox().front().SenderActor, 2);

    b.DropConnection(DisconnectCause::ClientTimeout);
    // DropConnection does not call back by itself; the disconnect is reported by the next Service.
    // The empty() test guards back().
    EXPECT_TRUE(b.seen.empty() || b.seen.back() != "disconnected ClientTimeout");
    b.Service();
    EXPECT_EQ(b.seen.back(), "disconnected ClientTimeout");
    // Waits until a has heard of the departure, so the rejoin does not race the server's handling
    // of the broken link.
    ASSERT_TRUE(PumpUntil({&a}, [&] { return a.CurrentRoom()->PlayerCount() == 1; }));
    ASSERT_TRUE(b.ReconnectAndRejoin());
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.InRoom() && a.CurrentRoom()->PlayerCount() == 2; }));
    // The old seat is given back; a fresh join would not keep number 2.
    EXPECT_EQ(b.LocalActorNumber(), 2);
    // b already held a's input before the drop, so a history added to the old inbox would make
    // three entries.
    ASSERT_EQ(b.RelayInbox().size(), 2u);  // the whole history, its own input included
    EXPECT_EQ(b.RelayInbox()[0].SenderActor, 1);
    EXPECT_EQ(b.RelayInbox()[1].SenderActor, 2);

    Recorder c;
    c.SetAuthUserId("uc");
    ASSERT_TRUE(c.ConnectUsingSettings(s));
    ASSERT_TRUE(PumpUntil({&c}, [&] { return c.IsConnectedAndReady(); }));
    const std::string name = a.CurrentRoom()->Name;
    // A user who never had a seat is refused in an existing room, with a different code from the
    // one for an unknown room name below.
    ASSERT_TRUE(c.OpRejoinRoom(name));
    // Connecting has already recorded "master", so the wait looks for the "failed" prefix instead
    // of any entry.
    ASSERT_TRUE(PumpUntil({&c}, [&] { return !c.seen.empty() && c.seen.back().rfind("failed", 0) == 0; }));
    EXPECT_EQ(c.seen.back(), "failed 32765");
    ASSERT_TRUE(c.OpRejoinRoom("no-such-room"));
    // The last entry already starts with "failed" from the first refusal, so only the full new
    // code ends this wait.
    ASSERT_TRUE(PumpUntil({&c}, [&] { return c.seen.back() == "failed 32758"; }));
}

}  // namespace
}  // namespace Halvrek::Room
