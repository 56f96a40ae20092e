/*
 * Holds the play state, clock and particle flag of a particle system, with each control call
 * passing a small lambda to a walk over this system and, on request, the systems on objects below
 * it, while Update moves a playing system on by the loop's delta time.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/World.h"

namespace Halvrek::Engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
    f(*this);
    if (!withChildren) return;
    for (Transform* child : transform().children())
        for (const auto& component : child->gameObject().components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) system->ForTree(true, f);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForTree(withChildren, [&](ParticleSystem& s) {
        if (restart) s.hasParticles_ = false;
        s.time_ = t;
        s.playing_ = false;
    });
}
void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // Playing an already playing system keeps its elapsed time, so repeated calls do not
        // prolong a run. The simulation time is kept in both cases.
        if (!s.playing_) s.elapsed_ = 0;
        s.playing_ = true;
    });
}
void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForTree(withChildren, [&](ParticleSystem& s) {
        s.playing_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) s.hasParticles_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s.hasParticles_ = false; });
}
void ParticleSystem::Update() {
    if (!playing_) return;
    const float dt = world().loop().DeltaTime();
    time_ += dt;
    elapsed_ += dt;
    // With the default duration of 5 and constant lifetime of 5, a system that does not loop ends
    // after 10 seconds.
    if (!loop && elapsed_ >= duration + startLifetime.Longest()) {
        playing_ = false;
        hasParticles_ = false;
    }
}

} // namespace Halvrek::Engine
