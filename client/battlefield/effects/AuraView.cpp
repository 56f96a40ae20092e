/*
 * Shows an entity's aura with a pooled particle effect. The view waits for the aura component and
 * for warmed battle resources, then looks up the aura's settings and takes an effect instance from
 * the provider. From then on simulation updates set the target position and the display status,
 * while the view's own Update glides the effect toward that target. When the view is disabled it
 * lets go of the effect, which waits for its particles to end and hands itself back through the
 * ReturnToPool callback set at creation.
 */
#include "client/battlefield/effects/AuraView.h"

#include "client/shell/settings/SquadEffects.h"
#include "platform/engine/World.h"
#include "sim/rules/settings/EffectSettings.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/Team.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

// ---- AuraEffect ----

void AuraEffect::Show(const std::vector<Engine::ParticleSystem*>& particles, bool loop, bool clear) {
    // The loop flag is set before playing or stopping, so a stopped system is not left looping.
    // Clear is a separate step that removes particles already on screen instead of letting them
    // run out.
    for (Engine::ParticleSystem* s : particles) {
        s->loop = loop;
        if (loop)
            s->Play(true);
        else
            s->Stop(true);
        if (clear) s->Clear(true);
    }
}

void AuraEffect::Activate() {
    Show(Particles(), true);
    Show(RadiusParticles(), false);
    // An instance may come from an earlier use, so its state is reset. Starting at Invisible makes
    // a following SetStatus(Holder) count as a change.
    currentDisplayType = DisplayType::Invisible;
    isDeactivate = false;
    gameObject().SetActive(true);
}

void AuraEffect::SetStatus(DisplayType type) {
    // The view calls this on every simulation update, so an unchanged type must not restart the
    // particles. During deactivation the type is still recorded but the particles are left alone,
    // or the fading effect would start playing again.
    if (type != currentDisplayType && !isDeactivate) {
        switch (type) {
        case DisplayType::Radius:
            Show(Particles(), true);
            break;
        case DisplayType::Holder:
            Show(Particles(), true);
            Show(RadiusParticles(), false);
            break;
        case DisplayType::Invisible:
            Show(Particles(), false, true);
            break;
        }
    }
    currentDisplayType = type;
}

// Only begins the fade: looping ends here, and Update returns the effect once the particles are
// done.
void AuraEffect::Deactivate() {
    isDeactivate = true;
    Show(Particles(), false);
}

void AuraEffect::Update() {
    if (!isDeactivate) return;
    // One system still playing is enough to keep the effect out of the pool for another frame.
    for (const Engine::ParticleSystem* s : Particles())
        if (s->isPlaying()) return;
    // Cleared before the callback so that one deactivation returns the effect once, and so that
    // the instance is not still marked as fading when it is handed back.
    isDeactivate = false;
    if (ReturnToPool) ReturnToPool();
}

// ---- AuraView ----

void AuraView::ResolveDependency(DI::DiContainer& container) {
    settingsProvider = container.TryResolve<IAuraLookup>();
    battleAuraProvider = container.TryResolve<IBattleAuraProvider>();
    battleResourceWarmer = container.TryResolve<IBattleWarmState>();
    registry = container.TryResolve<Troops::ITroopRegistry>();
}

Troops::ITroopView* AuraView::Troop() const { return gameObject().GetComponent<Troops::ITroopView>(); }

void AuraView::OnUpdateView(SimKit::SimulationSession& game) { UpdateFromFrame(game.VerifiedFrame()); }

void AuraView::UpdateFromFrame(const SimKit::Frame& frame) {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone()) return;
    // Two separate tests, so the update in which initialization succeeds also goes on to set the
    // position and status.
    if (!isInitialized) TryInitialize(frame, entity);
    if (isInitialized) InnerUpdate(frame, entity);
}

