/*
 * Turns the simulation's tutorial events into what the player sees and may do. Start subscribes
 * one handler per event and puts the hand, orders and camera into tutorial mode. A step's handler
 * shows its text, restricts the input to the wanted card or order, and adds a pointing hand and
 * highlights. OnCompleteStep takes all of that back, using the flags and the squad that the
 * handlers remembered, and reports the step to analytics. The highlight ring at the end is a
 * separate component that grows, shrinks and then destroys its own object.
 */
#include "client/battle/tutorial/BattleTutorialManager.h"

#include "client/battle/scene/BattleManager.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/util/ShellSignals.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

namespace {
// The raw value counts 1/65536 parts, so 98304 becomes 1.5. The division is done in double and
// narrowed to float afterwards.
float ToFloat(SimKit::FixedPoint v) { return static_cast<float>(static_cast<double>(v.RawValue) / 65536.0); }
Mathf::Vector3 ToVector(const SimKit::FixedVector3& v) { return {ToFloat(v.X), ToFloat(v.Y), ToFloat(v.Z)}; }
// A troop without a view yields a default vector, so callers need no check of their own.
Mathf::Vector3 ViewPosition(const Troops::TroopData& troop) { return troop.view ? troop.view->Position() : Mathf::Vector3{}; }
}  // namespace

bool BattleManagerTutorialTroops::TryGetTroopByCode(int32_t idTeam, SimKit::EntityHandle entity,
                                                    std::shared_ptr<Troops::TroopData>& troop) const {
    return manager_.TryGetTroopByCode(idTeam, entity, troop);
}
std::vector<std::shared_ptr<Troops::TroopData>> BattleManagerTutorialTroops::GetBuildings(int32_t idTeam) const {
    return manager_.GetBuildings(idTeam);
}

// Leaves the tutorial even if OnDestroy was not called before; if it was, started_ is already
// false and this does nothing.
BattleTutorialManager::~BattleTutorialManager() { OnDestroy(); }

void BattleTutorialManager::Start() {
    // A second call would subscribe everything twice and handle each event two times.
    if (started_) return;
    started_ = true;
    SimEventDispatcher& events = services_.events;
    // The handlers capture this, so the handles are kept in subscriptions_ and dropped in
    // OnDestroy.
    subscriptions_.push_back(events.Subscribe<Systems::EventApplyCardTutorial>([this](const auto& e, const auto&) { OnApplyCard(e); }));
    subscriptions_.push_back(
        events.Subscribe<Systems::EventShowDescriptionTutorial>([this](const auto& e, const auto&) { OnShowDescription(e); }));
    subscriptions_.push_back(
        events.Subscribe<Systems::EventSetSquadOrderMovementTutorial>([this](const auto& e, const auto&) { OnMovement(e); }));
    subscriptions_.push_back(events.Subscribe<Systems::EventShowSquadInfoTutorial>([this](const auto& e, const auto&) { OnShowSquadInfo(e); }));
    subscriptions_.push_back(events.Subscribe<Systems::EventSetSquadOrderDefenseTutorial>([this](const auto& e, const auto&) { OnDefense(e); }));
    subscriptions_.push_back(events.Subscribe<Systems::EventSetSquadOrderAttackTutorial>([this](const auto& e, const auto&) { OnAttack(e); }));
    subscriptions_.push_back(
        events.Subscribe<Systems::EventSetSquadCancelOrderTutorial>([this](const auto& e, const auto&) { OnCancelOrder(e); }));
    subscriptions_.push_back(events.Subscribe<Systems::EventShowPointInfoTutorial>([this](const auto& e, const auto&) { OnShowPointInfo(e); }));
    subscriptions_.push_back(
        events.Subscribe<Systems::EventSetPlayerArmyBotControlTutorial>([this](const auto& e, const auto&) { OnArmyBotControl(e); }));
    subscriptions_.push_back(events.Subscribe<Systems::EventCompleteStepTutorial>([this](const auto& e, const auto&) { OnCompleteStep(e); }));
    // Lets the simulation release and restore the locks in the middle of the tutorial; Start and
    // OnDestroy use the same switch.
    subscriptions_.push_back(events.Subscribe<Systems::EventLockPlayerActionsTutorial>(
        [this](const Systems::EventLockPlayerActionsTutorial& e, const auto&) { LockManagers(e.Status); }));
    // The locks are set before the signal goes out, so its listeners find the managers already in
    // tutorial mode.
    LockManagers(true);
    services_.hub.Fire(StartTutorialSignal{});
}

