/*
 * Runs the room server on a thread of its own, listening on the loopback address. Each pass of Run
 * polls the sockets, accepts and reads, gives every complete frame to Handle, drops failed and
 * slow connections, writes queued output and expires abandoned seats. Handlers do not write to
 * sockets: Send queues bytes on a connection and the write step sends them later. Connections and
 * rooms refer to each other by id and name, not by pointer, so either can go first. The
 * constructor fills State before the thread starts, and the destructor touches it again after the
 * join.
 */
#include "platform/room/RoomServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/room/RoomProtocol.h"

namespace Halvrek::Room {

namespace {

using Clock = std::chrono::steady_clock;

// One client link. While it has no seat, room is empty and actor is 0. closing means its output
// queue overflowed and a drop is due; Send adds nothing more to it.
struct Conn {
    int fd = -1;
    std::vector<uint8_t> in;
    // Whole frames queued by Send; after a partial write the unsent rest stays at the front.
    std::vector<uint8_t> out;
    bool hello = false;
    Clock::time_point accepted = Clock::now();
    std::string userId;
    std::string nick;
    Properties playerProps;  // the player's properties outside a room
    std::string room;
    int32_t actor = 0;
    bool closing = false;
};

// A seat in a room. In a room with a time to live above 0 it outlives its connection, which is
// what makes a rejoin possible.
struct Member {
    RoomPlayer player;
    // Given to the player when it takes the seat; a rejoin must bring it back. The user id alone is
    // what the client says it is.
    std::string seatSecret;
    int connId = -1;  // -1 while inactive
    // Has a meaning only while connId is -1; Expire measures the time to live from here.
    Clock::time_point droppedAt{};
};

struct RoomData {
    std::string name;
    RoomOptions options;
    Properties props;
    std::map<int32_t, Member> members;  // by actor number
    // Numbers are not given out twice in a room, so a sender in the relay history cannot be
    // mistaken for a later player.
    int32_t nextActor = 1;
    // Sender and payload of the relayed messages in arrival order, replayed to a player who
    // rejoins.
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> relayHistory;
    size_t relayHistoryBytes = 0;
    bool relayHistoryLost = false;
    std::string filterLobby;

