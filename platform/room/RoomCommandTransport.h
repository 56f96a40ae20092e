#pragma once
// The lockstep session's command transport over a room connection: a player's slot is its actor
// number minus one, as the room server vouches for it. After a rejoin the room hands back the whole
// input history of the room; this participant's own earlier input is kept apart (TakeOwnHistory)
// so that the new session can take it up as its own.
#include <cstdint>
#include <vector>

#include "platform/room/RoomClient.h"
#include "platform/simkit/CommandTransport.h"

namespace Halvrek::Room {

class RoomCommandTransport final : public SimKit::ICommandTransport {
public:
    explicit RoomCommandTransport(RoomClient& client) : client_(client) {}
    void Send(const std::vector<uint8_t>& bytes) override { client_.SendRelay(bytes); }
    void Receive(std::vector<SimKit::TransportMessage>& out) override;
    // This participant's input that came back from the room, in sending order.
    [[nodiscard]] std::vector<std::vector<uint8_t>> TakeOwnHistory();
    [[nodiscard]] int32_t LocalSlot() const { return client_.LocalActorNumber() - 1; }

private:
    void Drain();
    RoomClient& client_;
    std::vector<SimKit::TransportMessage> pending_;
    std::vector<std::vector<uint8_t>> own_;
};

}  // namespace Halvrek::Room
