/*
 * Keeps one TCP link to a room server and mirrors the joined room locally from the frames that
 * arrive. Calls such as the Op and Set methods only write a request frame; answers are read and
 * dispatched by Service, which must be called regularly and runs nearly all the callbacks. A lost
 * or closed link is torn down at once, but its cause is parked and reported by the next Service
 * call. The name and seat secret of the last room outlive the link, so that a later connection can
 * claim the same seat.
 */
#include "platform/room/RoomClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/room/RoomProtocol.h"

namespace Halvrek::Room {

// Closes the socket without a callback; a disconnect not yet reported is dropped.
RoomClient::~RoomClient() { CloseSocket(); }

// Resets everything tied to the link but leaves the parked disconnect cause, the pending rejoin,
// the local properties and the seat secret alone.
void RoomClient::CloseSocket() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    ready_ = false;
    state_ = ClientState::Disconnected;
    in_.clear();
    // Must come before the reset below, or the room's name would be lost for a rejoin.
    if (room_) lastRoom_ = room_->Name;
    room_.reset();
    localActor_ = 0;
}

// True means the hello was sent, not that the client is ready: that waits for ConnectedToMaster in
// Handle. The server must be given as a numeric IPv4 address, since inet_pton resolves no host
// names.
bool RoomClient::Open() {
    if (!settings_) return false;
    CloseSocket();
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(settings_->Port);
    if (inet_pton(AF_INET, settings_->Server.c_str(), &addr.sin_addr) != 1 ||
        connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return false;
    }
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Switched only after connect, which therefore blocks until it succeeds or fails; from here on
    // Service can drain the socket without waiting.
    fcntl(fd, F_SETFL, O_NONBLOCK);
    fd_ = fd;
    relay_.clear();
    pendingDisconnect_.reset();  // the old link's report is superseded by the new one
    OnConnected();
    return Write(FrameWriter(Op::Hello).Text(userId_).Text(nickName_).Props(localProps_).Finish());
}

bool RoomClient::ConnectUsingSettings(const AppSettings& settings) {
    settings_ = settings;
    rejoinAfterConnect_.reset();
    return Open();
}

bool RoomClient::ReconnectAndRejoin() {
    // Copied before Open, whose CloseSocket clears the current room.
    const std::string last = room_ ? room_->Name : lastRoom_;
    if (!settings_ || last.empty()) return false;
    if (!Open()) return false;
    // Setting this after Open is early enough, because the server's reply is handled only in
    // Service.
    rejoinAfterConnect_ = last;
    return true;
}

bool RoomClient::ReconnectToMaster() {
    if (!settings_) return false;
    rejoinAfterConnect_.reset();
    return Open();
}

void RoomClient::Disconnect() { DropConnection(DisconnectCause::DisconnectByClientLogic); }

// Does nothing on a closed link, so when several failures follow each other the first cause is the
// one reported.
void RoomClient::DropConnection(DisconnectCause cause) {
    if (fd_ < 0) return;
    CloseSocket();
    pendingDisconnect_ = cause;
}