void AuraView::TryInitialize(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const auto* holder = frame.TryGetPointer<AuraHolder>(entity);
    // Leaves isInitialized false, so the attempt is repeated on later updates until the component
    // exists and warming is over.
    if (holder == nullptr || !battleResourceWarmer || !battleResourceWarmer->IsWarmed()) return;
    const auto* settings = frame.FindAsset<EffectSettings>(holder->Settings.Id);
    std::shared_ptr<const AuraData> aura;
    if (settings != nullptr && settingsProvider && settingsProvider->TryGetSquadAura(settings->Code, aura) && aura) {
        const std::string auraKey = settings->GetSettingsCodeByVariantIndex(holder->SettingsVariantID);
        // Must be set before CreateEffect, which reads it to choose the first status.
        hideIfNoTargets = aura->IsHideIfNoTargets(auraKey);
        const Troops::ITroopView* troop = Troop();
        targetPosition = troop != nullptr ? troop->Position() : transform().position();
        CreateEffect(aura->GetEffectKey(auraKey), targetPosition);
    }
    // Reached also when the settings or the aura were not found; the view then stays without an
    // effect and does not search again.
    isInitialized = true;
}

void AuraView::CreateEffect(const std::string& effectKey, Engine::Vector3 position) {
    Engine::GameObject* instance = nullptr;
    if (!battleAuraProvider || effectKey.empty() || !battleAuraProvider->GetInstanceByCode(effectKey, nullptr, instance) || instance == nullptr)
        return;
    auto* effect = instance->GetComponent<AuraEffect>();
    if (effect == nullptr) return;
    // The callback is stored in the effect and can run after this view is gone, so it captures no
    // view members. The weak pointer avoids keeping the provider alive, and the object is checked
    // before it is returned.
    std::weak_ptr<IBattleAuraProvider> provider = battleAuraProvider;
    Engine::Ref<Engine::GameObject> object(instance);
    effect->ReturnToPool = [provider, effectKey, object] {
        if (auto p = provider.lock(); p && object) p->ReturnInstance(effectKey, object.Get());
    };
    instance->transform().SetPosition(position);
    effect->Activate();
    // An aura that does not depend on targets gets its status here and keeps it, since InnerUpdate
    // returns before changing it. The others get theirs from InnerUpdate.
    if (!hideIfNoTargets) effect->SetStatus(AuraEffect::DisplayType::Holder);
    auraEffect = Engine::Ref<AuraEffect>(effect);
}

void AuraView::InnerUpdate(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const Troops::ITroopView* troop = Troop();
    // Updated before the early return, because auras with a fixed status must follow their carrier
    // too.
    if (troop != nullptr) targetPosition = troop->Position();
    const auto* holder = frame.TryGetPointer<AuraHolder>(entity);
    AuraEffect* effect = auraEffect.Get();
    if (holder == nullptr || !hideIfNoTargets || effect == nullptr) return;
    const auto* team = frame.TryGetPointer<Team>(entity);
    const bool isLocal = team != nullptr && registry && team->ID == registry->GetLocalPlayerIdTeam();
    // An aura without a troop always counts as visible, and the local team's aura does even when
    // its troop is hidden. A hidden enemy troop therefore asks for Invisible, while a hidden
    // friendly one with potential targets asks for Radius.
    const bool visible = troop == nullptr || troop->IsVisible() || isLocal;
    effect->SetStatus(!visible                                          ? AuraEffect::DisplayType::Invisible
                      : static_cast<bool>(holder->HasPotentialTargets) ? AuraEffect::DisplayType::Radius
                                                                        : AuraEffect::DisplayType::Holder);
}

void AuraView::Update() {
    SimulationCallbacks<AuraView>::Update();
    AuraEffect* effect = auraEffect.Get();
    // Without a troop there is nothing to follow, so the effect stays where CreateEffect put it.
    if (effect == nullptr || Troop() == nullptr) return;
    Engine::Transform& t = effect->transform();
    t.SetLocalRotation(Engine::Matrix3{});
    // SmoothDamp keeps its speed in velocity between frames, so the field must persist for the
    // motion to stay even. Using the frame's delta time smooths the movement between simulation
    // updates.
    t.SetPosition(SmoothDamp(t.position(), targetPosition, velocity, FollowSmoothTime, world().loop().DeltaTime()));
}

void AuraView::OnDisable() {
    AuraEffect* effect = auraEffect.Get();
    // The reference is dropped first, so this view no longer moves the effect or sets its status
    // while it fades, and a second OnDisable finds nothing to do.
    auraEffect = {};
    if (effect == nullptr) return;
    effect->Deactivate();
    // Detached because the effect has to outlive this view until its own Update returns it.
    effect->transform().SetParent(nullptr);
}

}  // namespace Halvrek::Client::Battle
