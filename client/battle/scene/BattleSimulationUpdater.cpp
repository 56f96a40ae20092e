#include "client/battle/scene/BattleSimulationUpdater.h"

#include "platform/simkit/SimulationSession.h"

namespace Halvrek::Client::Battle {

void BattleSimulationUpdater::Tick() {
    if (session_.RunningSession() == nullptr) {
        pending_ = 0;
        return;
    }
    pending_ += loop_.UnscaledDeltaTime();
    // A small tolerance keeps frames of exactly one tick from drifting by rounding.
    constexpr double epsilon = 1e-9;
    int steps = 0;
    while (pending_ + epsilon >= tickSeconds_ && steps < MaxStepsPerFrame && session_.RunningSession() != nullptr) {
        pending_ -= tickSeconds_;
        StepOnce();
        ++steps;
    }
    if (steps == MaxStepsPerFrame) pending_ = 0;
}

void BattleSimulationUpdater::StepOnce() {
    SimKit::SimulationSession* running = session_.RunningSession();
    if (running == nullptr) return;
    if (running != lastSession_) {
        lastSession_ = running;
        OnSimulationGameStarted.Raise(*running);
        if (session_.RunningSession() != running) return;
    }
    session_.Step();
    // A handler may shut the session down: take the events of this step first.
    SimKit::SimulationSession* session = session_.RunningSession();
    if (session == nullptr) return;
    const std::vector<SimKit::SessionEventPtr> events = session->TakeEvents();
    dispatcher_.Dispatch(events);
}

}  // namespace Halvrek::Client::Battle
