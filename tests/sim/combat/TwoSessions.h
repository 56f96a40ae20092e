#pragma once
// Two participants of one battle, each with its own session over an in-process hub: the lockstep
// checks of the combat tests. Compiled once, in support/TwoSessions.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/SimulationSession.h"

namespace Halvrek::Systems::Test {

struct TwoSessions {
    // A hub latency of one step and an input delay of one tick; the game of each participant is
    // made for its index. Every endpoint joins before any session starts: a session sends its
    // first input at once.
    explicit TwoSessions(const std::function<SimKit::SessionGame(size_t participant)>& game);

    [[nodiscard]] bool Started() const { return sessions[0] != nullptr && sessions[1] != nullptr; }
    // Steps both sessions, then the hub, this many times; `each` sees a session after its step.
    void Run(int32_t steps, const std::function<void(size_t participant, SimKit::SimulationSession&)>& each);
    [[nodiscard]] int32_t CommonVerifiedTick() const;
    // The two agree on the checksum of every tick of the last 40 up to `tick` that both hold, neither
    // has seen a desync, and the first has compared checksums with its peer.
    void ExpectAgreementUpTo(int32_t tick) const;

    SimKit::InProcessHub hub{2, 1};
    std::array<std::unique_ptr<SimKit::InProcessTransport>, 2> transports;
    std::array<std::unique_ptr<SimKit::SimulationSession>, 2> sessions;
};

}  // namespace Halvrek::Systems::Test
