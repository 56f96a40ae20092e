/*
 * Rebuilds the two lists of display slots from the army's slot ids and runs one card selection at
 * a time from press to play. UpdateSlots reuses the old slots that still hold an id, so a card's
 * view survives a refresh, then hands both lists to the view. A press goes through SelectSlot,
 * DragSlot and UnselectSlot, or after a plain tap through the three field touch handlers; both
 * routes move the aim with MovePointer and end in FinishSlotAction, which may call TryApplyCard.
 * They share currentSlotID, the card prototype, the last target position and the target troop,
 * which must stay set until the command has been built.
 */
#include "client/battle/hand/HandController.h"

#include <algorithm>

#include "client/battlefield/views/BattleSignals.h"
#include "client/shell/util/Logger.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"

namespace Halvrek::Client::Battle {

namespace {

// Scales by 2^16 to get the raw fixed-point value, and the cast drops what is left toward zero:
// 1.5 becomes raw 98304 and -0.25 becomes -16384.
SimKit::FixedPoint ToFixed(float v) { return SimKit::FixedPoint::FromRaw(static_cast<int64_t>(static_cast<double>(v) * 65536.0)); }

// Matches an id against the whole Indices list, so a grouped slot is found by any of its copies.
// Returns end() when no slot holds the id.
std::vector<HandSlotData>::iterator FindHolding(std::vector<HandSlotData>& slots, int32_t id) {
    return std::find_if(slots.begin(), slots.end(), [id](const HandSlotData& s) {
        return std::find(s.Indices.begin(), s.Indices.end(), id) != s.Indices.end();
    });
}

}  // namespace

// ---- slots ----

void HandController::Initialize(IHandView& view, HandSettings settings) {
    view_ = &view;
    released_ = false;
    settings_ = settings;
    // Fired last, so that an UpdateSlots call it leads to finds the view and settings stored and
    // released_ already false.
    services_.hub.Fire(NeedUpdateArmySlotsSignal{});
}

void HandController::ReleaseView() {
    // A card still held or aimed goes back unplayed.
    isClickTargeting = false;
    // Must run while view_ is still set, because the draggable card and the slot's selection are
    // released through it. With tryApply false no command can be sent.
    FinishSlotAction(false, true);
    EndAwaitReserve();
    view_ = nullptr;
    released_ = true;
}

void HandController::UpdateSlots(const std::vector<ArmyViewSlot>& slots) {
    if (released_) return;
    // Old visible slots come first, then the old queue. Slots taken over below are erased from
    // preSlots, so what remains after the loop has no card left in the hand.
    std::vector<HandSlotData> preSlots = std::move(visibleSlots);
    preSlots.insert(preSlots.end(), std::make_move_iterator(nextSlots.begin()), std::make_move_iterator(nextSlots.end()));
    visibleSlots.clear();
    nextSlots.clear();
    // Counts the visible places still free. It drops by one for each slot put into visibleSlots,
    // so army slots met after it reaches 0 go to the queue or join a group.
    int32_t budget = settings_.NumberDisplayedSlots;
    const auto showsCode = [](std::vector<HandSlotData>& list, const std::string& code) {
        return std::find_if(list.begin(), list.end(), [&](const HandSlotData& d) { return d.CardCode == code; });
    };
    for (const ArmyViewSlot& s : slots) {
        if (budget > 0) {
            if (auto it = FindHolding(preSlots, s.ID); it != preSlots.end()) {
                HandSlotData slot = std::move(*it);
                preSlots.erase(it);
                // A reused group shrinks to this one id. Its other copies are no longer found in
                // preSlots, so with grouping on they join again below: an old slot with ids 4 and
                // 7 becomes {4}, then {4, 7}.
                slot.Indices = {s.ID};
                visibleSlots.push_back(std::move(slot));
                --budget;
                // IsVisible is left as it was, so a card coming up from the queue still has it
                // false. UpdateDisplayOrderVisibleSlots uses that to tell newcomers from cards
                // that already have a place.
                continue;
            }
        } else if (!(settings_.GroupCards && showsCode(visibleSlots, s.CardCode) != visibleSlots.end())) {
            if (auto it = FindHolding(preSlots, s.ID); it != preSlots.end()) {
                HandSlotData slot = std::move(*it);
                preSlots.erase(it);
                slot.Indices = {s.ID};
                nextSlots.push_back(std::move(slot));
                continue;
            }
        }
        if (settings_.GroupCards) {
            HandSlotData* group = nullptr;
            if (auto it = showsCode(visibleSlots, s.CardCode); it != visibleSlots.end())
                group = &*it;
            else if (auto next = showsCode(nextSlots, s.CardCode); next != nextSlots.end())
                group = &*next;
            if (group != nullptr) {
                group->Indices.push_back(s.ID);
                continue;
            }
        }
        HandSlotData slot;
        // If no view can be made, the card is left out of both lists and uses up no visible place.
        if (!services_.cards.TryCreateBattleHandCardUI(s.CardCode, 1, s.CardGrade, budget <= 0, slot.CardUI)) continue;
        slot.Indices = {s.ID};
        slot.CardCode = s.CardCode;
        slot.CardGrade = s.CardGrade;
        slot.IsVisible = budget > 0;
        if (budget > 0) {
            // A brand-new visible card goes behind the highest order so far, not into a gap: with
            // orders 0, 1 and 3 taken it gets 4. Gaps are left for cards coming from the queue.
            int32_t largest = -1;
            for (const HandSlotData& v : visibleSlots) largest = std::max(largest, v.DisplayOrder);
            slot.DisplayOrder = visibleSlots.empty() ? 0 : largest + 1;
            visibleSlots.push_back(std::move(slot));
            --budget;
        } else {
            nextSlots.push_back(std::move(slot));
        }
    }
    UpdateDisplayOrderVisibleSlots(visibleSlots);
    UpdateDisplayOrderNextSlots(nextSlots);
    // The view gets the leftover slots before their card views are destroyed, so it can still work
    // with them here.
    if (view_ != nullptr) view_->ClearNotUsedSlots(preSlots);
    for (HandSlotData& unused : preSlots)
        if (unused.CardUI) unused.CardUI->Destroy();
    preSlots.clear();
    // Without a view the lists are still brought up to date; just the drawing is skipped.
    if (view_ == nullptr) return;
    view_->UpdateVisibleSlots(visibleSlots);
    view_->UpdateNextSlots(nextSlots, settings_.ShowNextSlot);
    view_->SetupHolder();
    view_->UpdateHolder();
    view_->UpdateCardPlaceholders(static_cast<int32_t>(visibleSlots.size()));
}

// Gives each newcomer the lowest free order, then sorts and renumbers from 0 without holes. With
// cards at 0, 1 and 3, a card from the queue gets 2; if no card came up, the same three would
// become 0, 1 and 2.
void HandController::UpdateDisplayOrderVisibleSlots(std::vector<HandSlotData>& slots) const {
    for (HandSlotData& slot : slots) {
        if (slot.IsVisible) continue;
        slot.SetPositionHard = !settings_.ShowNextSlot;
        // Collected afresh for each newcomer, since SetVisible at the end of the pass makes the
        // previous one count as taken. Otherwise two newcomers could get the same order.
        std::vector<int32_t> used;
        for (const HandSlotData& other : slots)
            if (other.IsVisible) used.push_back(other.DisplayOrder);
        int32_t order = 0;
        if (!used.empty()) {
            const int32_t largest = *std::max_element(used.begin(), used.end());
            order = largest + 1;
            for (int32_t candidate = 0; candidate <= largest; ++candidate) {
                if (std::find(used.begin(), used.end(), candidate) == used.end()) {
                    order = candidate;
                    break;
                }
            }
        }
        slot.SetVisible(order);
    }
    std::stable_sort(slots.begin(), slots.end(), [](const HandSlotData& a, const HandSlotData& b) { return a.DisplayOrder < b.DisplayOrder; });
    for (size_t i = 0; i < slots.size(); ++i) slots[i].SetVisible(static_cast<int32_t>(i));
}

void HandController::UpdateDisplayOrderNextSlots(std::vector<HandSlotData>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) slots[i].SetNotVisible(static_cast<int32_t>(i));
}