// Sends the whole frame or drops the connection, since a frame cut short would leave the stream
// unreadable for the peer. If send takes 4 of 10 bytes, the next round offers the remaining 6 from
// offset 4.
bool RoomClient::Write(const std::vector<uint8_t>& frame) {
    if (fd_ < 0) return false;
    size_t at = 0;
    // Frames are small and the peer is local; a full send buffer is waited out briefly.
    int spins = 0;
    while (at < frame.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
        // that would end the process.
        const ssize_t n = send(fd_, frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
        if (n > 0) {
            at += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && ++spins < 100000) continue;
        DropConnection(DisconnectCause::Exception);
        return false;
    }
    return true;
}

void RoomClient::Service() {
    if (pendingDisconnect_) {
        const DisconnectCause cause = *pendingDisconnect_;
        // Cleared before the callback, so that a disconnect or reconnect made inside it is not
        // overwritten afterwards.
        pendingDisconnect_.reset();
        OnDisconnected(cause);
    }
    // Checked after the callback: if that reconnected, reading goes on with the new socket.
    if (fd_ < 0) return;
    for (;;) {
        uint8_t buf[65536];
        const ssize_t n = recv(fd_, buf, sizeof buf, 0);
        if (n > 0) {
            in_.insert(in_.end(), buf, buf + n);
            continue;
        }
        if (n == 0) {
            // Frames already read are handled before the loss is reported.
            std::vector<std::vector<uint8_t>> frames;
            try {
                TakeFrames(in_, frames);
                for (const auto& f : frames) Handle(f);
            } catch (const std::exception&) {
            }
            DropConnection(DisconnectCause::DisconnectByServerReasonUnknown);
            return;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) break;
        DropConnection(DisconnectCause::Exception);
        return;
    }
    try {
        std::vector<std::vector<uint8_t>> frames;
        TakeFrames(in_, frames);
        for (const auto& f : frames) {
            // A callback from an earlier frame may have disconnected; the remaining frames belong
            // to the closed link and are skipped.
            if (fd_ < 0) return;
            Handle(f);
        }
    } catch (const std::exception&) {
        DropConnection(DisconnectCause::Exception);
    }
}

// Applies one frame to the local state first and then calls back, so callbacks see the updated
// room. Malformed input throws, which Service turns into a dropped connection.
void RoomClient::Handle(const std::vector<uint8_t>& body) {
    FrameReader r(body);
    switch (r.ReadOp()) {
        case Op::ConnectedToMaster:
            ready_ = true;
            state_ = ClientState::ConnectedToMaster;
            if (rejoinAfterConnect_) {
                const std::string name = *rejoinAfterConnect_;
                // Used up before the attempt, so a later plain connection does not rejoin by
                // itself. On this path OnConnectedToMaster is not called.
                rejoinAfterConnect_.reset();
                OpRejoinRoom(name);
                return;
            }
            OnConnectedToMaster();
            break;
        case Op::Created:
            r.Text();
            OnCreatedRoom();
            break;
        case Op::Joined: {
            // Built aside and moved into place at the end, so a frame that throws halfway leaves
            // no partial room.
            RoomState room;
            room.Name = r.Text();
            room.MaxPlayers = r.I32();
            localActor_ = r.I32();
            room.MasterClientId = r.I32();
            room.CustomProperties = r.Props();
            const int32_t n = r.I32();
            if (n < 0 || n > 64) throw ProtocolError("bad player count");
            for (int32_t i = 0; i < n; ++i) {
                RoomPlayer p = r.Player();
                room.Players[p.ActorNumber] = p;
            }
            // The server's copy of the local player's properties replaces the local one.
            if (const RoomPlayer* me = room.GetPlayer(localActor_)) localProps_ = me->CustomProperties;
            seatSecret_ = r.Text();
            room_ = std::move(room);
            lastRoom_ = room_->Name;
            state_ = ClientState::Joined;
            OnJoinedRoom();
            break;
        }
        case Op::JoinFailed: {
            const int32_t code = r.I32();
            const std::string message = r.Text();
            state_ = ClientState::ConnectedToMaster;
            OnJoinRoomFailed(code, message);
            break;
        }
        case Op::JoinRandomFailed: {
            const int32_t code = r.I32();
            const std::string message = r.Text();
            state_ = ClientState::ConnectedToMaster;
            OnJoinRandomFailed(code, message);
            break;
        }
        case Op::Left:
            // OpLeaveRoom has already cleared the room, so only the report is left.
            OnLeftRoom();
            break;
        case Op::PlayerEntered: {
            RoomPlayer p = r.Player();
            if (!room_) break;
            room_->Players[p.ActorNumber] = p;
            OnPlayerEnteredRoom(room_->Players[p.ActorNumber]);
            break;
        }
        case Op::PlayerLeft: {
            const int32_t actor = r.I32();
            // Notices can still arrive after OpLeaveRoom has dropped the room; they are ignored.
            if (!room_) break;
            auto it = room_->Players.find(actor);
            if (it == room_->Players.end()) break;
            // Copied because erase destroys the entry, while the callback still needs the player.
            RoomPlayer left = it->second;
            left.IsInactive = true;
            room_->Players.erase(it);
            OnPlayerLeftRoom(left);
            break;
        }
        case Op::RoomPropsChanged: {
            Properties changed = r.Props();
            if (!room_) break;
            // Merges key by key: a room holding a=1, b=2 that receives b=3 ends with a=1, b=3, and
            // the callback gets only b=3.
            for (const auto& [k, v] : changed) room_->CustomProperties[k] = v;
            OnRoomPropertiesUpdate(changed);
            break;
        }
        case Op::PlayerPropsChanged: {
            const int32_t actor = r.I32();
            Properties changed = r.Props();
            if (!room_) break;
            auto it = room_->Players.find(actor);
            if (it == room_->Players.end()) break;
            for (const auto& [k, v] : changed) it->second.CustomProperties[k] = v;
            if (actor == localActor_)
                for (const auto& [k, v] : changed) localProps_[k] = v;
            OnPlayerPropertiesUpdate(it->second, changed);
            break;
        }
        case Op::MasterChanged: {
            const int32_t actor = r.I32();
            if (!room_) break;
            room_->MasterClientId = actor;
            // The new master's number is kept even if that player is not listed; only the callback
            // is skipped.
            if (const RoomPlayer* p = room_->GetPlayer(actor)) OnMasterClientSwitched(*p);
            break;
        }
        case Op::RelayFrom: {
            RelayMessage m;
            m.SenderActor = r.I32();
            m.Bytes = r.Bytes();
            relay_.push_back(std::move(m));
            break;
        }
        default:
            throw ProtocolError("unexpected operation");
    }
}

// Like the other join calls, refused while in a room or before the server is ready. True means
// only that the request was sent; the outcome arrives through Service.
bool RoomClient::OpJoinRandomOrCreateRoom(const std::string& lobby, const std::string& filter, const RoomOptions& options) {
    if (!IsConnectedAndReady() || room_) return false;
    state_ = ClientState::Joining;
    return Write(FrameWriter(Op::JoinRandomOrCreate).Text(lobby).Text(filter).Options(options).Finish());
}

bool RoomClient::OpJoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    if (!IsConnectedAndReady() || room_) return false;
    state_ = ClientState::Joining;
    return Write(FrameWriter(Op::JoinOrCreate).Text(name).Options(options).Finish());
}

