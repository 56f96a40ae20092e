/*
 * Ties one simulated body to the controller that draws its effects. Start subscribes to the
 * simulation's events, while UpdateView tries every rendered frame to create the controller until
 * the spawner view beside it is ready. Events can therefore arrive before there is a controller,
 * and some bodies never get one, so each use of it is guarded by a null test. Heal numbers do not
 * go through the controller and work without it.
 */
#include "client/battlefield/units/BodyView.h"

#include "client/battlefield/scene/GroundDirector.h"
#include "client/battlefield/units/UnitEffects.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battlefield/views/FrameValues.h"
#include "client/battlefield/views/SpawnerView.h"
#include "client/shell/audio/AudioControllers.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Trap.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventBodyHealed.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

// Every service is optional: one that is not registered leaves a null pointer, which the code
// below tests before use. The ground director is the exception, as it is handed on as a plain
// pointer that may be null.
void BodyView::ResolveDependency(DI::DiContainer& container) {
    healthChanges_ = container.TryResolve<ITroopHealthChanges>();
    effectsAudio_ = container.TryResolve<EffectsAudioController>();
    pool_ = container.TryResolve<BaseSceneObjectsPool>();
    registry_ = container.TryResolve<Troops::ITroopRegistry>();
    effectsSource_ = container.TryResolve<IUnitEffectsSource>();
    vfxProvider_ = container.TryResolve<IUnitVfxProvider>();
    groundDirector_ = container.TryResolve<GroundDirector>();
    buildingControllers_ = container.TryResolve<IBodyVFXControllers>();
}

// TryInitialize passes this pointer to the effect controller as it stands, so the view has to be
// enabled before its first successful initialization.
void BodyView::OnEnable() { entityView_ = gameObject().GetComponent<SimEntityView>(); }

void BodyView::Start() {
    // Without a dispatcher there is nothing to subscribe to. The count test keeps a repeated Start
    // from subscribing twice, which would show every heal number and effect double.
    if (Dispatcher() == nullptr || events_.Count() != 0) return;
    // Hits are forwarded without comparing entities, unlike the heal and death events below;
    // telling whether a hit concerns this body is left to the controller.
    events_.Add(Dispatcher()->Subscribe<EventBodyMeleeHit>([this](const EventBodyMeleeHit& e, const SimKit::SessionEvent&) {
        if (vfxController_) vfxController_->OnBodyMeleeHit(e);
    }));
    events_.Add(Dispatcher()->Subscribe<EventBodyRangedHit>([this](const EventBodyRangedHit& e, const SimKit::SessionEvent&) {
        if (vfxController_) vfxController_->OnBodyRangedHit(e);
    }));
    events_.Add(Dispatcher()->Subscribe<EventBodyHealed>([this](const EventBodyHealed& e, const SimKit::SessionEvent&) {
        if (Entity().IsNone() || e.Target != Entity() || !healthChanges_) return;
        const auto value = static_cast<int32_t>(ToFloat(e.HealAmount));  // truncated towards zero
        // A heal of 12.9 arrives here as 12, and one of 0.6 arrives as 0 and is still passed on.
        healthChanges_->AddHealthChange(static_cast<float>(value), *this, isLocal_, HealthChangeViewType::Heal, false);
    }));
    events_.Add(Dispatcher()->Subscribe<EventTroopTakeDamage>([this](const EventTroopTakeDamage& e, const SimKit::SessionEvent&) {
        // The damage names the body that was hit by its index as a whole fixed-point number.
        if (Entity().IsNone() || !vfxController_) return;
        if (e.View.EntityId == SimKit::FixedPoint::FromInt(Entity().Index) && static_cast<bool>(e.View.IsCritical))
            vfxController_->PlayCriticalStrikeEffect();
    }));
    events_.Add(Dispatcher()->Subscribe<EventBodyDead>([this](const EventBodyDead& e, const SimKit::SessionEvent&) {
        if (Entity().IsNone() || e.EntityRef != Entity() || !vfxController_) return;
        // Hiding comes first, since a hide after the death effect has started could take that
        // effect down as well.
        vfxController_->HideEffects();
        vfxController_->PlayDeathEffect();
    }));
    events_.Add(Dispatcher()->Subscribe<EventChangeIsInvisible>([this](const EventChangeIsInvisible& e, const SimKit::SessionEvent&) {
        if (vfxController_) vfxController_->OnChangeIsInvisible(e);
    }));
}

void BodyView::OnChangeGroundType(GroundType groundType) {
    if (vfxController_) vfxController_->OnChangeGroundType(groundType);
}

void BodyView::UpdateView(const SimKit::Frame& verified) {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone()) return;
    // If this creates the controller, the controller gets its first update in the same call.
    if (!isInitialized_) TryInitialize(verified, entity);
    if (vfxController_) vfxController_->OnUpdateView(verified);
}

void BodyView::TryInitialize(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const ISpawnerView* spawner = gameObject().GetComponent<ISpawnerView>();
    // Leaves the initialized flag unset, so the next rendered frame tries again.
    if (spawner == nullptr || !spawner->IsInited()) return;
    // With no team component or no registry the body counts as not local.
    if (const auto* team = frame.TryGetPointer<Team>(entity); team != nullptr && registry_)
        isLocal_ = team->ID == registry_->GetLocalPlayerIdTeam();
    const UnitEffectsData* found = effectsSource_ ? effectsSource_->GetUnitEffects(spawner->GetViewCode()) : nullptr;
    // A view code without effects data gets default data, so the body still receives its
    // controller.
    const UnitEffectsData effects = found != nullptr ? *found : UnitEffectsData{};
    Engine::Transform* model = spawner->GetViewTransform();
    // Set before the remaining checks on purpose of finality: a missing model, missing links or a
    // body of no known kind leaves the view without a controller for good, instead of repeating
    // the search every frame.
    isInitialized_ = true;
    if (model == nullptr) return;
    BaseVFXController::PlaySound playSound;
    // The lambda holds its own share of the audio controller, so the sound callback stays valid
    // independently of this view. Without audio the callback stays empty.
    if (effectsAudio_)
        playSound = [audio = effectsAudio_](const std::string& key, Engine::Vector3 at) { audio->PlayEffectSoundByKey(key, at); };
    const bool isUnit = frame.Has<Unit>(entity);
    if (isUnit || frame.Has<Commander>(entity)) {
        const UnitLinks* links = model->gameObject().GetComponent<UnitLinks>();
        if (links == nullptr || !pool_ || !vfxProvider_) return;
        // A unit belongs to the squad that owns it, while a commander stands as its own troop.
        const SimKit::EntityHandle troop = isUnit ? frame.Get<Unit>(entity).SquadOwner : entity;
        vfxController_ = std::make_unique<UnitVFXController>(UnitEffectRootsView::Of(*links), effects, *pool_, troop, entityView_,
                                                             std::move(playSound), groundDirector_.get(), *vfxProvider_);
    } else if (buildingControllers_) {
        // The first matching component decides, so an entity with both Trap and Tower would be
        // treated as a trap.
        if (frame.Has<Trap>(entity))
            vfxController_ = buildingControllers_->Create(BuildingBodyKind::Trap, *model, effects, entityView_);
        else if (frame.Has<Portal>(entity))
            vfxController_ = buildingControllers_->Create(BuildingBodyKind::Portal, *model, effects, entityView_);
        else if (frame.Has<Tower>(entity))
            vfxController_ = buildingControllers_->Create(BuildingBodyKind::Tower, *model, effects, entityView_);
    }
}

}  // namespace Halvrek::Client::Battle