void HandController::SetupHandShadow(bool hasEmoji, bool isEndlessDeck) {
    if (view_ != nullptr) view_->SetupHandShadow(hasEmoji, isEndlessDeck);
}

void HandController::PlayCardAnimation(int32_t index) {
    if (index < 0) return;
    const auto i = static_cast<size_t>(index);
    // The index runs through the visible slots and on into the queue: with 4 visible slots, index
    // 5 means nextSlots[1]. An index past both lists does nothing.
    HandSlotData* slot = i < visibleSlots.size() ? &visibleSlots[i]
                         : i - visibleSlots.size() < nextSlots.size() ? &nextSlots[i - visibleSlots.size()]
                                                                      : nullptr;
    if (slot != nullptr && slot->CardUI) slot->CardUI->PlayCardAppearAnimation();
}

// ---- playing ----

HandSlotData* HandController::SelectedVisibleSlot() {
    // The pointer leads into visibleSlots, so it must not be kept across UpdateSlots, which
    // rebuilds that vector. It is null when the selected card is no longer among the visible
    // slots.
    auto it = FindHolding(visibleSlots, currentSlotID);
    return it == visibleSlots.end() ? nullptr : &*it;
}

void HandController::SelectSlot(int32_t slotID, int32_t pointerId, const HandCardPrototype& cardPrototype, int32_t idGrade) {
    // One press at a time: a second finger is ignored until FinishSlotAction clears
    // isSelectionActive, and card presses are ignored while a field touch is aiming.
    if (released_ || isSelectionActive || isClickTargeting) return;
    if (slotID == currentSlotID) {
        // A second press on the card left selected by a tap. UnselectSlot passes this flag on as
        // unselect, so releasing without a drag cancels the selection.
        isReselection = true;
    } else {
        if (view_ != nullptr && currentSlotID >= 0) view_->SelectSlot(currentSlotID, false);
        if (view_ != nullptr) view_->SelectSlot(slotID, true);
        currentCardPrototype = cardPrototype;
        currentSlotID = slotID;
        currentCardIdGrade = idGrade;
        isSpell = cardPrototype.IsSpell;
    }
    currentPointerId = pointerId;
    if (services_.touches != nullptr) {
        services_.touches->SetAwaitReserve(true);
        // Drops the field handlers left by an earlier tap, so they cannot aim while this press is
        // held.
        services_.touches->ClearHandlers();
    }
    isSelectionActive = true;
}

