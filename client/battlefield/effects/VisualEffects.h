#pragma once
// The battlefield's pooled particle and line effects. An effect is taken from the battle pool, started
// by its caller and handed back through Dispose, either by itself (timers, its own particle systems) or
// by the owner that keeps it. Every delay runs on scaled game time. No effect plays its own sound:
// SoundKey is for the caller.
#include <string>
#include <vector>

#include "client/battlefield/effects/PooledObject.h"
#include "client/battlefield/views/ChildRef.h"
#include "client/battlefield/views/VisualEffects.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Effects {

using Client::Battle::ChildRef;
using Client::Battle::ChildRefs;

class VisualEffect : public BasePooledObject {
public:
    ChildRefs<Engine::ParticleSystem> _particles;
    std::string _soundKey;

    [[nodiscard]] const std::string& SoundKey() const { return _soundKey; }
    // Switches every particle system on and plays it with its children.
    void Activate();
    void StopDisableDelay();
    // Fills _particles with every particle system under the effect (edit time).
    void CollectParticleSystems();
    [[nodiscard]] std::vector<Engine::ParticleSystem*> Particles() const { return ResolveAll(gameObject(), _particles); }
    [[nodiscard]] bool HasPendingReturn() { return pending_ != 0 && routines_.On(world().loop()).IsRunning(pending_); }
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<VisualEffect>(*this); }

protected:
    void Deactivate();
    // Returns now when the object is not active in the scene, else after the delay.
    void StartDisableDelay(float seconds);
    // Dispose ends the effect at once: a pending delayed return is cancelled and the particles stop first.
    void BeforeReturn() override;

private:
    Tasks::Task<void> DisableAfter(float seconds);
    RoutineHost routines_;
    Tasks::StepRoutines::RoutineId pending_ = 0;
};

// The one-shot effect the body effect controllers play (hits, spawn and death puffs, footprints).
class VisualEffectWithAutocomplete : public VisualEffect, public Client::Battle::IAutocompleteVisualEffect {
public:
    // Plays where it is, until its owner ends it.
    void Activate() override { VisualEffect::Activate(); }
    // Plays at the world position and returns after the longest particle start lifetime.
    void Activate(Engine::Vector3 position) override;
    // Detaches to the scene root at the position; the particles play on until the return.
    void DeactivateAfterComplete(Engine::Vector3 position) override;
    [[nodiscard]] std::string SoundKey() const override { return _soundKey; }
    [[nodiscard]] float GetMaxParticleLifetime() const;
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<VisualEffectWithAutocomplete>(*this);
    }
};

class VisualEffectWithTimer : public VisualEffect {
public:
    float _lifeTime = 1;
    using VisualEffect::Activate;
    void Activate(Engine::Vector3 position);
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<VisualEffectWithTimer>(*this); }
};

class VisualEffectTwoPoints : public BasePooledObject {
public:
    float _liveTime = 1;
    ChildRef<Engine::LineRenderer> _lineRenderer;
    std::string _soundKey;

    [[nodiscard]] const std::string& SoundKey() const { return _soundKey; }
    void SetupLine(Engine::Vector3 point0, Engine::Vector3 point1);
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<VisualEffectTwoPoints>(*this); }

private:
    RoutineHost routines_;
};

class VisualEffectChainLightning : public BasePooledObject {
public:
    static constexpr const char* MainTexture = "_MainTex";
    float _liveTime = 1;
    ChildRef<Engine::LineRenderer> _lineRenderer;
    Engine::Vector2 _textureConstantVelocity;
    Engine::Vector2 _texturePeriodicVelocity;
    float _periodTime = 0;
    std::string _soundKey;

    [[nodiscard]] const std::string& SoundKey() const { return _soundKey; }
    void SetupLine(Engine::Vector3 point0, Engine::Vector3 point1);
    void Update() override;
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<VisualEffectChainLightning>(*this);
    }

private:
    void EnsureCreated();
    RoutineHost routines_;
    bool created_ = false;
    std::shared_ptr<Engine::Material> material_;
    Engine::Vector2 constantOffset_;
    Engine::Vector2 periodicOffset_;
    double lastJumpTime_ = 0;
};

class VisualEffectWithMovement : public BasePooledObject {
public:
    static constexpr float ArrivalDistance = 0.1f;
    float _velocity = 0;
    float _delayDestroy = 0;
    ChildRefs<Engine::ParticleSystem> _particles;
    std::string _soundKey;

    [[nodiscard]] const std::string& SoundKey() const { return _soundKey; }
    void SetupTargetPosition(Engine::Vector3 target);
    [[nodiscard]] bool IsMoving() const { return moving_; }
    void Update() override;
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<VisualEffectWithMovement>(*this);
    }

private:
    RoutineHost routines_;
    bool moving_ = false;
    Engine::Vector3 target_;
};

class VisualEffectWithShowHideParticles : public BaseVisualEffect {
public:
    ChildRefs<Engine::ParticleSystem> _showParticles;
    ChildRefs<Engine::ParticleSystem> _hideParticles;

    void Activate() override;
    void Deactivate() override;
    void Show(bool status);
    [[nodiscard]] bool IsDeactivating() const { return deactivating_; }
    void Update() override;
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<VisualEffectWithShowHideParticles>(*this);
    }

private:
    bool deactivating_ = false;
};

class VisualEffectWithSmoothDecay : public BaseVisualEffect {
public:
    ChildRefs<Engine::ParticleSystem> _particles;
    float _timeDecay = 0.5f;

    void Activate() override;
    // Detaches to the scene root where it is and fades the particles' start alpha out, then returns.
    void Deactivate() override;
    void CollectParticleSystems();
    [[nodiscard]] std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<VisualEffectWithSmoothDecay>(*this);
    }

private:
    void EnsureCreated();
    Tasks::Task<void> Fade();
    RoutineHost routines_;
    bool created_ = false;
    bool initialized_ = false;
    std::vector<float> _startColorAlphaParticles;
};

}  // namespace Halvrek::Effects