    // The master is the lowest actor number with a live connection, worked out on each call: with
    // actors 1, 2 and 3 and a broken link for 1, it is 2. The result is 0 when nobody is
    // connected. Code that changes a connId or erases a member therefore reads it before and
    // after.
    [[nodiscard]] int32_t Master() const {
        for (const auto& [actor, m] : members)
            if (m.connId >= 0) return actor;
        return 0;
    }
};

// Eight random 32-bit words, each written as eight hex digits with the lowest four bits first,
// make 64 characters.
std::string NewSecret() {
    static constexpr char hex[] = "0123456789abcdef";
    std::random_device device;
    std::string secret;
    for (int i = 0; i < 8; ++i) {
        const uint32_t word = device();
        for (int k = 0; k < 8; ++k) secret += hex[(word >> (4 * k)) & 0xF];
    }
    return secret;
}

// Same time whatever prefix matches, so the answer's timing does not lead to the secret.
bool SameSecret(const std::string& a, const std::string& b) {
    // Two empty strings do not count as equal, so a missing secret matches no seat. The early
    // return on length tells nothing new, as NewSecret gives every secret the same length.
    if (a.size() != b.size() || a.empty()) return false;
    unsigned diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

struct RoomServer::State {
    RoomServerLimits limits;
    std::vector<int> slow;  // connections to drop: their outgoing queue is full
    int listenFd = -1;
    // Ids start at 1 and count up, so an id waiting in a drop list does not come to mean a newer
    // connection. Run uses 0 for the listener, and -1 means no connection.
    int nextConnId = 1;
    std::map<int, Conn> conns;
    std::map<std::string, RoomData> rooms;
    int roomSerial = 0;
    size_t relayHistoryTotal = 0;  // every room's relayHistoryBytes

    // The history goes as a whole, because a rejoining client could not tell one with gaps from a
    // full one. Rejoin refuses this room from then on, while live relaying continues.
    void ForgetHistory(RoomData& room) {
        relayHistoryTotal -= room.relayHistoryBytes;
        room.relayHistoryBytes = 0;
        room.relayHistoryLost = true;
        room.relayHistory.clear();
        // clear keeps the capacity; this asks for the memory itself to be released.
        room.relayHistory.shrink_to_fit();
    }

    // Queues a frame whole or not at all, so the receiver's stream is not cut inside a frame. On
    // overflow the connection is only marked and listed, since callers are often walking a member
    // list or holding a reference to the connection; Run drops it later.
    void Send(int connId, std::vector<uint8_t> frame) {
        auto it = conns.find(connId);
        if (it == conns.end() || it->second.closing) return;
        if (it->second.out.size() + frame.size() > limits.maxOutgoingBytesPerConnection) {
            it->second.closing = true;
            slow.push_back(connId);
            return;
        }
        it->second.out.insert(it->second.out.end(), frame.begin(), frame.end());
    }
    // Connection ids start at 1, so -1 for except leaves nobody out.
    void Broadcast(const RoomData& room, const std::vector<uint8_t>& frame, int except) {
        for (const auto& [actor, m] : room.members)
            if (m.connId >= 0 && m.connId != except) Send(m.connId, frame);
    }

    // Needs c.actor and the seat's connId to be set already, since the master, the player list and
    // the secret are worked out from them.
    void SendJoined(RoomData& room, Conn& c, int connId) {
        FrameWriter w(Op::Joined);
        w.Text(room.name).I32(room.options.MaxPlayers).I32(c.actor).I32(room.Master()).Props(room.props);
        w.I32(static_cast<int32_t>(room.members.size()));
        for (auto& [actor, m] : room.members) {
            // The flag is derived from connId here and is not updated when a link breaks.
            m.player.IsInactive = m.connId < 0;
            w.Player(m.player);
        }
        // The secret is part of Member and not of RoomPlayer, so the list above does not give the
        // other seats' secrets away.
        const auto mine = room.members.find(c.actor);
        w.Text(mine != room.members.end() ? mine->second.seatSecret : std::string());
        Send(connId, w.Finish());
    }

    // Gives the connection a new seat; callers have checked that it has none and that the room
    // takes it. The newcomer gets the whole room in Joined, the others just the new player.
    void Enter(RoomData& room, Conn& c, int connId) {
        const int32_t masterBefore = room.Master();
        Member m;
        m.player.ActorNumber = room.nextActor++;
        m.player.UserId = c.userId;
        m.player.NickName = c.nick;
        m.player.CustomProperties = c.playerProps;
        m.seatSecret = NewSecret();
        m.connId = connId;
        c.room = room.name;
        c.actor = m.player.ActorNumber;
        room.members[c.actor] = m;
        SendJoined(room, c, connId);
        Broadcast(room, FrameWriter(Op::PlayerEntered).Player(m.player).Finish(), connId);
        if (masterBefore != room.Master() && masterBefore != 0)
            Broadcast(room, FrameWriter(Op::MasterChanged).I32(room.Master()).Finish(), -1);
    }

    // Inactive seats count as well: with MaxPlayers 2 and one broken link the room stays full
    // until that player leaves, or until Expire frees the seat.
    [[nodiscard]] int32_t Present(const RoomData& room) const { return static_cast<int32_t>(room.members.size()); }

    void Fail(int connId, Op op, int32_t code, const std::string& message) {
        Send(connId, FrameWriter(op).I32(code).Text(message).Finish());
    }

    // The new room has no members, and a room is erased when its last member is removed, so the
    // caller must seat someone at once. The returned reference stays valid as long as the room
    // exists, because std::map does not move its entries.
    RoomData& Create(const std::string& name, const RoomOptions& options) {
        RoomData& room = rooms[name];
        room.name = name;
        room.options = options;
        // The client's wish is held between 0 and the server's limit; with 0 a seat goes together
        // with its connection.
        room.options.PlayerTtlMs = std::clamp(options.PlayerTtlMs, 0, limits.maxPlayerTtlMs);
        room.props = options.CustomRoomProperties;
        return room;
    }

    // A member leaves for good (left the room, or its time to live ran out).
    void Remove(RoomData& room, int32_t actor) {
        auto it = room.members.find(actor);
        if (it == room.members.end()) return;
        // For an inactive member the others got PlayerLeft when its link broke, so it is not sent
        // a second time.
        const bool wasActive = it->second.connId >= 0;
        const int32_t masterBefore = room.Master();
        room.members.erase(it);
        if (wasActive) Broadcast(room, FrameWriter(Op::PlayerLeft).I32(actor).Finish(), -1);
        if (room.Master() != masterBefore && room.Master() != 0)
            Broadcast(room, FrameWriter(Op::MasterChanged).I32(room.Master()).Finish(), -1);
        // The last seat takes the room along. Its bytes come off the total first, and the caller's
        // reference to the room is dead afterwards.
        if (room.members.empty()) {
            relayHistoryTotal -= room.relayHistoryBytes;
            rooms.erase(room.name);
        }
    }

    // Closes a connection and either keeps its seat for a rejoin or removes it. An unknown id is
    // ignored, which is needed: a link already listed as dead can be dropped by another client's
    // rejoin in the same round.
    void Drop(int connId) {
        auto it = conns.find(connId);
        if (it == conns.end()) return;
        Conn& c = it->second;
        if (!c.room.empty()) {
            auto r = rooms.find(c.room);
            if (r != rooms.end()) {
                RoomData& room = r->second;
                auto m = room.members.find(c.actor);
                if (m != room.members.end() && room.options.PlayerTtlMs > 0) {
                    const int32_t masterBefore = room.Master();
                    // Marked before the broadcasts, so that the broken link gets no frame and
                    // Master passes it over.
                    m->second.connId = -1;
                    m->second.droppedAt = Clock::now();
                    Broadcast(room, FrameWriter(Op::PlayerLeft).I32(c.actor).Finish(), -1);
                    if (room.Master() != masterBefore && room.Master() != 0)
                        Broadcast(room, FrameWriter(Op::MasterChanged).I32(room.Master()).Finish(), -1);
                } else {
                    Remove(room, c.actor);
                }
            }
        }
        close(c.fd);
        conns.erase(it);
    }

    // Collects first and removes afterwards, because Remove erases members and perhaps the room,
    // which would break the loops over them.
    void Expire() {
        const auto now = Clock::now();
        std::vector<std::pair<std::string, int32_t>> gone;
        for (auto& [name, room] : rooms)
            for (auto& [actor, m] : room.members)
                if (m.connId < 0 && now - m.droppedAt > std::chrono::milliseconds(room.options.PlayerTtlMs))
                    gone.emplace_back(name, actor);
        for (const auto& [name, actor] : gone) {
            auto r = rooms.find(name);
            if (r != rooms.end()) Remove(r->second, actor);
        }
    }

    void Handle(int connId, const std::vector<uint8_t>& body) {
        // The reference holds throughout: std::map keeps its entries in place, and the only
        // connection dropped in here is another one, in Rejoin.
        Conn& c = conns.at(connId);
        FrameReader r(body);
        const Op op = r.ReadOp();
        // A frame that is out of place or does not read throws, and Run drops the sender. A
        // request that is merely refused gets a failure answer and keeps its connection.
        if (!c.hello && op != Op::Hello) throw ProtocolError("no hello");
        switch (op) {
            case Op::Hello: {
                c.userId = r.Text();
                c.nick = r.Text();
                c.playerProps = r.Props();
                c.hello = true;
                Send(connId, FrameWriter(Op::ConnectedToMaster).Finish());
                break;
            }
            case Op::JoinRandomOrCreate: {
                const std::string lobby = r.Text();
                const std::string filter = r.Text();
                RoomOptions options = r.Options();
                // The options are checked before the search, so bad ones are refused even if a
                // matching room exists.
                if (!c.room.empty() || options.MaxPlayers < 1 || options.MaxPlayers > 16) {
                    Fail(connId, Op::JoinRandomFailed, ErrorCode::InvalidOperation, "cannot join");
                    break;
                }
                RoomData* found = nullptr;
                for (auto& [name, room] : rooms) {
                    if (!room.options.IsVisible || !room.options.IsOpen || room.filterLobby != lobby) continue;
                    if (Present(room) >= room.options.MaxPlayers) continue;
                    // The filter sees just the keys the room listed for the lobby, with their
                    // current values; a clause on any other key fails.
                    Properties lobbyProps;
                    for (const std::string& k : room.options.CustomRoomPropertiesForLobby) {
                        auto p = room.props.find(k);
                        if (p != room.props.end()) lobbyProps[k] = p->second;
                    }
                    if (MatchesSqlFilter(filter, lobbyProps)) {
                        found = &room;
                        break;
                    }
                }
                if (found == nullptr) {
                    RoomData& room = Create("room-" + std::to_string(++roomSerial), options);
                    // A later random join must name the same lobby to find this room.
                    room.filterLobby = lobby;
                    Send(connId, FrameWriter(Op::Created).Text(room.name).Finish());
                    found = &room;
                }
                Enter(*found, c, connId);
                break;
            }
            case Op::JoinOrCreate:
            case Op::Join: {
                const std::string name = r.Text();
                // Join carries no options on the wire, so reading them there would run past the
                // frame. For JoinOrCreate they are read but not used when the room exists.
                RoomOptions options = op == Op::JoinOrCreate ? r.Options() : RoomOptions{};
                if (!c.room.empty() || name.empty()) {
                    Fail(connId, Op::JoinFailed, ErrorCode::InvalidOperation, "cannot join");
                    break;
                }
                auto it = rooms.find(name);
                if (it == rooms.end()) {
                    if (op == Op::Join) {
                        Fail(connId, Op::JoinFailed, ErrorCode::GameDoesNotExist, "Game does not exist");
                        break;
                    }
                    if (options.MaxPlayers < 1 || options.MaxPlayers > 16) {
                        Fail(connId, Op::JoinFailed, ErrorCode::InvalidOperation, "bad options");
                        break;
                    }
                    Send(connId, FrameWriter(Op::Created).Text(name).Finish());
                    Enter(Create(name, options), c, connId);
                    break;
                }
                // A closed room gives the same answer as a full one.
                if (Present(it->second) >= it->second.options.MaxPlayers || !it->second.options.IsOpen) {
                    Fail(connId, Op::JoinFailed, ErrorCode::GameFull, "Game full");
                    break;
                }
                Enter(it->second, c, connId);
                break;
            }
            case Op::Rejoin: {
                const std::string name = r.Text();
                const std::string secret = r.Text();
                auto it = rooms.find(name);
                if (!c.room.empty()) {
                    Fail(connId, Op::JoinFailed, ErrorCode::InvalidOperation, "already in a room");
                    break;
                }
                if (it == rooms.end()) {
                    Fail(connId, Op::JoinFailed, ErrorCode::GameDoesNotExist, "Game does not exist");
                    break;
                }
                Member* mine = nullptr;
                RoomData& room = it->second;
                if (room.relayHistoryLost) {
                    Fail(connId, Op::JoinFailed, ErrorCode::InvalidOperation, "the room's history is too long to rejoin");
                    break;
                }
                // An empty user id matches no seat. Several seats may share an id, and then the
                // one with the highest actor number is taken.
                for (auto& [actor, m] : room.members)
                    if (m.player.UserId == c.userId && !c.userId.empty()) mine = &m;
                if (mine != nullptr && !SameSecret(secret, mine->seatSecret)) {
                    // Another client saying it is that user: the seat and its player stay as they are.
                    Fail(connId, Op::JoinFailed, ErrorCode::JoinFailedWithRejoinerNotFound, "rejoin refused");
                    break;
                }
                if (mine == nullptr) {
                    Fail(connId, Op::JoinFailed,
                         Present(room) >= room.options.MaxPlayers ? ErrorCode::GameFull
                                                                  : ErrorCode::JoinFailedWithRejoinerNotFound,
                         "rejoin refused");
                    break;
                }
                if (mine->connId >= 0) {
                    // The old link of the same user is stale; without a time to live its place goes too.
                    const int32_t actor = mine->player.ActorNumber;
                    Drop(mine->connId);
                    // Drop may have erased the seat and even the room, leaving mine dangling, so
                    // both are looked up again by name and actor number.
                    auto again = rooms.find(name);
                    if (again == rooms.end() || !again->second.members.contains(actor)) {
                        Fail(connId, Op::JoinFailed, ErrorCode::GameDoesNotExist, "Game does not exist");
                        break;
                    }
                    mine = &again->second.members[actor];
                }
                mine->connId = connId;
                // The seat keeps its stored properties, and those from the new hello replace the
                // ones with the same key.
                for (const auto& [k, v] : c.playerProps) mine->player.CustomProperties[k] = v;
                c.room = name;
                c.actor = mine->player.ActorNumber;
                RoomData& live = rooms.at(name);
                // The history goes first, so the client has it all when it learns it is back.
                for (const auto& [sender, bytes] : live.relayHistory)
                    Send(connId, FrameWriter(Op::RelayFrom).I32(sender).Bytes(bytes).Finish());
                // Comes before the PlayerEntered below for a second reason: it clears the seat's
                // IsInactive flag, which that frame carries to the others.
                SendJoined(live, c, connId);
                Broadcast(live, FrameWriter(Op::PlayerEntered).Player(mine->player).Finish(), connId);
                break;
            }
            case Op::Leave: {
                // Leaving gives up the seat at once, whatever the time to live. Remove erases it
                // before telling the others, so the leaver gets Left but no PlayerLeft about
                // itself. Its own properties stay on the connection for the next room.
                if (!c.room.empty()) {
                    auto it = rooms.find(c.room);
                    if (it != rooms.end()) Remove(it->second, c.actor);
                }
                c.room.clear();
                c.actor = 0;
                Send(connId, FrameWriter(Op::Left).Finish());
                break;
            }
            case Op::SetRoomProps: {
                Properties changed = r.Props();
                // Joins refuse an empty name, so no room has one and a sender outside a room stops
                // here.
                auto it = rooms.find(c.room);
                if (it == rooms.end()) break;
                for (const auto& [k, v] : changed) it->second.props[k] = v;
                // The sender gets the change back too, so every connected member learns it from
                // the same message.
                Broadcast(it->second, FrameWriter(Op::RoomPropsChanged).Props(changed).Finish(), -1);
                break;
            }
            case Op::SetPlayerProps: {
                const int32_t actor = r.I32();
                Properties changed = r.Props();
                // Actor 0 means the sender itself. Outside a room only that is accepted, and the
                // values wait on the connection until Enter copies them into a seat.
                if (c.room.empty()) {
                    if (actor == 0)
                        for (const auto& [k, v] : changed) c.playerProps[k] = v;
                    break;
                }
                auto it = rooms.find(c.room);
                if (it == rooms.end()) break;
                auto m = it->second.members.find(actor == 0 ? c.actor : actor);
                if (m == it->second.members.end()) break;
                for (const auto& [k, v] : changed) m->second.player.CustomProperties[k] = v;
                // The connection's copy is kept in step, because Enter starts the next seat from
                // it.
                if (m->first == c.actor)
                    for (const auto& [k, v] : changed) c.playerProps[k] = v;
                Broadcast(it->second, FrameWriter(Op::PlayerPropsChanged).I32(m->first).Props(changed).Finish(), -1);
                break;
            }
            case Op::Relay: {
                std::vector<uint8_t> bytes = r.Bytes();
                auto it = rooms.find(c.room);
                if (it == rooms.end()) break;
                // The sender is the connection's actor, never a value from the message.
                const auto frame = FrameWriter(Op::RelayFrom).I32(c.actor).Bytes(bytes).Finish();
                // The sender gets no echo now, but the history below keeps its message, so after a
                // rejoin its own earlier input comes back as well.
                Broadcast(it->second, frame, connId);
                RoomData& room = it->second;
                if (room.relayHistoryLost) break;
                // The added 16 makes even an empty message count: a hundred of them cost 1600
                // bytes of the limit.
                const size_t cost = bytes.size() + 16;
                if (room.relayHistoryBytes + cost > limits.maxRelayHistoryBytesPerRoom ||
                    relayHistoryTotal + cost > limits.maxRelayHistoryBytesTotal) {
                    // When the shared total is what overflows, the room relaying at that moment
                    // loses its history, even if others hold more.
                    ForgetHistory(room);
                    break;
                }
                room.relayHistoryBytes += cost;
                relayHistoryTotal += cost;
                room.relayHistory.emplace_back(c.actor, std::move(bytes));
                break;
            }
            default:
                throw ProtocolError("unexpected operation");
        }
    }
};

RoomServer::RoomServer(uint16_t port) : RoomServer(port, RoomServerLimits{}) {}

// Throws std::runtime_error when the socket cannot be made, bound or listened on; the thread has
// not started then.
RoomServer::RoomServer(uint16_t port, RoomServerLimits limits) : state_(std::make_unique<State>()) {
    state_->limits = limits;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("room server: no socket");
    int one = 1;
    // Lets a restarted server bind the port while old connections on it are still in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
        close(fd);
        throw std::runtime_error("room server: cannot listen");
    }
    socklen_t len = sizeof addr;
    // For port 0 the system picks a free port, so the real number is read back.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Run accepts until nothing is waiting; on a blocking listener that last accept would stop the
    // whole loop.
    fcntl(fd, F_SETFL, O_NONBLOCK);
    state_->listenFd = fd;
    // Comes last, because Run uses the limits and the listener from its first pass.
    thread_ = std::thread([this] { Run(); });
}

RoomServer::~RoomServer() {
    // The flag is checked between passes, so the join waits for the current one to end. The
    // sockets are closed after it, when nothing polls them any more.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (auto& [id, c] : state_->conns) close(c.fd);
    close(state_->listenFd);
}

void RoomServer::Run() {
    State& s = *state_;
    Clock::time_point acceptPausedUntil{};
    while (!stop_) {
        std::vector<pollfd> fds;
        std::vector<int> ids;
        // After a failed accept (no descriptors left) the listener rests a while instead of waking
        // the loop at once again.
        const bool listening = Clock::now() >= acceptPausedUntil;
        // The listener keeps index 0 even while it rests, with no events asked for, so fds and ids
        // stay parallel.
        fds.push_back({s.listenFd, static_cast<short>(listening ? POLLIN : 0), 0});
        ids.push_back(0);
        for (auto& [id, c] : s.conns) {
            // POLLOUT is asked for only with output queued; an idle socket is nearly always
            // writable and would end each poll at once.
            fds.push_back({c.fd, static_cast<short>(POLLIN | (c.out.empty() ? 0 : POLLOUT)), 0});
            ids.push_back(id);
        }
        // The wait ends after 10 ms even without traffic, so that stop_, seat expiry and the hello
        // timeout are noticed.
        poll(fds.data(), fds.size(), 10);
        if (fds[0].revents & POLLIN) {
            for (;;) {
                const int cfd = accept(s.listenFd, nullptr, nullptr);
                if (cfd < 0) {
                    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                        acceptPausedUntil = Clock::now() + std::chrono::milliseconds(100);
                    break;
                }
                // Accepted and closed at once; left in the backlog, it would keep the listener
                // readable and wake every poll.
                if (s.conns.size() >= s.limits.maxConnections) {
                    close(cfd);
                    continue;
                }
                fcntl(cfd, F_SETFL, O_NONBLOCK);
                int one = 1;
                setsockopt(cfd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                Conn c;
                c.fd = cfd;
                s.conns[s.nextConnId++] = std::move(c);
            }
        }
        std::vector<int> dead;
        // Covers the connections polled above; those just accepted are first read in the next
        // round.
        for (size_t i = 1; i < fds.size(); ++i) {
            auto it = s.conns.find(ids[i]);
            // A frame handled earlier in this round may have dropped it, as a rejoin does with the
            // same user's old link.
            if (it == s.conns.end()) continue;
            Conn& c = it->second;
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                uint8_t buf[65536];
                const ssize_t n = recv(c.fd, buf, sizeof buf, 0);
                // Data that arrived before an orderly close is still returned first; 0 comes once
                // it is used up.
                if (n <= 0) {
                    dead.push_back(ids[i]);
                    continue;
                }
                c.in.insert(c.in.end(), buf, buf + n);
                size_t parked = 0;
                // Adds up the unfinished input of all connections. The one whose read takes the
                // sum over the limit is dropped, even if others hold more.
                for (const auto& [other, oc] : s.conns) parked += oc.in.size();
                if (parked > s.limits.maxIncomingBytes) {
                    // Dropped after this round: its bytes no longer count against the others read in it.
                    c.in.clear();
                    dead.push_back(ids[i]);
                    continue;
                }
                try {
                    std::vector<std::vector<uint8_t>> frames;
                    // A bad length throws before any frame of this read is handled. If Handle
                    // throws instead, the frames before that one have already taken effect.
                    TakeFrames(c.in, frames);
                    for (const auto& f : frames) s.Handle(ids[i], f);
                } catch (const std::exception&) {
                    dead.push_back(ids[i]);  // a peer that breaks the protocol is dropped
                    continue;
                }
            }
        }
        for (int id : dead) s.Drop(id);
        // Dropping a slow member tells the others, which may find another queue full.
        while (!s.slow.empty()) {
            const int id = s.slow.back();
            s.slow.pop_back();
            // It may have been listed as slow and then dropped as dead just above.
            if (!s.conns.contains(id)) continue;
            s.conns.at(id).closing = false;  // its place in the room is kept as for a broken link
            s.Drop(id);
            ++slowDrops_;
        }
        for (auto& [id, c] : s.conns) {
            while (!c.out.empty()) {
                const ssize_t n = send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
                // Usually the socket's buffer is full; the rest stays queued and POLLOUT reports
                // when there is room. A broken link is noticed by a later recv and dropped there.
                if (n <= 0) break;
                c.out.erase(c.out.begin(), c.out.begin() + n);
            }
        }
        // Runs after the write step, so what it broadcasts goes out in the next pass.
        s.Expire();
        // A connection that has not said hello in time holds a slot for nothing.
        std::vector<int> silent;
        const auto now = Clock::now();
        for (const auto& [id, c] : s.conns)
            if (!c.hello && now - c.accepted > s.limits.helloTimeout) silent.push_back(id);
        for (int id : silent) s.Drop(id);
        // Copied out of State once a pass, so the figures can lag behind by that much.
        roomCount_ = static_cast<int32_t>(s.rooms.size());
        relayHistoryBytes_ = s.relayHistoryTotal;
        connectionCount_ = static_cast<int32_t>(s.conns.size());
    }
}

}  // namespace Halvrek::Room