void HandController::DragSlot(int32_t slotID) {
    if (slotID != currentSlotID || isClickTargeting) return;
    // The pointer is built on the first drag event of a press; later events just move it.
    if (!pointerEnabled) {
        ShowPointer(true);
        pointerEnabled = true;
    }
    MovePointer();
    isDrag = true;
}

void HandController::UnselectSlot(int32_t slotID) {
    if (slotID != currentSlotID || isClickTargeting) return;
    // A drag tries to play the card, a second tap cancels it, and a first tap does neither,
    // leaving currentSlotID set. That remaining id is what leads on to the field handlers below.
    // They capture this, so they have to be cleared before the controller goes away.
    FinishSlotAction(isDrag, isReselection);
    if (services_.touches == nullptr) return;
    if (currentSlotID < 0) {
        EndAwaitReserve();
        return;
    }
    // A plain tap on a card: the next touch on the field aims it and plays it where it ends.
    services_.touches->SetHandlers([this] { StartClickTargeting(); }, [this] { UpdateClickTargeting(); }, [this] { FinishClickTargeting(); });
}

void HandController::EndAwaitReserve() {
    if (services_.touches == nullptr) return;
    services_.touches->ClearHandlers();
    services_.touches->SetAwaitReserve(false);
}

void HandController::StartClickTargeting() {
    if (currentSlotID < 0) return;
    ShowPointer(false);
    pointerEnabled = true;
    MovePointer();
    // From here until FinishClickTargeting or ReleaseView, SelectSlot, DragSlot and UnselectSlot
    // return early, so the field touch alone controls the aim.
    isClickTargeting = true;
}

void HandController::UpdateClickTargeting() {
    if (isClickTargeting) MovePointer();
}

void HandController::FinishClickTargeting() {
    if (!isClickTargeting) return;
    // Aims once more so the card is played at the position where the touch ends, not at that of
    // the last held update.
    MovePointer();
    FinishSlotAction(true, false);
    EndAwaitReserve();
    isClickTargeting = false;
}

void HandController::ShowReserveTargetPoint(bool status) {
    services_.sceneUI.ShowMapBorder(status, isSpell, false);
    const HandCardPrototype card = currentCardPrototype.value_or(HandCardPrototype{});
    // The grade counts from 0 and the level passed on is one higher: grade 2 gives level 3.
    services_.sceneUI.ShowReserveTargetPoint(isSpell, status, card.Name, currentCardIdGrade + 1, card.Area, card.Mana);
    if (status) services_.sceneUI.ShowReserveTargetPointPicture(card.Picture);
}

