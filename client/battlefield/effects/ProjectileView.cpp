/*
 * Shows a simulated projectile with a body borrowed from the provider, and plays its sounds.
 * ProjectileView waits for its entity to carry a projectile component, finds the codes through the
 * card's settings, and hangs the body under itself with a return action. The grounded event starts
 * the hit effect and may release the body to go back after a delay; otherwise OnDestroy gives it
 * back at once. ProjectileSound listens to dispatcher events on its own, matching them by entity.
 */
#include "client/battlefield/effects/ProjectileView.h"

#include <chrono>

#include "client/battlefield/effects/VisualEffects.h"
#include "platform/engine/World.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/BaseSpellCardSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/RangeAttackSettingsContainer.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/StraightProjectile.h"
#include "sim/schema/frame/events/EventOnGrounded.h"
#include "sim/schema/frame/events/EventProjectileHit.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

// ---- ProjectileBody ----

void ProjectileBody::Init(std::string bodyCode, ReturnAction action) {
    code = std::move(bodyCode);
    returnAction = std::move(action);
}

void ProjectileBody::ReturnToPool(bool force) {
    if (force) {
        InvokeReturn();
        return;
    }
    // The delay is in seconds, so 1.5 becomes 1,500,000,000 nanoseconds; the handle is kept so
    // that an earlier return can cancel it.
    pendingReturn_ = routines_.On(world().loop())
                         .Schedule(std::chrono::nanoseconds(static_cast<int64_t>(static_cast<double>(_delayReturnToPool) * 1e9)),
                                   [this] { InvokeReturn(); });
}

void ProjectileBody::InvokeReturn() {
    // Cancelling first keeps a body returned early from being returned a second time when its
    // delay runs out.
    pendingReturn_.Cancel();
    if (returnAction) returnAction(code, &gameObject());
}

void ProjectileBody::EnableObjectsOnGrounded(bool status) {
    for (Engine::Transform* t : ResolveAll(gameObject(), _objectsToEnableOnGrounded)) t->gameObject().SetActive(status);
}

void ProjectileBody::UpdateParticleSystem(bool enable) {
    for (Engine::ParticleSystem* s : ResolveAll(gameObject(), _particleSystems)) {
        s->gameObject().SetActive(enable);
        if (enable)
            s->Play(true);
        else
            s->Stop(true);
    }
}

void ProjectileBody::CollectButtonsOnPanel() {
    _particleSystems.clear();
    std::vector<Engine::Transform*> pending{&transform()};
    while (!pending.empty()) {
        Engine::Transform* t = pending.back();
        pending.pop_back();
        for (const auto& c : t->gameObject().components())
            if (auto* s = dynamic_cast<Engine::ParticleSystem*>(c.get())) _particleSystems.push_back(ChildRef<Engine::ParticleSystem>::To(gameObject(), *s));
        // Children are pushed last to first so the first is popped first; a root with children
        // left and right, left having a leaf, is visited as root, left, leaf, right.
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) pending.push_back(*it);
    }
}

void ProjectileBody::InjectDependencies(DI::DiContainer&) {
    injected_ = true;
    // OnEnable does nothing before injection, so an object that was already active gets its start
    // here.
    if (isActiveAndEnabled()) OnEnable();
}

void ProjectileBody::OnEnable() {
    if (!injected_) return;
    UpdateParticleSystem(true);
    EnableObjectsOnGrounded(false);
    if (_trailRenderer.Resolve(gameObject()) != nullptr) routines_.On(world().loop()).Start(ResetTrail());
}

Tasks::Task<void> ProjectileBody::ResetTrail() {
    Engine::TrailRenderer* trail = _trailRenderer.Resolve(gameObject());
    if (trail == nullptr) co_return;
    trail->Clear();
    trail->SetEnabled(false);
    // The trail stays off for one frame so that the jump from the pooled position to the new one
    // draws no streak; the renderer is looked up again because it may be gone after the wait.
    co_await world().loop().NextFrame();
    if (Engine::TrailRenderer* again = _trailRenderer.Resolve(gameObject())) again->SetEnabled(true);
}

void ProjectileBody::OnDisable() { UpdateParticleSystem(false); }

// ---- ProjectileView ----

bool ProjectileView::GetCodes(const SimKit::Frame& frame, const CardSettings* card, std::string& bodyCode, std::string& hitCode) {
    // Emptied first, so a failed lookup does not leave the codes of an earlier call.
    bodyCode.clear();
    hitCode.clear();
    if (card == nullptr) return false;
    // A spell names its projectile itself; squads and towers lead to it through their attack
    // asset, and an attack that is not ranged gives none.
    if (card->CardType == CardType::Spell) {
        const auto* spell = dynamic_cast<const BaseSpellCardSettings*>(card);
        return spell != nullptr && spell->GetProjectile(bodyCode, hitCode);
    }
    const AttackSettings* attack = nullptr;
    if (const auto* squad = dynamic_cast<const SquadCardSettings*>(card))
        attack = frame.FindAsset<AttackSettings>(squad->RangeAttack.Id);
    else if (const auto* tower = dynamic_cast<const TowerCardSettings*>(card))
        attack = frame.FindAsset<AttackSettings>(tower->Attack.Id);
    if (attack == nullptr) return false;
    const auto* ranged = dynamic_cast<const RangeAttackSettingsContainer*>(&attack->GetSettings());
    if (ranged == nullptr) return false;
    bodyCode = ranged->ProjectileBodyCode;
    hitCode = ranged->ProjectileHitCode;
    return true;
}

