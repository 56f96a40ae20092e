#pragma once
// The running simulation as the battle scene and the battlefield views reach it.
namespace Halvrek::SimKit {
class Frame;
class SimulationSession;
}

namespace Halvrek::Client::Battle {

// The running simulation (the battle session runner).
class IBattleSession {
public:
    virtual ~IBattleSession() = default;
    // The running session, none when no battle runs.
    [[nodiscard]] virtual SimKit::SimulationSession* RunningSession() = 0;
    // One tick of the running session's local clock.
    virtual void Step() = 0;
    virtual void ShutdownAll() = 0;
};

// The verified frame of the running simulation; none while no simulation runs.
class IBattleFrames {
public:
    virtual ~IBattleFrames() = default;
    [[nodiscard]] virtual const SimKit::Frame* VerifiedFrame() const = 0;
};

}  // namespace Halvrek::Client::Battle