void HandController::ShowPointer(bool isDragApply) {
    ShowReserveTargetPoint(true);
    HandSlotData* slot = SelectedVisibleSlot();
    if (slot == nullptr || view_ == nullptr) return;
    std::shared_ptr<IHandCard> copy;
    if (services_.cards.TryCreateBattleHandCardUI(slot->CardCode, 1, slot->CardGrade, false, copy)) {
        // While one copy is on the pointer, the hand card counts one fewer: a group of 3 shows 2.
        // FinishSlotAction puts the full count back if the card is not played.
        if (slot->CardUI) slot->CardUI->SetCopies(static_cast<int32_t>(slot->Indices.size()) - 1);
        view_->SetDraggableCard(copy, !isDragApply);
    }
}

void HandController::MovePointer() {
    MoveReserveTargetPoint();
    if (view_ != nullptr) view_->MoveDraggableCard(GetScreenPositionCurrentPointer());
}

void HandController::MoveReserveTargetPoint() {
    const Mathf::Vector3 screen = GetScreenPositionCurrentPointer();
    Mathf::Vector3 ground;
    if (!services_.battleField.RaycastGroundScreen(screen, ground)) {
        lastTargetPosition = {};
        return;
    }
    if (view_ == nullptr) {
        Logger::LogError("HandViewUI is null");
        return;
    }
    bool onBorder = false;
    lastTargetPosition = services_.battleField.ClampPoint(ground, onBorder);
    // Kept from the previous move so the slot bounces once on entering the cards area, not on
    // every move within it.
    const bool wasOnCards = pointerOnCardsArea;
    pointerOnCardsArea = view_->IsPointerOnCardsArea(screen);
    // Spells never get a target troop. For other cards the marks change only when the troop under
    // the pointer does, the old one being cleared before the new one is set.
    if (!isSpell) {
        std::shared_ptr<Troops::TroopData> found =
            pointerOnCardsArea ? nullptr
                               : services_.battleManager.GetTroopAtPoint(false, lastTargetPosition, services_.radiusFindOpponentSquad, false);
        if (found != targetTroop) {
            if (targetTroop) {
                services_.marks.SelectTargetTroop(*targetTroop, false);
                ShowEfficiency(*targetTroop, false);
            }
            if (found) {
                services_.marks.SelectTargetTroop(*found, true);
                ShowEfficiency(*found, true);
            }
        }
        targetTroop = std::move(found);
    }
    services_.sceneUI.ShowMapBorder(!pointerOnCardsArea, isSpell, false);
    if (isSpell)
        services_.sceneUI.ShowReserveTargetPoint(!pointerOnCardsArea, pointerOnCardsArea, nullptr);
    else
        services_.sceneUI.ShowReserveTargetPoint(targetTroop == nullptr && !pointerOnCardsArea, pointerOnCardsArea, targetTroop.get());
    if (pointerOnCardsArea && !wasOnCards) view_->BounceSlotWhenSelected(currentSlotID);
    const int32_t mana = currentCardPrototype ? currentCardPrototype->Mana : 0;
    services_.sceneUI.SetPositionReserveTargetPoint(lastTargetPosition);
    services_.sceneUI.ShowNotEnoughManaReserveTargetPoint(view_->ManaInt() < mana, view_->ManaInt());
}

void HandController::ShowEfficiency(const Troops::TroopData& troop, bool status) const {
    if (troop.view == nullptr) return;
    auto efficiency = OrderEfficiencyManager::EfficiencyType::Neutral;
    // Efficiency is looked up just for showing. Clearing passes Neutral, so it still works after
    // FinishSlotAction has reset the card prototype.
    if (status && services_.efficiency != nullptr && currentCardPrototype)
        efficiency = services_.efficiency->GetEfficiency(currentCardPrototype->Code, troop);
    troop.view->ShowEfficiencyOrder(status, static_cast<int32_t>(efficiency));
}

void HandController::FinishSlotAction(bool tryApply, bool unselect) {
    if (pointerEnabled) {
        ShowReserveTargetPoint(false);
        if (view_ != nullptr) view_->ReleaseDraggableCard();
        pointerEnabled = false;
    }
    if (tryApply || unselect) {
        // Must come before the resets below: TryApplyCard reads the slot id, the prototype, the
        // target troop and pointerOnCardsArea. The selection ends whether or not the play
        // succeeds.
        const bool applied = tryApply && TryApplyCard();
        if (!applied)
            if (HandSlotData* slot = SelectedVisibleSlot(); slot != nullptr && slot->CardUI)
                slot->CardUI->SetCopies(static_cast<int32_t>(slot->Indices.size()));
        if (view_ != nullptr && currentSlotID >= 0) view_->SelectSlot(currentSlotID, false);
        currentSlotID = -1;
        currentCardPrototype.reset();
        currentCardIdGrade = -1;
    }
    // These per-press resets also run after a first tap that keeps its card selected; without them
    // the next press would be refused.
    if (targetTroop) {
        services_.marks.SelectTargetTroop(*targetTroop, false);
        ShowEfficiency(*targetTroop, false);
    }
    targetTroop.reset();
    pointerOnCardsArea = false;
    isSelectionActive = false;
    isReselection = false;
    isDrag = false;
    pointerEnabled = false;
}