void BattleTutorialManager::OnDestroy() {
    if (!started_) return;
    started_ = false;
    // Dropped before unlocking, so that a later lock event cannot put the managers back into
    // tutorial mode.
    subscriptions_.clear();
    LockManagers(false);
    services_.hub.Fire(FinishTutorialSignal{});
}

void BattleTutorialManager::LockManagers(bool status) {
    services_.hand.SetTutorial(status);
    services_.orders.StartTutorial(status);
    services_.camera.SetLocked(status);
}

// The flag true opens the step; OnCompleteStep fires the same signal with false to close it.
void BattleTutorialManager::ShowStep(const std::string& code) { services_.hub.Fire(ShowTutorialStepSignal{code, true}); }

// Succeeds only when the lookup does and the pointer is not null, so callers can dereference the
// troop after a true result.
bool BattleTutorialManager::TryGetTroop(int32_t team, SimKit::EntityHandle entity, std::shared_ptr<Troops::TroopData>& troop) const {
    return services_.troops.TryGetTroopByCode(team, entity, troop) && troop;
}

void BattleTutorialManager::OnApplyCard(const Systems::EventApplyCardTutorial& e) {
    int32_t slot = e.SlotID;
    // With a free card the player's currently selected slot becomes the target, if there is one;
    // otherwise the event's slot stands.
    if (e.IsFreeCard) {
        int32_t current = -1;
        if (services_.hand.TryGetCurrentSlotID(current)) slot = current;
    }
    const Mathf::Vector3 target = ToVector(e.TargetPosition);
    services_.hand.SetTutorialTargetCard(slot, target);
    ShowStep(e.Code);
    services_.hand.SelectSlotTutorial(true, slot);
    Mathf::Vector3 cardPosition;
    // The pointing hand needs the card's position as its start. Without it the hand is left out,
    // but the target point is still highlighted.
    if (services_.hand.TryGetCardPosition(slot, cardPosition))
        services_.hub.Fire(ShowTutorialHandFromUIToWorldSignal{cardPosition, target});
    services_.sceneUI.HighlightTutorialTargetPoint(target);
}

void BattleTutorialManager::OnShowDescription(const Systems::EventShowDescriptionTutorial& e) {
    using Type = Systems::TutorialDescriptionType;
    ShowStep(e.Code);
    const Type type = e.DescriptionType;
    // The combined type FlagsAndWinPointsProgress passes both this test and the next one, so it
    // shows both highlights.
    if (type == Type::Flags || type == Type::FlagsAndWinPointsProgress)
        for (const Mathf::Vector3& flag : services_.troopViews.FlagPositions()) services_.sceneUI.HighlightTutorialFlag(flag);
    if (type == Type::WinPointsProgress || type == Type::FlagsAndWinPointsProgress) {
        services_.hub.Fire(ShowAndHighlightWinPointsProgressTutorialSignal{});
        // Remembered so that OnCompleteStep restores the win points display only when this step
        // changed it; the mana flag works the same way.
        isWinPointsHighlighted = true;
    }
    if (type == Type::ManaCost) {
        services_.hand.HighlightManaTutorial(true);
        isManaCostHighlighted = true;
    }
    // Team 1 is the side whose troops OnAttack uses as targets; the squads that receive orders are
    // looked up under team 0.
    if (type == Type::TowersAndPortal)
        for (const auto& building : services_.troops.GetBuildings(1))
            if (building) services_.sceneUI.HighlightTutorialFlag(ViewPosition(*building));
}

void BattleTutorialManager::OnMovement(const Systems::EventSetSquadOrderMovementTutorial& e) {
    ShowStep(e.Code);
    const Mathf::Vector3 target = ToVector(e.TargetPosition);
    std::shared_ptr<Troops::TroopData> squad;
    // If the squad is not found, the order restriction and the pointing hand are left out, while
    // the step and its destination are still shown.
    if (TryGetTroop(0, e.CardEntity, squad)) {
        services_.orders.SetTutorialTargetTroop({squad, OrderManager::OrderType::Movement, target, nullptr});
        const Mathf::Vector3 from = ViewPosition(*squad);
        services_.hub.Fire(ShowTutorialHandFromWorldToWorldSignal{from, target});
        services_.sceneUI.HighlightTutorialTargetPoint(from);
    }
    services_.sceneUI.HighlightTutorialTargetPoint(target);
}

