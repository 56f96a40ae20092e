/*
 * Sorts the relayed messages waiting in the client into input from other players and this player's
 * own returned input; each public call drains the inbox first, then hands over one of the two
 * queues.
 */
#include "platform/room/RoomCommandTransport.h"

#include <utility>

namespace Halvrek::Room {

void RoomCommandTransport::Drain() {
    auto& inbox = client_.RelayInbox();
    const int32_t own = client_.LocalActorNumber();
    while (!inbox.empty()) {
        RelayMessage m = std::move(inbox.front());
        inbox.pop_front();
        if (m.SenderActor == own) {
            own_.push_back(std::move(m.Bytes));
        } else if (m.SenderActor >= 1) {
            // Actor 1 becomes slot 0; a sender below 1 that is not the own number is discarded.
            pending_.push_back({m.SenderActor - 1, std::move(m.Bytes)});
        }
    }
}

void RoomCommandTransport::Receive(std::vector<SimKit::TransportMessage>& out) {
    Drain();
    for (auto& m : pending_) out.push_back(std::move(m));
    pending_.clear();
}

std::vector<std::vector<uint8_t>> RoomCommandTransport::TakeOwnHistory() {
    Drain();
    return std::exchange(own_, {});
}

}  // namespace Halvrek::Room
