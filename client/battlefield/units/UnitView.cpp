/*
 * Keeps one soldier's model in step with the simulation. Each view update first tries to
 * initialise, until the verified frame and the provider yield a model, and then updates
 * visibility, animator, visuals and movement sound in turn. Visibility and movement sound follow
 * the verified frame, the animator and visuals the predicted one. Hits, shield loss, death and the
 * battle's end arrive beside this path, through subscriptions made in Start. Whether the body
 * stays on the ground is drawn at initialisation: if so, OnDead hands the model over to the
 * provider, otherwise OnDestroy returns it.
 */
#include "client/battlefield/units/UnitView.h"

#include "client/battlefield/units/UnitShape.h"
#include "client/battlefield/views/FrameValues.h"
#include "client/shell/audio/AudioControllers.h"
#include "platform/mathf/EngineRandom.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventBodyMeleeHit.h"
#include "sim/schema/frame/events/EventBodyRangedHit.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventShieldDestroyed.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

// These may stay null. The registry and the provider are required before a model is made, while
// audio and card views are tested at each use and merely leave out their effect.
void UnitView::ResolveDependency(DI::DiContainer& container) {
    registry_ = container.TryResolve<Troops::ITroopRegistry>();
    audio_ = container.TryResolve<BattleAudioController>();
    cardViews_ = container.TryResolve<IUnitCardViews>();
    unitProvider_ = container.TryResolve<IBattleUnitProvider>();
}

void UnitView::OnEnable() { entityView_ = gameObject().GetComponent<SimEntityView>(); }

// Subscribes once, as a filled events_ ends the call. The handlers compare entities when the event
// arrives, so the view may be bound to its entity later; the test for none keeps an unbound view
// from matching an event that names no entity.
void UnitView::Start() {
    if (Dispatcher() == nullptr || events_.Count() != 0) return;
    events_.Add(Dispatcher()->Subscribe<EventBodyDead>([this](const EventBodyDead& e, const SimKit::SessionEvent&) {
        if (!Entity().IsNone() && e.EntityRef == Entity()) OnDead();
    }));
    events_.Add(Dispatcher()->Subscribe<EventOnBattleEnded>([this](const EventOnBattleEnded& e, const SimKit::SessionEvent& s) {
        const SimKit::Frame* frame = EventFrame(s);
        // Not filtered by entity: the end of the battle concerns every soldier that has an
        // animator controller.
        if (animatorController_ && frame != nullptr) animatorController_->OnBattleEnd(*frame, e.result.IdWinner);
    }));
    events_.Add(Dispatcher()->Subscribe<EventBodyMeleeHit>([this](const EventBodyMeleeHit& e, const SimKit::SessionEvent& s) {
        if (!Entity().IsNone() && e.Target == Entity()) OnHit(s, true);
    }));
    events_.Add(Dispatcher()->Subscribe<EventBodyRangedHit>([this](const EventBodyRangedHit& e, const SimKit::SessionEvent& s) {
        if (!Entity().IsNone() && e.Target == Entity()) OnHit(s, false);
    }));
    events_.Add(Dispatcher()->Subscribe<EventShieldDestroyed>([this](const EventShieldDestroyed& e, const SimKit::SessionEvent&) {
        if (!Entity().IsNone() && e.EntityRef == Entity() && unitVisualController_) unitVisualController_->HideShield();
    }));
}

void UnitView::OnDestroy() {
    // The handlers capture this, so they are dropped before the rest is torn down.
    events_.Clear();
    Engine::GameObject* model = model_.Get();
    if (model == nullptr || stayOnGroundAfterDeath_) return;
    if (deathController_) deathController_->Reset();
    // Out of the view's tree first, so it outlives the view's object whatever the provider does.
    model->transform().SetParent(nullptr);
    // The model goes back under the code it was fetched with, which may be a variant's code and
    // not the card's own.
    if (unitProvider_) unitProvider_->ReturnInstance(unitCode_, *model);
    model_ = {};
}

