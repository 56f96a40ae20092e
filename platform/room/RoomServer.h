#pragma once
// A small room server over TCP: rooms with properties, joins by lobby filter or by name, rejoins of
// dropped players within the room's player time to live, and the relay of battle input to the other
// players of a room, with the room's relay history handed to a rejoining player. It runs on its own
// thread (the peer side of the transport); tests start it on 127.0.0.1 with an ephemeral port.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

namespace Halvrek::Room {

// What one server holds at most. A member whose outgoing queue would pass its bound reads too slowly
// and is dropped (as if its link broke: it may rejoin within the time to live); a room whose relay
// history passes its bound, or would take the histories of all rooms past theirs, stops keeping it and
// refuses rejoins from then on (a rejoiner could not catch up); a room's player time to live is held to
// its bound whatever the creator asks; connections beyond the bound are closed at once, and so is one
// whose unfinished frames would take the incoming bytes of all connections past their bound, and one
// that has not said hello within its time.
struct RoomServerLimits {
    size_t maxOutgoingBytesPerConnection = size_t{8} << 20;
    size_t maxRelayHistoryBytesPerRoom = size_t{16} << 20;
    size_t maxRelayHistoryBytesTotal = size_t{128} << 20;
    int32_t maxPlayerTtlMs = 10 * 60 * 1000;  // a battle lasts a few minutes
    size_t maxConnections = 256;
    size_t maxIncomingBytes = size_t{64} << 20;
    std::chrono::milliseconds helloTimeout{10000};
};

class RoomServer {
public:
    // Listens on 127.0.0.1 at port (0: an ephemeral one). Throws std::runtime_error on failure.
    explicit RoomServer(uint16_t port = 0);
    RoomServer(uint16_t port, RoomServerLimits limits);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    [[nodiscard]] uint16_t Port() const { return port_; }
    // Rooms alive now (inactive players count as in the room).
    [[nodiscard]] int32_t RoomCount() const { return roomCount_.load(); }
    // Connections open now, and how many were dropped for reading too slowly.
    [[nodiscard]] int32_t ConnectionCount() const { return connectionCount_.load(); }
    [[nodiscard]] int32_t SlowDrops() const { return slowDrops_.load(); }
    // The relay history kept by all rooms together, in bytes.
    [[nodiscard]] size_t RelayHistoryBytes() const { return relayHistoryBytes_.load(); }

private:
    struct State;
    void Run();
    std::unique_ptr<State> state_;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int32_t> roomCount_{0};
    std::atomic<int32_t> connectionCount_{0};
    std::atomic<int32_t> slowDrops_{0};
    std::atomic<size_t> relayHistoryBytes_{0};
    std::thread thread_;
};

}  // namespace Halvrek::Room