void HandController::Tick() {
    // Ends a drag when no session is running. TryApplyCard then cannot succeed, so the card goes
    // back to the hand.
    if (pointerEnabled && services_.session.RunningSession() == nullptr) UnselectSlot(currentSlotID);
}

Mathf::Vector3 HandController::GetScreenPositionCurrentPointer() const { return services_.pointers.GetScreenPosition(currentPointerId); }

// In the tutorial a close enough drop is moved onto the tutorial's point: for a point at (5, 0,
// 5), a drop at the origin is about 7.07 away and plays at (5, 0, 5). A distance of exactly 8 is
// refused, as is any drop while no target card is set.
bool HandController::CanApplyCardToPoint(Mathf::Vector3 position, Mathf::Vector3& targetPosition) {
    targetPosition = position;
    if (!isTutorial) return true;
    if (!tutorialTargetCard) return false;
    targetPosition = tutorialTargetCard->targetPosition;
    return Mathf::Vector3::Distance(tutorialTargetCard->targetPosition, position) < TutorialDropDistance;
}

bool HandController::TryApplyCard() {
    // Letting go over the cards area takes the card back without a message.
    if (pointerOnCardsArea || !currentCardPrototype) return false;
    Mathf::Vector3 target;
    if (!CanApplyCardToPoint(lastTargetPosition, target)) {
        services_.marks.ShowLockedInTutorial();
        return false;
    }
    // Too little shown mana raises the mark but does not stop the play; the command is still sent
    // and the result of SendCommand decides.
    if (view_ != nullptr && view_->ManaInt() < currentCardPrototype->Mana)
        services_.marks.ShowNotEnoughMana(GetScreenPositionCurrentPointer());
    SimKit::EntityHandle entity;
    if (targetTroop && targetTroop->view != nullptr && targetTroop->view->HasEntityBinding()) entity = targetTroop->view->Entity();
    // The squad's first arrow then points at the drop point rather than at the tutorial's point.
    if (isTutorial && !targetTroop && !(lastTargetPosition == target))
        services_.sceneUI.SetTutorialSpawnSquadTargetPosition(currentCardPrototype->Code, lastTargetPosition);
    SimKit::SimulationSession* session = services_.session.RunningSession();
    if (session == nullptr) return false;
    auto command = std::make_unique<Commands::ApplyCardCommand>();
    command->SlotID = currentSlotID;
    command->HasTargetPosition = true;
    // Uses the point from CanApplyCardToPoint, which in the tutorial can differ from where the
    // pointer was.
    command->TargetPosition = {ToFixed(target.x), ToFixed(target.y), ToFixed(target.z)};
    command->TargetSquadEntity = entity;
    if (!session->SendCommand(std::move(command))) return false;
    // The statistics count it as an order through this signal.
    services_.hub.Fire(CardAppliedSignal{});
    // The prototype is checked again because a listener of the signal may have ended the
    // selection, for example through ReleaseView.
    if (services_.cardApplied && currentCardPrototype) services_.cardApplied(currentCardPrototype->Code);
    return true;
}

// ---- tutorial ----

void HandController::SetTutorialTargetCard(int32_t slotID, Mathf::Vector3 targetPosition) {
    TargetCard card;
    // Copies the ids held at this moment, so all copies in a group are unlocked together. If the
    // card is not visible the list stays empty and IsLocked reports every slot as locked.
    if (auto it = FindHolding(visibleSlots, slotID); it != visibleSlots.end()) card.slotIndices = it->Indices;
    card.targetPosition = targetPosition;
    tutorialTargetCard = card;
}

bool HandController::IsLocked(int32_t slotID) const {
    if (!isTutorial) return false;
    if (!tutorialTargetCard) return true;
    const auto& ids = tutorialTargetCard->slotIndices;
    return std::find(ids.begin(), ids.end(), slotID) == ids.end();
}

}  // namespace Halvrek::Client::Battle