bool RoomClient::OpJoinRoom(const std::string& name) {
    if (!IsConnectedAndReady() || room_) return false;
    state_ = ClientState::Joining;
    return Write(FrameWriter(Op::Join).Text(name).Finish());
}

bool RoomClient::OpRejoinRoom(const std::string& name) {
    if (!IsConnectedAndReady() || room_) return false;
    state_ = ClientState::Joining;
    // The seat's secret proves this is the player who held it.
    return Write(FrameWriter(Op::Rejoin).Text(name).Text(name == lastRoom_ ? seatSecret_ : std::string()).Finish());
}

// Leaves locally at once, without waiting for the answer. Forgetting the last room's name makes
// ReconnectAndRejoin refuse to return to a room left on purpose.
bool RoomClient::OpLeaveRoom() {
    if (!room_) return false;
    lastRoom_.clear();
    room_.reset();
    localActor_ = 0;
    state_ = ClientState::ConnectedToMaster;
    return Write(FrameWriter(Op::Leave).Finish());
}

// Does not touch the local copy, which changes only when the server sends RoomPropsChanged.
bool RoomClient::SetRoomProperty(const std::string& key, PropertyValue value) {
    if (!room_) return false;
    Properties p{{key, std::move(value)}};
    return Write(FrameWriter(Op::SetRoomProps).Props(p).Finish());
}

bool RoomClient::SetPlayerProperty(int32_t actor, const std::string& key, PropertyValue value) {
    if (!room_) return false;
    Properties p{{key, std::move(value)}};
    return Write(FrameWriter(Op::SetPlayerProps).I32(actor).Props(p).Finish());
}

// Unlike the other setters, updates the local copy at once and works without a room or a link.
bool RoomClient::SetLocalPlayerProperty(const std::string& key, PropertyValue value) {
    // Copies the value, which is moved into the request further down.
    localProps_[key] = value;
    if (fd_ < 0) return true;  // carried by the next connection's hello
    Properties p{{key, std::move(value)}};
    return Write(FrameWriter(Op::SetPlayerProps).I32(0).Props(p).Finish());
}

bool RoomClient::SendRelay(const std::vector<uint8_t>& bytes) {
    if (!room_) return false;
    return Write(FrameWriter(Op::Relay).Bytes(bytes).Finish());
}

}  // namespace Halvrek::Room