void BattleTutorialManager::OnDefense(const Systems::EventSetSquadOrderDefenseTutorial& e) {
    ShowStep(e.Code);
    std::shared_ptr<Troops::TroopData> squad;
    // The step's text is already up at this point; without the squad there is nothing to point at
    // or restrict.
    if (!TryGetTroop(0, e.CardEntity, squad)) return;
    services_.orders.SetTutorialTargetTroop({squad, OrderManager::OrderType::Defense, {}, nullptr});
    const Mathf::Vector3 at = ViewPosition(*squad);
    services_.hub.Fire(ShowTutorialHandDefenseSignal{at});
    services_.sceneUI.HighlightTutorialTargetPoint(at);
}

void BattleTutorialManager::OnAttack(const Systems::EventSetSquadOrderAttackTutorial& e) {
    ShowStep(e.Code);
    std::shared_ptr<Troops::TroopData> squad, target;
    // An attack needs both ends: the ordering squad from team 0 and the target from team 1. If
    // either is missing, only the step's text appears.
    if (!TryGetTroop(0, e.CardEntity, squad) || !TryGetTroop(1, e.TargetCardEntity, target)) return;
    services_.orders.SetTutorialTargetTroop({squad, OrderManager::OrderType::Attack, {}, target});
    const Mathf::Vector3 from = ViewPosition(*squad);
    const Mathf::Vector3 to = ViewPosition(*target);
    services_.hub.Fire(ShowTutorialHandFromWorldToWorldSignal{from, to});
    services_.sceneUI.HighlightTutorialTargetPoint(from);
    services_.sceneUI.HighlightTutorialTargetPoint(to);
}

void BattleTutorialManager::OnCancelOrder(const Systems::EventSetSquadCancelOrderTutorial& e) {
    ShowStep(e.Code);
    std::shared_ptr<Troops::TroopData> squad;
    if (!TryGetTroop(0, e.CardEntity, squad)) return;
    // The order has neither a position nor a target troop; the hand taps on the squad itself.
    services_.orders.SetTutorialTargetTroop({squad, OrderManager::OrderType::Cancel, {}, nullptr});
    const Mathf::Vector3 at = ViewPosition(*squad);
    services_.hub.Fire(ShowTutorialHandTapSignal{at});
    services_.sceneUI.HighlightTutorialTargetPoint(at);
}

void BattleTutorialManager::OnShowSquadInfo(const Systems::EventShowSquadInfoTutorial& e) {
    using Type = Systems::TutorialSquadInfoType;
    ShowStep(e.Code);
    std::shared_ptr<Troops::TroopData> squad;
    // The team comes from the event here, so the step can explain a squad of either side.
    if (!TryGetTroop(e.TeamId, e.CardEntity, squad)) return;
    const Mathf::Vector3 at = ViewPosition(*squad);
    const Type type = e.InfoType;
    // BannerAndViewRadius takes this branch and the view radius one below, while RangeAttackRadius
    // selects the squad without a point highlight.
    if (type == Type::Banner || type == Type::BannerAndViewRadius) {
        services_.sceneUI.HighlightTutorialTargetPoint(at);
        SelectSquad(squad);
    }
    if (type == Type::RangeAttackRadius) SelectSquad(squad);
    if (type == Type::ViewRadius || type == Type::BannerAndViewRadius) services_.sceneUI.HighlightTutorialSquadViewRadius(at, squad->code);
}

void BattleTutorialManager::SelectSquad(const std::shared_ptr<Troops::TroopData>& squad) {
    // The shared pointer keeps the troop's data alive until OnCompleteStep deselects it, even if
    // the battle has dropped the troop by then.
    selectedSquad = squad;
    services_.troopViews.Select(*squad, true, false);
    services_.troopViews.SelectBanner(*squad, true, false);
}

void BattleTutorialManager::OnShowPointInfo(const Systems::EventShowPointInfoTutorial& e) {
    ShowStep(e.Code);
    // Only the two squad death types mark a position; for other types the step's text is all that
    // is shown.
    if (e.InfoType == Systems::TutorialPointInfoType::AllySquadDeath || e.InfoType == Systems::TutorialPointInfoType::OpponentSquadDeath)
        services_.sceneUI.HighlightTutorialTargetPoint(ToVector(e.Position));
}

void BattleTutorialManager::OnArmyBotControl(const Systems::EventSetPlayerArmyBotControlTutorial& e) {
    ShowStep(e.Code);
    services_.hub.Fire(ShowTutorialPlayerArmyBotControlButtonSignal{});
}

