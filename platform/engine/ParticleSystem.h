#pragma once
// A particle system as plain state: whether it plays, its simulation time and whether it holds particles.
// A looping system plays until stopped; one that does not loop ends by itself once its duration and the
// longest start lifetime of its particles have passed on game time.
#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Engine {

// A value given as one constant, as a range of two constants, or as a curve (only its constant is kept).
struct MinMaxCurve {
    enum class Mode : uint8_t { Constant, Curve, TwoCurves, TwoConstants };
    Mode mode = Mode::Constant;
    float constant = 5;
    float constantMin = 0;
    float constantMax = 5;
    [[nodiscard]] float Longest() const { return mode == Mode::TwoConstants ? constantMax : constant; }
};

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    // The main module.
    bool loop = true;
    float duration = 5;
    MinMaxCurve startLifetime;
    float startSize = 1;
    Mathf::Color startColor{1, 1, 1, 1};

    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] float time() const { return time_; }
    [[nodiscard]] bool hasParticles() const { return hasParticles_; }
    // Sets the simulation to t (restart: from an empty system), for this system and, withChildren, the ones below.
    void Simulate(float t, bool withChildren, bool restart);
    void Play(bool withChildren = true);
    enum class StopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Clears the particles left behind (withChildren: also the systems below).
    void Clear(bool withChildren = true);
    // Emitting while playing leaves particles behind.
    void Emit() { hasParticles_ = true; }

    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Update() override;

private:
    template <class F>
    void ForTree(bool withChildren, F f);
    bool playing_ = false;
    bool hasParticles_ = false;
    float time_ = 0;
    float elapsed_ = 0; // since the last start
};

} // namespace Halvrek::Engine
