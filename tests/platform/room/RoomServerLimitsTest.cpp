// The seat secret of a rejoin, and what the room server holds at most: a member that does not read is
// dropped, a room's relay history stops at its bound (and rejoins are refused from then on), and
// connections beyond the bound are closed.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <vector>
#include <thread>

#include "platform/room/RoomClient.h"
#include "platform/room/RoomServer.h"

namespace Halvrek::Room {
namespace {

struct Member : RoomClient {
    std::vector<std::string> seen;
    void OnJoinRoomFailed(int32_t code, const std::string&) override { seen.push_back("failed " + std::to_string(code)); }
    void OnPlayerLeftRoom(const RoomPlayer& p) override { seen.push_back("left " + std::to_string(p.ActorNumber)); }
};

bool PumpUntil(std::vector<RoomClient*> clients, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        for (RoomClient* c : clients) c->Service();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Two members in one room; `b` is serviced only when the test says so.
struct Pair {
    explicit Pair(RoomServer& server) {
        a.SetAuthUserId("ua");
        b.SetAuthUserId("ub");
        AppSettings s;
        s.Port = server.Port();
        EXPECT_TRUE(a.ConnectUsingSettings(s));
        EXPECT_TRUE(b.ConnectUsingSettings(s));
        EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return a.IsConnectedAndReady() && b.IsConnectedAndReady(); }));
        RoomOptions o;
        o.PlayerTtlMs = 60000;
        EXPECT_TRUE(a.OpJoinOrCreateRoom("r1", o));
        EXPECT_TRUE(PumpUntil({&a}, [&] { return a.InRoom(); }));
        EXPECT_TRUE(b.OpJoinRoom("r1"));
        EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return b.InRoom() && a.CurrentRoom()->PlayerCount() == 2; }));
    }
    Member a, b;
};

