#pragma once
// A particle system as plain state: whether it plays, its simulation time and whether it holds particles.
#include "platform/engine/GameObject.h"

namespace Halvrek::Engine {

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] float time() const { return time_; }
    [[nodiscard]] bool hasParticles() const { return hasParticles_; }
    // Sets the simulation to t (restart: from an empty system), for this system and, withChildren, the ones below.
    void Simulate(float t, bool withChildren, bool restart);
    void Play(bool withChildren = true);
    enum class StopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Emitting while playing leaves particles behind.
    void Emit() { hasParticles_ = true; }

private:
    template <class F>
    void ForTree(bool withChildren, F f);
    bool playing_ = false;
    bool hasParticles_ = false;
    float time_ = 0;
};

} // namespace Halvrek::Engine
