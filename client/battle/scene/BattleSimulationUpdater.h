#pragma once
// Runs the battle's simulation from the client's frame loop: steps the running session once per tick
// length of unscaled time (the simulation scales its own tick by the battle speed) and hands every
// event the session gives to the dispatcher right after the step. A new session is announced before its
// first step.
#include "client/battle/scene/BattleServices.h"
#include "client/battlefield/views/SimEventDispatcher.h"
#include "platform/di/Lifecycle.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::Battle {

class BattleSimulationUpdater final : public DI::ITickable {
public:
    static constexpr double DefaultTickSeconds = 1.0 / 15.0;
    // At most this many steps in one rendered frame, so a long stall does not freeze the client.
    static constexpr int MaxStepsPerFrame = 8;

    BattleSimulationUpdater(Tasks::FrameLoop& loop, IBattleSession& session, SimEventDispatcher& dispatcher,
                            double tickSeconds = DefaultTickSeconds)
        : loop_(loop), session_(session), dispatcher_(dispatcher), tickSeconds_(tickSeconds) {}

    void Tick() override;
    // One step and its events now.
    void StepOnce();

    // The kit's notice that a simulation game started: raised once per new session, before its first step.
    RoomEvent<SimKit::SimulationSession&> OnSimulationGameStarted;

private:
    Tasks::FrameLoop& loop_;
    IBattleSession& session_;
    SimEventDispatcher& dispatcher_;
    double tickSeconds_;
    double pending_ = 0;
    const SimKit::SimulationSession* lastSession_ = nullptr;
};

}  // namespace Halvrek::Client::Battle
