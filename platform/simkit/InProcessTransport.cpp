/*
 * Passes messages between player slots through one State that the hub and its endpoints share.
 * Send goes through Relay, which stamps a copy for each other connected slot with the step at
 * which it becomes ready, and Receive hands out the ready ones. Time moves only in Advance, which
 * also produces input for slots that have left. Nothing here locks, so hub and endpoints belong on
 * one thread.
 */
#include "platform/simkit/InProcessTransport.h"

#include <algorithm>
#include <deque>
#include <string>

#include "platform/simkit/InputMessage.h"

namespace Halvrek::SimKit {

struct InProcessTransport::State {
    struct Pending {
        int64_t ReadyAt = 0;
        TransportMessage Message;
    };
    struct Slot {
        bool Connected = false;
        bool Left = false;
        int32_t Latency = -1;  // -1: the hub's
        int32_t LastTick = 0;  // highest tick this slot has sent input for
        std::deque<Pending> Inbox;
    };
    int64_t now = 0;
    int32_t latency = 0;
    std::vector<Slot> slots;

    void Relay(int32_t sender, const std::vector<uint8_t>& bytes) {
        Slot& from = slots[static_cast<size_t>(sender)];
        const int32_t lat = from.Latency >= 0 ? from.Latency : latency;
        // The tick is read as four little-endian bytes at the front, where InputMessage::Encode
        // puts it: 5, 1, 0, 0 is tick 261. Shorter messages are relayed without touching LastTick.
        if (bytes.size() >= 4) {
            const int32_t tick = static_cast<int32_t>(
                static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
            from.LastTick = std::max(from.LastTick, tick);
        }
        for (size_t i = 0; i < slots.size(); ++i) {
            if (static_cast<int32_t>(i) == sender || !slots[i].Connected || slots[i].Left) continue;
            slots[i].Inbox.push_back(Pending{now + lat, TransportMessage{sender, bytes}});
        }
    }
};

void InProcessTransport::Send(const std::vector<uint8_t>& bytes) {
    if (state_->slots[static_cast<size_t>(slot_)].Left) return;
    state_->Relay(slot_, bytes);
}

void InProcessTransport::Receive(std::vector<TransportMessage>& out) {
    auto& inbox = state_->slots[static_cast<size_t>(slot_)].Inbox;
    // Stops at the first message not yet ready, so relay order holds even when a later message has
    // a lower latency.
    while (!inbox.empty() && inbox.front().ReadyAt <= state_->now) {
        out.push_back(std::move(inbox.front().Message));
        inbox.pop_front();
    }
}

InProcessHub::InProcessHub(int32_t playerCount, int32_t latencySteps)
    : state_(std::make_shared<InProcessTransport::State>()) {
    state_->slots.resize(static_cast<size_t>(std::max(playerCount, 0)));
    state_->latency = std::max(latencySteps, 0);
}

std::unique_ptr<InProcessTransport> InProcessHub::Connect(int32_t slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(state_->slots.size())) return nullptr;
    auto& s = state_->slots[static_cast<size_t>(slot)];
    // Connected is never cleared, so a slot can be taken once, even after Disconnect.
    if (s.Connected) return nullptr;
    s.Connected = true;
    return std::unique_ptr<InProcessTransport>(new InProcessTransport(state_, slot));
}

void InProcessHub::Advance() {
    ++state_->now;
    // Speak for the players that have left, up to the furthest tick anyone has reached.
    int32_t reached = 0;
    for (const auto& s : state_->slots) {
        if (!s.Left) reached = std::max(reached, s.LastTick);
    }
    for (size_t i = 0; i < state_->slots.size(); ++i) {
        auto& s = state_->slots[i];
        if (!s.Left) continue;
        // Relay raises LastTick from the message it is given, which moves this loop on. A slot
        // that left at tick 7 while others reached 10 sends 8, 9 and 10.
        while (s.LastTick < reached) {
            std::vector<uint8_t> bytes;
            std::string error;
            const CommandRegistry none;
            if (!InputMessage::Encode(s.LastTick + 1, true, nullptr, nullptr, none, bytes, error)) break;
            state_->Relay(static_cast<int32_t>(i), bytes);
        }
    }
}

void InProcessHub::SetLatency(int32_t latencySteps) {
    state_->latency = std::max(latencySteps, 0);
}

void InProcessHub::SetLatency(int32_t slot, int32_t latencySteps) {
    if (slot < 0 || slot >= static_cast<int32_t>(state_->slots.size())) return;
    state_->slots[static_cast<size_t>(slot)].Latency = std::max(latencySteps, 0);
}

// LastTick is kept, as Advance continues from it. Messages the slot sent earlier still arrive at
// the others.
void InProcessHub::Disconnect(int32_t slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(state_->slots.size())) return;
    auto& s = state_->slots[static_cast<size_t>(slot)];
    s.Left = true;
    s.Inbox.clear();
}

// Skips the Left check in Send, so it also works for a slot that has left or never connected.
void InProcessHub::Inject(int32_t sender, std::vector<uint8_t> bytes) {
    if (sender < 0 || sender >= static_cast<int32_t>(state_->slots.size())) return;
    state_->Relay(sender, bytes);
}

}  // namespace Halvrek::SimKit
