#pragma once
// The view of a flying projectile: a pooled body (model, trail, particles) under the entity's object
// that flies with it; on landing the hit effect plays and, when the simulation releases the body, it
// lingers on the ground for a while before it goes back to its provider. ProjectileSound on the same
// template plays the launch, flight, landing and hit sounds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/effects/PooledObject.h"
#include "client/battlefield/views/ChildRef.h"
#include "client/battlefield/views/SimEntityView.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Systems {
class CardSettings;
}

namespace Halvrek::Client::Battle {

// A copy's OnEnable runs while its object is still being copied; the enable-time work waits for the
// factory's injection, which comes once the whole object exists.
class ProjectileBody final : public Engine::Behaviour<ProjectileBody>, public IInjectable {
public:
    using ReturnAction = std::function<void(const std::string& code, Engine::GameObject* object)>;
    float _delayReturnToPool = 5;
    ChildRefs<Engine::ParticleSystem> _particleSystems;
    ChildRef<Engine::TrailRenderer> _trailRenderer;
    ChildRefs<Engine::Transform> _objectsToEnableOnGrounded;

    void Init(std::string code, ReturnAction returnAction);
    // Forced: at once; otherwise after _delayReturnToPool seconds of game time.
    void ReturnToPool(bool force);
    void InvokeReturn();
    void EnableObjectsOnGrounded(bool status);
    void OnGrounded() { EnableObjectsOnGrounded(true); }
    void UpdateParticleSystem(bool enable);
    // Fills _particleSystems with every particle system below the body (edit time).
    void CollectButtonsOnPanel();
    [[nodiscard]] const std::string& Code() const { return code; }
    [[nodiscard]] bool IsReturnPending() const { return pendingReturn_.Pending(); }

    void InjectDependencies(DI::DiContainer&) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tasks::Task<void> ResetTrail();
    bool injected_ = false;
    ReturnAction returnAction;
    std::string code;
    Effects::RoutineHost routines_;
    Tasks::ScheduledCall pendingReturn_;
};

class ProjectileView final : public SimulationCallbacks<ProjectileView> {
public:
    ProjectileView() = default;
    ProjectileView(const ProjectileView& other) : SimulationCallbacks<ProjectileView>(other) {}

    // The body and hit codes of a projectile of the card: a spell's own, or its squad's ranged attack,
    // or its tower's attack; false (and empty codes) for anything else.
    static bool GetCodes(const SimKit::Frame& frame, const Systems::CardSettings* card, std::string& bodyCode, std::string& hitCode);

    // One view update on the verified frame.
    void UpdateFromFrame(const SimKit::Frame& frame);
    [[nodiscard]] ProjectileBody* Body() const { return body.Get(); }
    [[nodiscard]] bool IsInitialized() const { return isInit; }
    [[nodiscard]] const std::string& ProjectileCode() const { return projectileCode; }
    [[nodiscard]] const std::string& ProjectileHitCode() const { return projectileHitCode; }

    void OnDestroy() override;

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override;

private:
    void OnGrounded(bool releaseBody);
    std::shared_ptr<IBattleProjectileProvider> provider;
    ViewSubscriptions events;
    Engine::Ref<ProjectileBody> body;
    std::string projectileCode;
    std::string projectileHitCode;
    bool isInit = false;
};

class ProjectileSound final : public Engine::Behaviour<ProjectileSound>, public IInjectable {
public:
    ChildRef<SimEntityView> _entityView;
    std::string OnEnableKey;
    std::string AttachedSoundKey;
    std::string OnGroundKey;
    std::string OnDisableKey;
    bool loopAttachedSound = true;

    void InjectDependencies(DI::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override { events.Clear(); }

private:
    bool injected_ = false;
    [[nodiscard]] SimKit::EntityHandle Entity() const;
    std::shared_ptr<IEffectSounds> sounds;
    std::shared_ptr<SimEventDispatcher> dispatcher;
    ViewSubscriptions events;
};

}  // namespace Halvrek::Client::Battle
