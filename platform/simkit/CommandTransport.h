#pragma once
// How a session's input travels between the participants of a battle. The session hands every
// input message it makes to Send and takes what arrived with Receive once per step. A transport
// delivers each message to every other participant, reliably and in order per sender, and names
// the sender itself: the slot of the connection it came in on, never a value taken from the message.
#include <cstdint>
#include <vector>

namespace Halvrek::SimKit {

struct TransportMessage {
    int32_t Sender = -1;  // player slot vouched for by the transport
    std::vector<uint8_t> Bytes;
};

class ICommandTransport {
public:
    virtual ~ICommandTransport() = default;
    // Sends one message of this participant to all others.
    virtual void Send(const std::vector<uint8_t>& bytes) = 0;
    // Appends the messages that have arrived since the last call, in arrival order.
    virtual void Receive(std::vector<TransportMessage>& out) = 0;
};

}  // namespace Halvrek::SimKit
