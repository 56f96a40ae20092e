#pragma once
// The command transport of participants living in one process: tests and local battles. A hub holds
// one endpoint per player slot and relays every message to the other endpoints after a latency
// counted in hub steps (Advance). It also plays the room's authority for a player that has left:
// from then on it sends that player's input as "not present" for every tick the others have reached.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/simkit/CommandTransport.h"

namespace Halvrek::SimKit {

class InProcessHub;

class InProcessTransport : public ICommandTransport {
public:
    void Send(const std::vector<uint8_t>& bytes) override;
    void Receive(std::vector<TransportMessage>& out) override;
    [[nodiscard]] int32_t Slot() const { return slot_; }

private:
    friend class InProcessHub;
    struct State;
    InProcessTransport(std::shared_ptr<State> state, int32_t slot) : state_(std::move(state)), slot_(slot) {}
    std::shared_ptr<State> state_;
    int32_t slot_;
};

class InProcessHub {
public:
    // latencySteps: hub steps between a send and the moment the others can receive it.
    explicit InProcessHub(int32_t playerCount, int32_t latencySteps = 0);

    // The endpoint of a slot (one per slot; nullptr for a bad or taken slot).
    [[nodiscard]] std::unique_ptr<InProcessTransport> Connect(int32_t slot);
    // One step of hub time.
    void Advance();
    void SetLatency(int32_t latencySteps);
    // Latency of messages sent by one slot (overrides the hub's).
    void SetLatency(int32_t slot, int32_t latencySteps);
    // The slot's endpoint stops being heard; its input is sent as "not present" from now on.
    void Disconnect(int32_t slot);
    // Sends raw bytes as if the slot had sent them (tests of hostile peers).
    void Inject(int32_t sender, std::vector<uint8_t> bytes);

private:
    std::shared_ptr<InProcessTransport::State> state_;
};

}  // namespace Halvrek::SimKit
