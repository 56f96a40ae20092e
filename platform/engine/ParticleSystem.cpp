#include "platform/engine/ParticleSystem.h"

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
    ForTree(withChildren, [](ParticleSystem& s) { s.playing_ = true; });
}
void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForTree(withChildren, [&](ParticleSystem& s) {
        s.playing_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) s.hasParticles_ = false;
    });
}

} // namespace Halvrek::Engine