void UnitView::OnUpdateView(SimKit::SimulationSession& game) {
    UpdateView(game.VerifiedFrame(), game.PredictedFrame(), world().loop().DeltaTime());
}

void UnitView::UpdateView(const SimKit::Frame& verified, const SimKit::Frame& predicted, float deltaTime) {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone()) return;
    // A failed attempt is repeated on the next update; a successful one goes straight on to the
    // first full update.
    if (!isInit_ && !TryInitialize(verified, predicted, entity)) return;
    UpdateModelVisibility(verified, entity);
    if (animatorController_) animatorController_->OnUpdateView(predicted, deltaTime);
    if (unitVisualController_) unitVisualController_->OnUpdateView(predicted);
    UpdateMovementSound(verified, entity);
}

// Gathers all it needs before it builds the controllers. Each failing check returns before model_
// is set, so a later call can start afresh, for instance when the troop or team is not yet in the
// verified frame.
bool UnitView::TryInitialize(const SimKit::Frame& verified, const SimKit::Frame& predicted, SimKit::EntityHandle entity) {
    const auto* unit = verified.TryGetPointer<Unit>(entity);
    const auto* troop = unit != nullptr ? verified.TryGetPointer<Troop>(unit->SquadOwner) : nullptr;
    const auto* team = verified.TryGetPointer<Team>(entity);
    if (troop == nullptr || team == nullptr || !registry_ || !unitProvider_) return false;
    const auto* card = verified.FindAsset<SquadCardSettings>(troop->Settings.Id);
    if (card == nullptr) return false;
    // The entity-view updater binds the view after it was made, so after OnEnable.
    if (entityView_ == nullptr) entityView_ = gameObject().GetComponent<SimEntityView>();
    if (entityView_ == nullptr) return false;
    isLocalTeam_ = team->ID == registry_->GetLocalPlayerIdTeam();
    // Presentation only: each client may show other model variants.
    const std::string code = card->VariousUnitCodes.empty()
                                 ? card->Code
                                 : card->VariousUnitCodes[static_cast<size_t>(
                                       Mathf::EngineRandom::Range(0, static_cast<int32_t>(card->VariousUnitCodes.size())))];
    // If the provider has no model, unitCode_ stays unset and the next attempt draws a variant
    // anew.
    Engine::GameObject* model = unitProvider_->GetInstanceByCode(code, &transform());
    if (model == nullptr) return false;
    unitCode_ = code;
    model_ = model;
    // Set before the controllers, since all three are built from these links; adding the component
    // when the model lacks it means the pointer is not null.
    unitLinks_ = &model->GetOrAddComponent<UnitLinks>();
    animatorController_ = std::make_unique<UnitAnimatorController>(predicted, *unitLinks_, entityView_, transform());
    deathController_ = std::make_unique<UnitDeathController>(entityView_, *unitLinks_, transform(), unitLinks_->DelayDecay);
    unitVisualController_ = std::make_unique<UnitVisualController>(verified, *unitLinks_, entityView_);
    deathController_->SwitchBody(true);
    unitLinks_->SetTeamMaterials(isLocalTeam_);
    // Posed now, so that its first frame on the field already shows the side's colour.
    if (auto* shape = model->GetComponent<UnitShape>()) {
        // The side must come before the pose, which paints with the tint the side selects.
        shape->SetSide(isLocalTeam_);
        shape->Pose();
    }
    // The key comes from the model's links, but the sound follows the view's transform. Without
    // audio the pointer stays null and UpdateMovementSound does nothing.
    if (audio_) movementSound_ = audio_->PlayAttachedSoundByKey(unitLinks_->MovementSoundKey(), &transform(), true);
    // Drawn once per soldier, by the card's code and not the variant's. With a probability of
    // 0.25, a draw of 0.1 keeps the body and 0.6 does not; no probability, or zero, skips the
    // draw.
    stayOnGroundAfterDeath_ = false;
    if (cardViews_)
        if (const std::optional<float> probability = cardViews_->StayOnGroundAfterDeathProbability(card->Code);
            probability && *probability > 0)
            stayOnGroundAfterDeath_ = Mathf::EngineRandom::Range(0.0f, 1.0f) < *probability;
    // Set last, because OnDead takes it as proof that the links and controllers exist and uses
    // them without null tests.
    isInit_ = true;
    return true;
}