// Clears the restrictions, hand and effects whatever kind of step is ending, so it need not know
// which handler ran. The win points, mana and squad selection are undone only if they were set.
void BattleTutorialManager::OnCompleteStep(const Systems::EventCompleteStepTutorial& e) {
    services_.hand.ClearTutorialTargetCard();
    services_.orders.ClearTutorialTargetTroop();
    services_.hand.SelectSlotTutorial(false, -1);
    services_.hub.Fire(ShowTutorialStepSignal{e.Code, false});
    services_.hub.Fire(HideTutorialHandSignal{});
    services_.sceneUI.HideTutorialEffects();
    if (isWinPointsHighlighted) {
        services_.hub.Fire(ToNormalWinPointsProgressTutorialSignal{});
        isWinPointsHighlighted = false;
    }
    if (isManaCostHighlighted) {
        services_.hand.HighlightManaTutorial(false);
        isManaCostHighlighted = false;
    }
    if (selectedSquad) {
        services_.troopViews.Select(*selectedSquad, false, false);
        services_.troopViews.SelectBanner(*selectedSquad, false, false);
        selectedSquad.reset();
    }
    // AnalyticsStepCode advances the step counter, so it is called once per completed step.
    services_.hub.Fire(AnalyticSignal{AnalyticEvents::TutorialStep, {{"Code", AnalyticsStepCode(e.Code)}}});
}

// Builds tutorial index, step number and step name: with index 2, stepIndex 3 and the code
// "Group/Move" the result is "2_3_Move". Without a current tutorial it returns an empty string and
// leaves the counter alone.
std::string BattleTutorialManager::AnalyticsStepCode(const std::string& stepCode) {
    const std::optional<int32_t> index = services_.progress.CurrentTutorialIndex();
    if (!index) return {};
    std::string code = stepCode;
    const size_t slash = code.find('/');
    // The prefix is cut only when there is exactly one slash; "A/B/C" and "Move" stay whole.
    if (slash != std::string::npos && code.find('/', slash + 1) == std::string::npos) code = code.substr(slash + 1);
    std::string result = std::to_string(*index) + "_" + std::to_string(stepIndex) + "_" + code;
    ++stepIndex;
    return result;
}

// ---- highlight ring ----

float TutorialSceneHighlightEffect::Size() const {
    // The width stands for the whole size, since SetSize keeps the ring square.
    const Engine::RectTransform* rect = _canvasTransform.Get(*this);
    return rect ? rect->sizeDelta.x : 0.0f;
}

void TutorialSceneHighlightEffect::SetSize(float side) {
    if (Engine::RectTransform* rect = _canvasTransform.Get(*this)) rect->sizeDelta = {side, side};
}

// Starts the ring from nothing, so Activate is seen to grow it.
void TutorialSceneHighlightEffect::OnEnable() { SetSize(0); }

void TutorialSceneHighlightEffect::OnDestroy() {
    if (canvasSizeSequence) canvasSizeSequence->Kill();
    canvasSizeSequence.reset();
}

Engine::TweenHandle TutorialSceneHighlightEffect::SizeTween(float side) {
    // The tween can outlast the ring, so its callbacks go through a Ref and check it: a missing
    // ring reads as 0 and is not written.
    Engine::Ref<TutorialSceneHighlightEffect> self(this);
    return tweens->To([self] { return self.Get() ? self.Get()->Size() : 0.0f; },
                      [self](float v) {
                          if (auto* ring = self.Get()) ring->SetSize(v);
                      },
                      side, SizeDuration);
}

void TutorialSceneHighlightEffect::Activate() {
    // Ends a running tween first, so that two of them do not set the size at once; the new one
    // goes on from the current size.
    if (canvasSizeSequence) canvasSizeSequence->Kill();
    canvasSizeSequence.reset();
    // The side is the diameter: a _radius of 3 gives a square of 6 by 6.
    const float side = 2 * _radius;
    if (!tweens) return SetSize(side);
    canvasSizeSequence = SizeTween(side);
}

void TutorialSceneHighlightEffect::Deactivate() {
    if (canvasSizeSequence) canvasSizeSequence->Kill();
    canvasSizeSequence.reset();
    // The ring is not given back to the pool: it goes with its object.
    if (!tweens) {
        SetSize(0);
        world().Destroy(gameObject());
        return;
    }
    // The object must last until the shrink has finished, so it is destroyed from onComplete; the
    // Ref makes that a no-op if the ring has gone before.
    canvasSizeSequence = SizeTween(0);
    Engine::Ref<TutorialSceneHighlightEffect> self(this);
    canvasSizeSequence->onComplete = [self] {
        if (auto* ring = self.Get()) ring->world().Destroy(ring->gameObject());
    };
}

}  // namespace Halvrek::Client::Battle
