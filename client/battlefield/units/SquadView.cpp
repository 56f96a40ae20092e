/*
 * Gives a squad its voice, its first order arrow, its aura view and its reward mark. UpdateView
 * retries TryInitialize until the troop view has data and the frame holds the Squad and Team
 * components; after that it does nothing more. The voice is created in that step, so orders and
 * selections before it stay silent. Both sides get a voice controller, but only the local team's
 * squads use it.
 */
#include "client/battlefield/units/SquadView.h"

#include "client/battlefield/views/FrameValues.h"
#include "client/battlefield/views/TroopView.h"
#include "client/shell/audio/AudioControllers.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/events/EventOnSetOrder.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;

void SquadView::ResolveDependency(DI::DiContainer& container) {
    battleAudio_ = container.TryResolve<BattleAudioController>();
    troops_ = container.TryResolve<ITroopLookup>();
    arrows_ = container.TryResolve<ISquadOrderArrows>();
    auraViews_ = container.TryResolve<ISquadAuraViews>();
    marks_ = container.TryResolve<IRewardWinPointsMarks>();
    cardViews_ = container.TryResolve<IUnitCardViews>();
    audioDirector_ = container.TryResolve<AudioDirector>();
    // A view made from a template is enabled before its services arrive: its first enable sounds here.
    if (isActiveAndEnabled() && battleAudio_) battleAudio_->PlaySquadSpawnReserveSound(transform().position());
}

void SquadView::OnEnable() {
    troopView_ = gameObject().GetComponent<TroopView>();
    entityView_ = gameObject().GetComponent<SimEntityView>();
    // Every squad of both sides, each time its view is enabled.
    if (battleAudio_) battleAudio_->PlaySquadSpawnReserveSound(transform().position());
}

void SquadView::Start() {
    // The count test keeps a repeated Start from subscribing again and speaking each order twice.
    if (Dispatcher() == nullptr || events_.Count() != 0) return;
    events_.Add(Dispatcher()->Subscribe<EventOnSetOrder>([this](const EventOnSetOrder& e, const SimKit::SessionEvent&) {
        if (Entity().IsNone() || e.EntityRef != Entity() || !IsOwn() || !audioController_) return;
        // An order reset to the empty order makes no sound.
        if (e.IdOrder != EmptyOrder) audioController_->PlayOrder(transform().position(), e.IdOrder);
    }));
}

bool SquadView::IsOwn() const {
    return troopView_ != nullptr && troopView_->Data() && troopView_->Data()->isLocalTeam;
}

void SquadView::OnSelect(bool status) {
    // Deselecting is silent, and so is selecting a squad of the other side.
    if (status && IsOwn() && audioController_) audioController_->PlaySelection(transform().position());
}

void SquadView::ShowRewardWinPoints() {
    // The reward is 0 until initialization has read it, so an early call shows nothing.
    if (winPointsReward_ <= 0 || !marks_ || troopView_ == nullptr || !troopView_->Data()) return;
    const Troops::TroopData& troop = *troopView_->Data();
    // The last two arguments are independent: 0 or 1 tells own side from enemy, while the flag
    // tells whether the team id is 1. A local squad of team 1 passes 0 and true.
    marks_->ShowRewardWinPoints(troopView_->LastBannerShieldPosition(), winPointsReward_, troop.isLocalTeam ? 0 : 1, troop.idTeam == 1);
}

void SquadView::UpdateView(const SimKit::Frame& verified) {
    const SimKit::EntityHandle entity = Entity();
    if (entity.IsNone() || isInitialized_) return;
    TryInitialize(verified, entity);
}

void SquadView::TryInitialize(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    // Looked up again because the enable may have run before the troop view was there.
    if (troopView_ == nullptr) troopView_ = gameObject().GetComponent<TroopView>();
    if (troopView_ == nullptr || !troopView_->Data()) return;
    const auto* squad = frame.TryGetPointer<Squad>(entity);
    if (squad == nullptr || !frame.Has<Team>(entity)) return;
    const std::shared_ptr<Troops::TroopData> troop = troopView_->Data();
    // A card without audio settings only leaves the squad voiceless; the rest of the
    // initialization still runs.
    if (const SquadCardAudioSettings* audio = cardViews_ ? cardViews_->AudioSettings(troop->code) : nullptr;
        audio != nullptr && audioDirector_) {
        audioController_.emplace(*audioDirector_, world().loop(), *audio);
        if (troop->isLocalTeam) audioController_->PlaySpawn(transform().position());
    }
    // Read once: a later change of the squad's reward in the simulation does not reach this view.
    winPointsReward_ = ToFloat(squad->WinPointsReward);
    // The order event handler only plays a voice, so an order given before this view was ready
    // must be drawn from the squad's stored values.
    if (troop->isLocalTeam) RedrawOrderArrow(frame, *troop, squad->LastIdOrder, squad->LastOrderTargetAttack, ToVector(squad->LastOrderTargetPosition));
    if (frame.Has<AuraHolder>(entity) && auraViews_) auraViews_->AddAuraView(gameObject());
    // Set last, so that each early return above means another try on the next rendered frame.
    isInitialized_ = true;
}

void SquadView::RedrawOrderArrow(const SimKit::Frame& frame, const Troops::TroopData& troop, int32_t lastOrder,
                                 SimKit::EntityHandle target, Mathf::Vector3 targetPosition) {
    if (!arrows_) return;
    if (lastOrder == MovementOrder) {
        arrows_->ShowOrderTrajectory(troop);
        Mathf::Vector3 tutorialTarget;
        // A tutorial drop point takes the place of the order's own target. It is asked for only
        // here, under a movement order, because reading it uses it up.
        if (arrows_->TryGetTutorialSpawnSquadTargetPosition(troop.code, tutorialTarget)) targetPosition = tutorialTarget;
        arrows_->UpdateOrderTrajectory(troop, targetPosition);
        arrows_->HideAlphaOrderTrajectory(troop);
    } else if (lastOrder == AttackOrder && !target.IsNone() && frame.Exists(target)) {
        arrows_->ShowOrderTrajectory(troop);
        // If the target's troop is not found, the arrow is still shown and then hidden, only
        // without a new target.
        if (const auto targetTroop = troops_ ? troops_->GetSquadByEntityRef(target) : nullptr)
            arrows_->UpdateOrderTrajectory(troop, *targetTroop);
        arrows_->HideAlphaOrderTrajectory(troop);
    }
}

}  // namespace Halvrek::Client::Battle
