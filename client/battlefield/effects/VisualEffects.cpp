#include "client/battlefield/effects/VisualEffects.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/World.h"

namespace Halvrek::Effects {

namespace {

std::chrono::nanoseconds Seconds(float seconds) {
    return std::chrono::nanoseconds(static_cast<int64_t>(static_cast<double>(std::max(0.0f, seconds)) * 1e9));
}

void PlayAll(const std::vector<Engine::ParticleSystem*>& systems) {
    for (Engine::ParticleSystem* s : systems) {
        s->gameObject().SetActive(true);
        s->Play(true);
    }
}

void StopAndHideAll(const std::vector<Engine::ParticleSystem*>& systems) {
    for (Engine::ParticleSystem* s : systems) {
        s->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmitting);
        s->gameObject().SetActive(false);
    }
}

void StopAndClear(const std::vector<Engine::ParticleSystem*>& systems) {
    for (Engine::ParticleSystem* s : systems) s->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

void PlayOnly(const std::vector<Engine::ParticleSystem*>& systems) {
    for (Engine::ParticleSystem* s : systems) s->Play(true);
}

template <class T>
void CollectBelow(Engine::GameObject& owner, Engine::GameObject& object, ChildRefs<T>& out) {
    for (const auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(ChildRef<T>::To(owner, *t));
    for (Engine::Transform* child : object.transform().children()) CollectBelow(owner, child->gameObject(), out);
}

// Schedules the return through the pool contract's Dispose.
void ScheduleDispose(RoutineHost& routines, BasePooledObject& object, float seconds) {
    routines.On(object.world().loop()).Schedule(Seconds(seconds), [&object] { object.Dispose(); });
}

}  // namespace

// ---- VisualEffect ----

void VisualEffect::Activate() { PlayAll(Particles()); }

void VisualEffect::Deactivate() { StopAndHideAll(Particles()); }

void VisualEffect::BeforeReturn() {
    StopDisableDelay();
    Deactivate();
}

void VisualEffect::StartDisableDelay(float seconds) {
    if (!gameObject().activeInHierarchy()) {
        Dispose();
        return;
    }
    pending_ = routines_.On(world().loop()).Start(DisableAfter(seconds));
}

Tasks::Task<void> VisualEffect::DisableAfter(float seconds) {
    Tasks::FrameLoop& loop = world().loop();
    // A wait of no time still ends on the next frame.
    if (seconds <= 0)
        co_await loop.NextFrame();
    else
        co_await loop.Delay(Seconds(seconds));
    pending_ = 0;
    Dispose();
}

void VisualEffect::StopDisableDelay() {
    if (pending_ != 0) routines_.On(world().loop()).Stop(pending_);
    pending_ = 0;
}

void VisualEffect::CollectParticleSystems() {
    _particles.clear();
    CollectBelow(gameObject(), gameObject(), _particles);
}

void VisualEffectWithAutocomplete::Activate(Engine::Vector3 position) {
    SetWorldPosition(position);
    VisualEffect::Activate();
    StartDisableDelay(GetMaxParticleLifetime());
}

void VisualEffectWithAutocomplete::DeactivateAfterComplete(Engine::Vector3 position) {
    ChangeParent(nullptr);
    SetWorldPosition(position);
    StartDisableDelay(GetMaxParticleLifetime());
}

float VisualEffectWithAutocomplete::GetMaxParticleLifetime() const {
    float longest = 0;
    for (const Engine::ParticleSystem* s : Particles()) longest = std::max(longest, s->startLifetime.Longest());
    return longest;
}

void VisualEffectWithTimer::Activate(Engine::Vector3 position) {
    SetWorldPosition(position);
    VisualEffect::Activate();
    StartDisableDelay(_lifeTime);
}

// ---- lines ----

void VisualEffectTwoPoints::SetupLine(Engine::Vector3 point0, Engine::Vector3 point1) {
    if (Engine::LineRenderer* line = _lineRenderer.Resolve(gameObject())) line->SetPositions({point0, point1});
    ScheduleDispose(routines_, *this, _liveTime);
}

void VisualEffectChainLightning::EnsureCreated() {
    if (created_) return;
    created_ = true;
    if (Engine::LineRenderer* line = _lineRenderer.Resolve(gameObject()); line != nullptr && !line->sharedMaterials.empty())
        material_ = line->sharedMaterials.front();
    lastJumpTime_ = world().loop().Time();
}

void VisualEffectChainLightning::SetupLine(Engine::Vector3 point0, Engine::Vector3 point1) {
    EnsureCreated();
    if (Engine::LineRenderer* line = _lineRenderer.Resolve(gameObject())) {
        line->useWorldSpace = true;
        line->SetPositions({point0, point1});
    }
    ScheduleDispose(routines_, *this, _liveTime);
}

void VisualEffectChainLightning::Update() {
    EnsureCreated();
    const Tasks::FrameLoop& loop = world().loop();
    constantOffset_ = constantOffset_ + _textureConstantVelocity * loop.DeltaTime();
    const double now = loop.Time();
    if (now >= lastJumpTime_ + _periodTime) {
        periodicOffset_ = periodicOffset_ + _texturePeriodicVelocity;
        lastJumpTime_ = now;
    }
    if (material_) material_->SetTextureOffset(MainTexture, constantOffset_ + periodicOffset_);
}

// ---- movement ----

void VisualEffectWithMovement::SetupTargetPosition(Engine::Vector3 target) {
    target_ = target;
    PlayAll(ResolveAll(gameObject(), _particles));
    moving_ = true;
}

void VisualEffectWithMovement::Update() {
    if (!moving_) return;
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 toTarget = target_ - position;
    const float distance = toTarget.Magnitude();
    const float step = _velocity * world().loop().DeltaTime();
    transform().SetPosition(distance <= step || distance == 0 ? target_ : position + toTarget * (step / distance));
    if (Engine::Vector3::Distance(transform().position(), target_) < ArrivalDistance) {
        StopAndHideAll(ResolveAll(gameObject(), _particles));
        ScheduleDispose(routines_, *this, _delayDestroy);
        moving_ = false;
    }
}

// ---- show and hide ----

void VisualEffectWithShowHideParticles::Activate() {
    Show(true);
    deactivating_ = false;
}

void VisualEffectWithShowHideParticles::Deactivate() {
    Show(false);
    deactivating_ = true;
}

void VisualEffectWithShowHideParticles::Show(bool status) {
    const auto show = ResolveAll(gameObject(), _showParticles);
    const auto hide = ResolveAll(gameObject(), _hideParticles);
    if (status) {
        PlayOnly(show);
        StopAndClear(hide);
    } else {
        StopAndClear(show);
        PlayOnly(hide);
    }
}

void VisualEffectWithShowHideParticles::Update() {
    if (!deactivating_ || IsAnyParticleEmitting(ResolveAll(gameObject(), _hideParticles))) return;
    deactivating_ = false;
    Dispose();
}

// ---- smooth decay ----

void VisualEffectWithSmoothDecay::EnsureCreated() {
    if (created_) return;
    created_ = true;
    initialized_ = !_particles.empty();
    _startColorAlphaParticles.clear();
    if (!initialized_) return;
    for (const auto& ref : _particles) {
        const Engine::ParticleSystem* s = ref.Resolve(gameObject());
        _startColorAlphaParticles.push_back(s != nullptr ? s->startColor.a : 1.0f);
    }
}

void VisualEffectWithSmoothDecay::Activate() {
    EnsureCreated();
    if (initialized_) PlayAll(ResolveAll(gameObject(), _particles));
}

void VisualEffectWithSmoothDecay::Deactivate() {
    EnsureCreated();
    const Engine::Vector3 position = transform().position();
    const Engine::Matrix3 rotation = transform().rotation();
    transform().SetParent(nullptr);
    transform().SetPosition(position);
    transform().SetLocalRotation(rotation);
    routines_.On(world().loop()).Start(Fade());
}

Tasks::Task<void> VisualEffectWithSmoothDecay::Fade() {
    Tasks::FrameLoop& loop = world().loop();
    float remaining = _timeDecay;
    for (const auto& ref : _particles)
        if (Engine::ParticleSystem* s = ref.Resolve(gameObject())) s->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmitting);
    while (initialized_ && remaining > 0) {
        remaining -= loop.DeltaTime();
        const float k = _timeDecay > 0 ? std::clamp(remaining / _timeDecay, 0.0f, 1.0f) : 0.0f;
        for (size_t i = 0; i < _particles.size(); ++i)
            if (Engine::ParticleSystem* s = _particles[i].Resolve(gameObject())) s->startColor.a = k * _startColorAlphaParticles[i];
        co_await loop.NextFrame();
    }
    if (initialized_) {
        for (size_t i = 0; i < _particles.size(); ++i)
            if (Engine::ParticleSystem* s = _particles[i].Resolve(gameObject())) {
                s->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmitting);
                s->gameObject().SetActive(false);
                s->startColor.a = _startColorAlphaParticles[i];
            }
    }
    Dispose();
}

void VisualEffectWithSmoothDecay::CollectParticleSystems() {
    _particles.clear();
    CollectBelow(gameObject(), gameObject(), _particles);
}

}  // namespace Halvrek::Effects
