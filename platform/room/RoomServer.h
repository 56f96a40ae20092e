#pragma once
// A small room server over TCP: rooms with properties, joins by lobby filter or by name, rejoins of
// dropped players within the room's player time to live, and the relay of battle input to the other
// players of a room, with the room's relay history handed to a rejoining player. It runs on its own
// thread (the peer side of the transport); tests start it on 127.0.0.1 with an ephemeral port.
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

namespace Halvrek::Room {

class RoomServer {
public:
    // Listens on 127.0.0.1 at port (0: an ephemeral one). Throws std::runtime_error on failure.
    explicit RoomServer(uint16_t port = 0);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    [[nodiscard]] uint16_t Port() const { return port_; }
    // Rooms alive now (inactive players count as in the room).
    [[nodiscard]] int32_t RoomCount() const { return roomCount_.load(); }

private:
    struct State;
    void Run();
    std::unique_ptr<State> state_;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int32_t> roomCount_{0};
    std::thread thread_;
};

}  // namespace Halvrek::Room
