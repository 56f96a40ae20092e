#pragma once
// The client of the room service: one TCP connection to the room server, serviced on the main thread
// by Service(), the only place that reads the socket and raises callbacks. A subclass overrides the
// callbacks it needs. Battle input travels over the same connection (SendRelay, TakeRelay).
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/room/RoomTypes.h"

namespace Halvrek::Room {

struct AppSettings {
    std::string Server = "127.0.0.1";
    uint16_t Port = 0;
    std::string AppId;
    std::string AppVersion;
    std::string FixedRegion;
};

struct RoomState {
    std::string Name;
    int32_t MaxPlayers = 0;
    int32_t MasterClientId = 0;
    Properties CustomProperties;
    std::map<int32_t, RoomPlayer> Players;  // by actor number, inactive ones included

    [[nodiscard]] int32_t PlayerCount() const { return static_cast<int32_t>(Players.size()); }
    [[nodiscard]] const RoomPlayer* GetPlayer(int32_t actor) const {
        auto it = Players.find(actor);
        return it == Players.end() ? nullptr : &it->second;
    }
};

struct RelayMessage {
    int32_t SenderActor = 0;
    std::vector<uint8_t> Bytes;
};

enum class ClientState { Disconnected, ConnectedToMaster, Joining, Joined };

class RoomClient {
public:
    RoomClient() = default;
    virtual ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Identity the server sees (the authentication values) and the nick name.
    void SetAuthUserId(std::string userId) { userId_ = std::move(userId); }
    [[nodiscard]] const std::string& AuthUserId() const { return userId_; }
    void SetNickName(std::string name) { nickName_ = std::move(name); }
    [[nodiscard]] const std::string& NickName() const { return nickName_; }

    // Opens the connection; false when it cannot be made (then nothing is connected).
    bool ConnectUsingSettings(const AppSettings& settings);
    // Reconnects with the last settings and rejoins the last room; false without a last room.
    bool ReconnectAndRejoin();
    // Reconnects with the last settings; false without them.
    bool ReconnectToMaster();
    // Closes the connection by the client's own choice; OnDisconnected(DisconnectByClientLogic)
    // follows at the next Service, unless a new connection is opened first.
    void Disconnect();
    // Reads what arrived and raises the callbacks (a disconnect first).
    void Service();

    [[nodiscard]] bool IsConnected() const { return fd_ >= 0; }
    [[nodiscard]] bool IsConnectedAndReady() const { return fd_ >= 0 && state_ != ClientState::Disconnected && ready_; }
    [[nodiscard]] bool InRoom() const { return room_.has_value(); }
    [[nodiscard]] const RoomState* CurrentRoom() const { return room_ ? &*room_ : nullptr; }
    [[nodiscard]] ClientState State() const { return state_; }
    [[nodiscard]] int32_t LocalActorNumber() const { return localActor_; }
    [[nodiscard]] bool IsMasterClient() const { return room_ && room_->MasterClientId == localActor_; }
    [[nodiscard]] const Properties& LocalPlayerProperties() const { return localProps_; }
    [[nodiscard]] const AppSettings* Settings() const { return settings_ ? &*settings_ : nullptr; }
    // The secret the room gave this player's seat; a rejoin must bring it back. Kept by the caller across
    // a restart and handed back with RememberSeat before the rejoin.
    [[nodiscard]] const std::string& SeatSecret() const { return seatSecret_; }
    void RememberSeat(std::string room, std::string secret) {
        lastRoom_ = std::move(room);
        seatSecret_ = std::move(secret);
    }

    bool OpJoinRandomOrCreateRoom(const std::string& lobby, const std::string& sqlFilter, const RoomOptions& options);
    bool OpJoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    bool OpJoinRoom(const std::string& name);
    // Brings the seat's secret when `name` is the room of the remembered seat.
    bool OpRejoinRoom(const std::string& name);
    bool OpLeaveRoom();
    // One key each; room properties need a room. Local player properties are kept while outside a
    // room and carried into the next room.
    bool SetRoomProperty(const std::string& key, PropertyValue value);
    bool SetPlayerProperty(int32_t actor, const std::string& key, PropertyValue value);
    bool SetLocalPlayerProperty(const std::string& key, PropertyValue value);

    bool SendRelay(const std::vector<uint8_t>& bytes);
    // The battle input that arrived, in arrival order.
    [[nodiscard]] std::deque<RelayMessage>& RelayInbox() { return relay_; }

    // Drops the connection as a network failure would; reported at the next Service.
    void DropConnection(DisconnectCause cause);

protected:
    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause) {}
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(int32_t, const std::string&) {}
    virtual void OnJoinRandomFailed(int32_t, const std::string&) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const RoomPlayer&) {}
    virtual void OnPlayerLeftRoom(const RoomPlayer&) {}
    virtual void OnRoomPropertiesUpdate(const Properties&) {}
    virtual void OnPlayerPropertiesUpdate(const RoomPlayer&, const Properties&) {}
    virtual void OnMasterClientSwitched(const RoomPlayer&) {}

private:
    bool Open();
    bool Write(const std::vector<uint8_t>& frame);
    void Handle(const std::vector<uint8_t>& body);
    void CloseSocket();

    int fd_ = -1;
    bool ready_ = false;
    ClientState state_ = ClientState::Disconnected;
    std::optional<AppSettings> settings_;
    std::string userId_;
    std::string nickName_;
    Properties localProps_;
    std::optional<RoomState> room_;
    std::string lastRoom_;
    std::string seatSecret_;  // of the seat in lastRoom_
    int32_t localActor_ = 0;
    std::vector<uint8_t> in_;
    std::deque<RelayMessage> relay_;
    std::optional<std::string> rejoinAfterConnect_;
    std::optional<DisconnectCause> pendingDisconnect_;
};

}  // namespace Halvrek::Room