void ProjectileView::ResolveDependency(DI::DiContainer& container) { provider = container.TryResolve<IBattleProjectileProvider>(); }

void ProjectileView::OnUpdateView(SimKit::SimulationSession& game) { UpdateFromFrame(game.VerifiedFrame()); }

void ProjectileView::UpdateFromFrame(const SimKit::Frame& frame) {
    const SimKit::EntityHandle entity = Entity();
    if (isInit || entity.IsNone()) return;
    const auto* projectile = frame.TryGetPointer<Projectile>(entity);
    const auto* straight = frame.TryGetPointer<StraightProjectile>(entity);
    // isInit stays false here, so the next update tries again until a projectile component
    // appears.
    if (projectile == nullptr && straight == nullptr) return;
    // When both components are present, the straight one supplies the card.
    const auto* card = frame.FindAsset<CardSettings>(straight != nullptr ? straight->CardSettings.Id : projectile->CardSettings.Id);
    GetCodes(frame, card, projectileCode, projectileHitCode);

    Engine::GameObject* instance = nullptr;
    if (provider && !projectileCode.empty() && provider->GetInstanceByCode(projectileCode, &transform(), instance) && instance != nullptr) {
        if (auto* newBody = instance->GetComponent<ProjectileBody>()) {
            newBody->SetEnabled(true);
            // The body may outlive this view while its return is pending, so the action holds the
            // provider weakly and does nothing once it is gone.
            std::weak_ptr<IBattleProjectileProvider> weak = provider;
            newBody->Init(projectileCode, [weak](const std::string& code, Engine::GameObject* object) {
                if (auto p = weak.lock()) p->ReturnInstance(code, object);
            });
            instance->transform().SetLocalPosition({});
            instance->transform().SetLocalRotation(Engine::Matrix3{});
            body = Engine::Ref<ProjectileBody>(newBody);
        }
    }
    if (Dispatcher() != nullptr)
        events.Add(Dispatcher()->Subscribe<EventOnGrounded>([this](const EventOnGrounded& e, const SimKit::SessionEvent&) {
            if (e.EntityRef == Entity()) OnGrounded(static_cast<bool>(e.ReleaseBody));
        }));
    isInit = true;
}

void ProjectileView::OnGrounded(bool releaseBody) {
    ProjectileBody* held = body.Get();
    if (held != nullptr) held->OnGrounded();
    Engine::GameObject* hit = nullptr;
    if (provider && !projectileHitCode.empty() && provider->GetInstanceByCode(projectileHitCode, nullptr, hit) && hit != nullptr)
        if (auto* effect = hit->GetComponent<Effects::VisualEffectWithAutocomplete>()) effect->Activate(transform().position());
    if (held != nullptr && releaseBody) {
        // The body leaves the view so it can finish its delayed return even if the view is
        // destroyed; its world position is saved and put back around the change of parent.
        const Engine::Vector3 where = held->transform().position();
        held->transform().SetParent(nullptr);
        held->transform().SetPosition(where);
        held->ReturnToPool(false);
        // Forgotten here, so OnDestroy does not return the same body again.
        body = {};
    }
}

void ProjectileView::OnDestroy() {
    // The handler captures this view, so it is removed before the view goes.
    events.Clear();
    if (ProjectileBody* held = body.Get()) held->InvokeReturn();
    body = {};
}

// ---- ProjectileSound ----

void ProjectileSound::InjectDependencies(DI::DiContainer& container) {
    sounds = container.TryResolve<IEffectSounds>();
    dispatcher = container.TryResolve<SimEventDispatcher>();
    injected_ = true;
    if (isActiveAndEnabled()) OnEnable();
}

SimKit::EntityHandle ProjectileSound::Entity() const {
    // Unlinked, the sound belongs to the entity view on its own object.
    const SimEntityView* view = _entityView.IsSet() ? _entityView.Resolve(gameObject()) : gameObject().GetComponent<SimEntityView>();
    return view == nullptr ? SimKit::EntityHandle{} : view->EntityRef;
}

void ProjectileSound::OnEnable() {
    if (!injected_) return;
    if (sounds) {
        sounds->PlayEffectSoundByKey(OnEnableKey, transform().position());
        sounds->PlayAttachedSoundByKey(AttachedSoundKey, &transform(), loopAttachedSound);
    }
    if (!dispatcher) return;
    // Enabling again would otherwise add a second set of handlers and play each event's sound
    // twice.
    events.Clear();
    events.Add(dispatcher->Subscribe<EventOnGrounded>([this](const EventOnGrounded& e, const SimKit::SessionEvent&) {
        // An unlinked sound has no entity, and the none check stops it from answering events whose
        // entity is also none.
        if (sounds && !Entity().IsNone() && e.EntityRef == Entity()) sounds->PlayEffectSoundByKey(OnGroundKey, transform().position());
    }));
    events.Add(dispatcher->Subscribe<EventProjectileHit>([this](const EventProjectileHit& e, const SimKit::SessionEvent&) {
        // Despite its name, OnDisableKey is played here when the projectile hits, not when the
        // object is disabled.
        if (sounds && !Entity().IsNone() && e.Projectile == Entity()) sounds->PlayEffectSoundByKey(OnDisableKey, transform().position());
    }));
}

}  // namespace Halvrek::Client::Battle