// The local team's soldiers are shown even when their troop is marked invisible. If the troop
// cannot be found, the model keeps its last active state.
void UnitView::UpdateModelVisibility(const SimKit::Frame& verified, SimKit::EntityHandle entity) {
    const auto* unit = verified.TryGetPointer<Unit>(entity);
    const auto* troop = unit != nullptr ? verified.TryGetPointer<Troop>(unit->SquadOwner) : nullptr;
    if (troop == nullptr || !model_) return;
    model_->SetActive(static_cast<bool>(troop->IsVisible) || isLocalTeam_);
}

void UnitView::UpdateMovementSound(const SimKit::Frame& verified, SimKit::EntityHandle entity) {
    const auto* motor = verified.TryGetPointer<UnitMotor>(entity);
    if (motor == nullptr || movementSound_ == nullptr) return;
    const Mathf::Vector3 v = ToVector(motor->Velocity);
    // Both sides are squared, which saves a root: a speed of 0.3 gives 0.09 and stops the sound,
    // 0.4 gives 0.16 and plays it.
    if (Mathf::Vector3::Dot(v, v) > MovementSoundThreshold)
        movementSound_->Play();
    else
        movementSound_->Stop();
}

// Prefers the frame the event was raised in, so that lookups see the state of that moment, and
// falls back to the running session's verified frame. Null when there is neither.
const SimKit::Frame* UnitView::EventFrame(const SimKit::SessionEvent& e) const {
    if (const SimKit::Frame* raised = e.RaisedFrame()) return raised;
    SimKit::SimulationSession* game = Session() != nullptr ? Session()->RunningSession() : nullptr;
    return game != nullptr ? &game->VerifiedFrame() : nullptr;
}

// Hit sounds are chosen by card code, so this climbs from unit to troop to card. A gap anywhere on
// the way means no sound.
void UnitView::OnHit(const SimKit::SessionEvent& e, bool melee) {
    const SimKit::Frame* frame = EventFrame(e);
    if (frame == nullptr || !audio_) return;
    const auto* unit = frame->TryGetPointer<Unit>(Entity());
    const auto* troop = unit != nullptr ? frame->TryGetPointer<Troop>(unit->SquadOwner) : nullptr;
    const auto* card = troop != nullptr ? frame->FindAsset<SquadCardSettings>(troop->Settings.Id) : nullptr;
    if (card == nullptr) return;
    if (melee)
        audio_->PlayHitUnitMelee(card->Code, transform().position());
    else
        audio_->PlayHitUnitRanged(card->Code, transform().position());
}

void UnitView::OnDead() {
    // Makes death take effect once. A death before initialisation is ignored and does not set
    // dead_.
    if (dead_ || !isInit_) return;
    dead_ = true;
    if (audio_) audio_->PlaySoundByKey(unitLinks_->DeadSoundKey(), transform().position());
    deathController_->SwitchBody(false);
    animatorController_->OnDeath();
    Engine::GameObject* model = model_.Get();
    if (!stayOnGroundAfterDeath_ || model == nullptr) return;
    // The world position is read before detaching and written back after it, so the body lies
    // where the soldier fell whatever SetParent does to its placement.
    const Mathf::Vector3 at = model->transform().position();
    model->transform().SetParent(nullptr);
    model->transform().SetPosition(at);
    unitLinks_->DisableEffectsOnStayOnGroundAfterDeath();
    // From here the provider looks after the body; OnDestroy sees the same flag and does not
    // return it.
    if (unitProvider_) unitProvider_->KeepInstanceUntilReleasingResources(*model);
}

}  // namespace Halvrek::Client::Battle
