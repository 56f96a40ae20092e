// Two lockstep participants of the combat tests.
#include "tests/sim/combat/TwoSessions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Halvrek::Systems::Test {

// Both participants join the hub before either session starts.
TwoSessions::TwoSessions(const std::function<SimKit::SessionGame(size_t participant)>& game) {
    for (int32_t p = 0; p < 2; ++p) transports[static_cast<size_t>(p)] = hub.Connect(p);
    for (int32_t p = 0; p < 2; ++p) {
        SimKit::SessionSettings settings;
        settings.LocalPlayers = {p};
        settings.InputDelay = 1;
        settings.Transport = transports[static_cast<size_t>(p)].get();
        sessions[static_cast<size_t>(p)] = SimKit::SimulationSession::Start(game(static_cast<size_t>(p)), settings);
        // A failed start leaves this entry null and ends construction; Run dereferences both
        // entries unchecked, so callers must check first.
        if (sessions[static_cast<size_t>(p)] == nullptr) return;
    }
}

void TwoSessions::Run(int32_t steps, const std::function<void(size_t participant, SimKit::SimulationSession&)>& each) {
    for (int32_t step = 0; step < steps; ++step) {
        for (size_t p = 0; p < 2; ++p) {
            sessions[p]->Step();
            each(p, *sessions[p]);
        }
        // Delivery advances only after both have stepped, so neither gains a hub step on the
        // other.
        hub.Advance();
    }
}

// With verified ticks 57 and 60 this gives 57, the last tick both have verified.
int32_t TwoSessions::CommonVerifiedTick() const {
    return std::min(sessions[0]->VerifiedTick(), sessions[1]->VerifiedTick());
}

void TwoSessions::ExpectAgreementUpTo(int32_t tick) const {
    // Tick 100 checks 60 to 100; tick 20 starts at 1.
    for (int32_t t = std::max(1, tick - 40); t <= tick; ++t) {
        const auto c0 = sessions[0]->VerifiedChecksum(t);
        const auto c1 = sessions[1]->VerifiedChecksum(t);
        if (c0.has_value() && c1.has_value()) {
            EXPECT_EQ(*c0, *c1) << "tick " << t;
        }
    }
    EXPECT_FALSE(sessions[0]->DesyncResult().has_value());
    EXPECT_FALSE(sessions[1]->DesyncResult().has_value());
    // Ticks lacking a checksum are skipped above, so this rules out a pass in which nothing was
    // compared.
    EXPECT_GT(sessions[0]->PeerChecksumsCompared(), 0);
}

}  // namespace Halvrek::Systems::Test