TEST(RoomServerLimits, AMemberThatDoesNotReadIsDroppedNotQueuedWithoutEnd) {
    RoomServerLimits limits;
    limits.maxOutgoingBytesPerConnection = 256 << 10;
    limits.maxRelayHistoryBytesPerRoom = 256 << 20;
    RoomServer server(0, limits);
    Pair p(server);
    // 24 MB to a member that never reads: far more than the socket buffers take.
    const std::vector<uint8_t> chunk(400 << 10, 7);
    for (int i = 0; i < 60 && server.SlowDrops() == 0; ++i) {
        ASSERT_TRUE(p.a.SendRelay(chunk));
        p.a.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(PumpUntil({&p.a}, [&] { return server.SlowDrops() == 1; }));
    ASSERT_TRUE(PumpUntil({&p.a}, [&] { return !p.a.seen.empty() && p.a.seen.back() == "left 2"; }));
    EXPECT_EQ(p.a.CurrentRoom()->PlayerCount(), 1);
    EXPECT_EQ(server.RoomCount(), 1);
}

TEST(RoomServerLimits, ARoomPastItsHistoryBoundRefusesRejoins) {
    RoomServerLimits limits;
    limits.maxRelayHistoryBytesPerRoom = 4 << 10;
    RoomServer server(0, limits);
    Pair p(server);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(p.a.SendRelay(std::vector<uint8_t>(1024, 1)));
    ASSERT_TRUE(PumpUntil({&p.a, &p.b}, [&] { return p.b.RelayInbox().size() == 10; })) << "relayed all the same";
    p.b.DropConnection(DisconnectCause::ClientTimeout);
    p.b.Service();
    ASSERT_TRUE(PumpUntil({&p.a}, [&] { return !p.a.seen.empty() && p.a.seen.back() == "left 2"; }));
    ASSERT_TRUE(p.b.ReconnectAndRejoin());
    ASSERT_TRUE(PumpUntil({&p.a, &p.b}, [&] { return !p.b.seen.empty(); }));
    EXPECT_EQ(p.b.seen.back(), "failed -2");
}

int RawConnect(uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    timeval timeout{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    return fd;
}

TEST(RoomServerLimits, ConnectionsBeyondTheBoundAreClosedAtOnce) {
    RoomServerLimits limits;
    limits.maxConnections = 2;
    RoomServer server(0, limits);
    const int first = RawConnect(server.Port());
    const int second = RawConnect(server.Port());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (server.ConnectionCount() < 2 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const int third = RawConnect(server.Port());
    char byte = 0;
    EXPECT_EQ(recv(third, &byte, 1, 0), 0) << "closed by the server";
    EXPECT_EQ(server.ConnectionCount(), 2);
    close(first);
    close(second);
    close(third);
}

TEST(RoomServerLimits, UnfinishedFramesOfAllConnectionsAreBounded) {
    RoomServerLimits limits;
    limits.maxIncomingBytes = 1 << 20;
    RoomServer server(0, limits);
    // Each parks most of a 1 MiB frame: a length, then 600 kB of its body.
    std::vector<int> fds;
    const std::vector<uint8_t> part(600 << 10, 0);
    for (int i = 0; i < 3; ++i) {
        const int fd = RawConnect(server.Port());
        const uint8_t header[4] = {0xF0, 0xFF, 0x0F, 0x00};  // 0x0FFFF0, little-endian
        ASSERT_EQ(send(fd, header, 4, MSG_NOSIGNAL), 4);
        size_t sent = 0;
        while (sent < part.size()) {
            const ssize_t n = send(fd, part.data() + sent, part.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        fds.push_back(fd);
    }
    // The server reads at its own pace: wait (bounded) until it has dropped what does not fit.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server.ConnectionCount() > 1 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    int closed = 0;
    for (int fd : fds) {
        timeval shortWait{2, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &shortWait, sizeof shortWait);
        char byte = 0;
        const ssize_t n = recv(fd, &byte, 1, 0);  // a close with unread input arrives as a reset
        closed += (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) ? 1 : 0;
    }
    EXPECT_EQ(closed, 2) << "only one 600 kB part fits in 1 MiB";
    EXPECT_EQ(server.ConnectionCount(), 1);
    for (int fd : fds) close(fd);
}

// Abandoned rooms: their histories together stay within the total bound, and a room lives no longer
// than the bounded time to live after its players left, whatever time to live its creator asked for.
TEST(RoomServerLimits, AbandonedRoomsAreBoundedInTotalHistoryAndTimeToLive) {
    RoomServerLimits limits;
    limits.maxRelayHistoryBytesPerRoom = 1 << 20;
    limits.maxRelayHistoryBytesTotal = 8 << 10;
    limits.maxPlayerTtlMs = 200;
    RoomServer server(0, limits);
    AppSettings s;
    s.Port = server.Port();
    Member players[3];
    for (int i = 0; i < 3; ++i) {
        Member& m = players[i];
        m.SetAuthUserId("u" + std::to_string(i));
        ASSERT_TRUE(m.ConnectUsingSettings(s));
        ASSERT_TRUE(PumpUntil({&m}, [&] { return m.IsConnectedAndReady(); }));
        RoomOptions o;
        o.PlayerTtlMs = 2147483647;  // 24.8 days
        ASSERT_TRUE(m.OpJoinOrCreateRoom("room" + std::to_string(i), o));
        ASSERT_TRUE(PumpUntil({&m}, [&] { return m.InRoom(); }));
        ASSERT_TRUE(m.SendRelay(std::vector<uint8_t>(3 << 10, 1)));
        m.Service();
    }
    ASSERT_TRUE(PumpUntil({&players[0], &players[1], &players[2]}, [&] { return server.RelayHistoryBytes() > (4 << 10); }));
    EXPECT_LE(server.RelayHistoryBytes(), size_t{8} << 10);
    EXPECT_EQ(server.RoomCount(), 3);
    for (Member& m : players) {
        m.DropConnection(DisconnectCause::ClientTimeout);
        m.Service();
    }
    EXPECT_TRUE(PumpUntil({}, [&] { return server.RoomCount() == 0; })) << "kept past the bounded time to live";
    EXPECT_EQ(server.RelayHistoryBytes(), 0u);
}

// Connections that never say hello give their slots back after the hello time-out.
TEST(RoomServerLimits, ConnectionsThatNeverSayHelloAreClosedAndTheirSlotsFreed) {
    RoomServerLimits limits;
    limits.maxConnections = 2;
    limits.helloTimeout = std::chrono::milliseconds(200);
    RoomServer server(0, limits);
    const int first = RawConnect(server.Port());
    const int second = RawConnect(server.Port());
    for (int fd : {first, second}) {
        char byte = 0;
        EXPECT_EQ(recv(fd, &byte, 1, 0), 0) << "closed by the server";
    }
    Member late;
    late.SetAuthUserId("late");
    AppSettings s;
    s.Port = server.Port();
    ASSERT_TRUE(late.ConnectUsingSettings(s));
    EXPECT_TRUE(PumpUntil({&late}, [&] { return late.IsConnectedAndReady(); }));
    close(first);
    close(second);
}

TEST(RoomSeat, ARejoinMustBringTheSecretTheRoomGaveItsPlayer) {
    RoomServer server;
    Pair p(server);
    // Another client saying it is "ub" cannot take the seat, and "ub" keeps it.
    Member impostor;
    impostor.SetAuthUserId("ub");
    AppSettings s;
    s.Port = server.Port();
    ASSERT_TRUE(impostor.ConnectUsingSettings(s));
    ASSERT_TRUE(PumpUntil({&impostor}, [&] { return impostor.IsConnectedAndReady(); }));
    ASSERT_TRUE(impostor.OpRejoinRoom("r1"));
    ASSERT_TRUE(PumpUntil({&impostor, &p.a, &p.b}, [&] { return !impostor.seen.empty(); }));
    EXPECT_EQ(impostor.seen.back(), "failed 32748");
    EXPECT_TRUE(p.b.InRoom());
    EXPECT_EQ(p.a.CurrentRoom()->PlayerCount(), 2);
    EXPECT_TRUE(p.a.seen.empty()) << "nobody left";

    // The player itself, after a broken link, comes back with its secret.
    p.b.DropConnection(DisconnectCause::ClientTimeout);
    p.b.Service();
    ASSERT_TRUE(PumpUntil({&p.a}, [&] { return !p.a.seen.empty() && p.a.seen.back() == "left 2"; }));
    ASSERT_TRUE(impostor.OpRejoinRoom("r1"));  // nor while the seat is empty
    ASSERT_TRUE(PumpUntil({&impostor}, [&] { return impostor.seen.size() == 2; }));
    EXPECT_EQ(impostor.seen.back(), "failed 32748");
    ASSERT_TRUE(p.b.ReconnectAndRejoin());
    ASSERT_TRUE(PumpUntil({&p.a, &p.b}, [&] { return p.b.InRoom() && p.a.CurrentRoom()->PlayerCount() == 2; }));
    EXPECT_EQ(p.b.LocalActorNumber(), 2);
}

}  // namespace
}  // namespace Halvrek::Room
