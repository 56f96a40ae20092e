/*
 * Carries one squad order at a time from gesture to simulation command. SetOrder accepts an order
 * for the selected troop; taps are applied at once, while a drawn arrow stays open and Tick
 * follows its finger, marking the enemy under it, until the finger lifts. ApplyOrder then picks
 * the order type, checks it against the tutorial and sends the command, and ResetOrder clears the
 * state shared by these steps. The efficiency manager compares the counter types of two squad
 * cards, and its result is shown on the targeted troop.
 */
#include "client/battle/input/OrderManager.h"

#include <algorithm>

#include "client/battle/scene/BattleField.h"
#include "client/battle/scene/BattleManager.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/SetSquadOrderCommand.h"

namespace Halvrek::Client::Battle {

namespace {
// The raw value counts 65536ths, so 1.5 becomes 98304. The cast drops any remaining fraction
// toward zero.
SimKit::FixedPoint ToFixed(float v) { return SimKit::FixedPoint::FromRaw(static_cast<int64_t>(static_cast<double>(v) * 65536.0)); }
}  // namespace

OrderEfficiencyManager::EfficiencyType OrderEfficiencyManager::GetEfficiency(const std::optional<SquadCardTypes>& selected,
                                                                             const std::optional<SquadCardTypes>& target) {
    if (!selected || !target) return EfficiencyType::Neutral;
    const auto contains = [](const std::vector<int32_t>& list, int32_t type) {
        return std::find(list.begin(), list.end(), type) != list.end();
    };
    // The selected side is tested first, so two cards that counter each other give Good.
    if (contains(selected->EffectiveAgainst, target->CardType)) return EfficiencyType::Good;
    if (contains(target->EffectiveAgainst, selected->CardType)) return EfficiencyType::Bad;
    return EfficiencyType::Neutral;
}

OrderEfficiencyManager::EfficiencyType OrderEfficiencyManager::GetEfficiency(const Troops::TroopData& selected,
                                                                             const Troops::TroopData& target) const {
    const auto a = TryGetSquadCard(selected);
    const auto b = TryGetSquadCard(target);
    if (!a || !b) return EfficiencyType::Neutral;
    return GetEfficiency(a, b);
}

OrderEfficiencyManager::EfficiencyType OrderEfficiencyManager::GetEfficiency(const std::string& cardCode,
                                                                             const Troops::TroopData& target) const {
    if (!cards_) return EfficiencyType::Neutral;
    const auto card = cards_->TryGetSquadCard(cardCode);
    const auto other = TryGetSquadCard(target);
    if (!card || !other) return EfficiencyType::Neutral;
    return GetEfficiency(card, other);
}

std::optional<SquadCardTypes> OrderEfficiencyManager::TryGetSquadCard(const Troops::TroopData& troop) const {
    // Towers, portals and commanders have cards of their own kinds: only squads fare well or badly.
    if (!cards_ || troop.view == nullptr || !troop.IsSquad()) return std::nullopt;
    return cards_->TryGetSquadCard(troop.code);
}

void OrderManager::Select(const std::shared_ptr<Troops::TroopData>& troop, bool status) {
    if (!troop || troop->view == nullptr) return;
    if (status) {
        currentSelectedTroop = troop;
        services_.marks.SelectTroop(*troop, true);
    } else if (troop == currentSelectedTroop) {
        // A deselection of a troop that is no longer the selected one is ignored, so a late call
        // cannot clear a newer selection.
        currentSelectedTroop.reset();
        services_.marks.SelectTroop(*troop, false);
    }
}

void OrderManager::SetOrder(const std::shared_ptr<Troops::TroopData>& troop, TypeAction typeAction,
                            std::shared_ptr<IOrderFinger> finger) {
    // An open order blocks a new one until ResetOrder clears currentTroop. The troop must also
    // have been passed to Select beforehand.
    if (!troop || troop != currentSelectedTroop || HasOrder()) return;
    // DoubleTapAndDraw is turned away here, so ApplyOrder never has to deal with it.
    if (typeAction != TypeAction::Tap && typeAction != TypeAction::TapAndDraw && typeAction != TypeAction::DoubleTap) return;
    currentTroop = troop;
    finger_ = std::move(finger);
    currentTypeAction = typeAction;
    // The arrow stays open after this call and Tick completes it. Without a finger nothing is
    // drawn, and the next Tick resets the order.
    if (typeAction == TypeAction::TapAndDraw) {
        if (finger_) {
            services_.scene.ShowOrderTrajectory(*troop);
            hasArrow = true;
        }
        return;
    }
    ApplyOrder();
}

OrderManager::Target OrderManager::GetTarget(Mathf::Vector3 screenPosition) const {
    Target t;
    Mathf::Vector3 ground;
    // A ray that misses the ground returns the default Target, with neither an ally nor an enemy.
    if (!services_.battleField.RaycastGroundScreen(screenPosition, ground)) return t;
    // Troops are searched around the clamped point, the same one a movement order is sent to, not
    // around the raw ground hit.
    t.point = services_.battleField.ClampPoint(ground, t.onBorder);
    // The tutorial doubles both search radii, so a radius of 3 reaches 6.
    const float multiplier = RadiusFindTroopMultiplier();
    t.ally = services_.battleManager.GetTroopAtPoint(true, t.point, services_.radiusFindAllySquad * multiplier, true);
    t.enemy = services_.battleManager.GetTroopAtPoint(false, t.point, services_.radiusFindOpponentSquad * multiplier, false);
    return t;
}

void OrderManager::Tick() {
    // Taps begin and end inside SetOrder, so a drawn arrow is the one kind of order that lives
    // across frames.
    if (currentTypeAction != TypeAction::TapAndDraw) return;
    if (!currentTroop || !finger_) {
        ResetOrder(false);
        return;
    }
    if (!finger_->IsTouching()) {
        // ApplyOrder has normally reset the order by itself, with its own choice of how the arrow
        // goes. The reset after it then finds no current troop and leaves a fading arrow alone.
        ApplyOrder();
        ResetOrder(false);
        return;
    }
    const Target t = GetTarget(finger_->LastScreenPosition());
    if (t.enemy) {
        // The old target must be released before SelectTargetTroop overwrites
        // lastTargetOrderTroop, or its ring and efficiency mark would stay on.
        if (lastTargetOrderTroop && lastTargetOrderTroop != t.enemy) UnselectTargetTroop(false);
        SelectTargetTroop(t.enemy);
        services_.scene.UpdateOrderTrajectory(*currentTroop, *t.enemy);
    } else {
        UnselectTargetTroop(false);
        services_.scene.UpdateOrderTrajectory(*currentTroop, t.point);
    }
    services_.scene.ShowMapBorder(t.onBorder, false, true);
    // The troop under the arrow's end wears the target mark on its banner.
    if (t.enemy != targetOrderTroop) {
        // Both sides of the change may be null, when the arrow enters or leaves a troop;
        // MarkTarget ignores those.
        MarkTarget(targetOrderTroop, false);
        MarkTarget(t.enemy, true);
    }
    targetOrderTroop = t.enemy;
}

void OrderManager::MarkTarget(const std::shared_ptr<Troops::TroopData>& troop, bool status) {
    if (troop && troop->view != nullptr) troop->view->SelectBanner(status, status);
}

void OrderManager::SelectTargetTroop(const std::shared_ptr<Troops::TroopData>& troop) {
    // Tick calls this each frame with the troop under the arrow, so the view is told of a new
    // target once rather than continually.
    if (troop == lastTargetOrderTroop) return;
    lastTargetOrderTroop = troop;
    if (troop->view == nullptr) return;
    const auto efficiency = services_.efficiency != nullptr && currentTroop
                                ? services_.efficiency->GetEfficiency(*currentTroop, *troop)
                                : OrderEfficiencyManager::EfficiencyType::Neutral;
    troop->view->ShowEfficiencyOrder(true, static_cast<int32_t>(efficiency));
    troop->view->Select(true, false);
}

// Tick passes false while the arrow merely moves on; ResetOrder passes true when the order ends.
// With no target held nothing happens, so repeated calls are harmless.
void OrderManager::UnselectTargetTroop(bool playTargetEffect) {
    if (!lastTargetOrderTroop) return;
    if (lastTargetOrderTroop->view != nullptr) {
        lastTargetOrderTroop->view->Select(false, playTargetEffect);
        lastTargetOrderTroop->view->ShowEfficiencyOrder(false, static_cast<int32_t>(OrderEfficiencyManager::EfficiencyType::Neutral));
    }
    lastTargetOrderTroop.reset();
}

// Decides whether an order may go out and where to. Outside the tutorial the given point passes
// unchanged. In the tutorial the scripted position replaces it, so a loosely drawn arrow still
// sends the squad to the exact spot.
bool OrderManager::CanSetOrder(OrderType type, Mathf::Vector3 point, const std::shared_ptr<Troops::TroopData>& enemy,
                               Mathf::Vector3& target) const {
    target = point;
    if (!isTutorial) return true;
    if (!tutorialTargetTroop) return false;
    target = tutorialTargetTroop->targetPosition;
    if (type != tutorialTargetTroop->orderType) return false;
    switch (type) {
        case OrderType::Cancel:
        case OrderType::Defense: return true;
        // The limit itself is excluded: with the distance of 8, a point 7.9 away is accepted and
        // one at 8 is refused.
        case OrderType::Movement: return Mathf::Vector3::Distance(point, tutorialTargetTroop->targetPosition) < TutorialMoveDistance;
        // It must be the very troop object the tutorial names; another enemy beside it is refused.
        case OrderType::Attack: return enemy && enemy == tutorialTargetTroop->targetTroop;
        default: return false;
    }
}

void OrderManager::ApplyOrder() {
    if (!currentTroop) {
        ResetOrder(false);
        return;
    }
    Mathf::Vector3 point;
    std::shared_ptr<Troops::TroopData> enemy;
    if (currentTypeAction == TypeAction::TapAndDraw) {
        const Target t = finger_ ? GetTarget(finger_->LastScreenPosition()) : Target{};
        point = t.point;
        enemy = t.enemy;
        // The squad's own position lies within its search radius, so finding itself must not count
        // as a target. An enemy or another ally does, however close it stands.
        const bool goesOn = (t.ally && t.ally != currentTroop) || t.enemy;
        // An arrow let go less than 2 units from its squad is dropped without a command: 1.5 away
        // on bare ground resets, while 1.5 away on an enemy attacks.
        if (!goesOn && Mathf::Vector3::Distance(point, currentTroop->view->Position()) < CancelThreshold) {
            ResetOrder(false);
            return;
        }
    }
    // An enemy is looked up for drawn arrows alone, so the last two cases separate an arrow that
    // ends on an enemy from one that ends on ground or on an ally.
    const OrderType type = currentTypeAction == TypeAction::Tap         ? OrderType::Cancel
                           : currentTypeAction == TypeAction::DoubleTap ? OrderType::Defense
                           : enemy                                      ? OrderType::Attack
                                                                        : OrderType::Movement;
    Mathf::Vector3 target;
    if (CanSetOrder(type, point, enemy, target)) {
        // With no running session no command is sent or counted, but the order still ends below
        // like any other.
        if (SimKit::SimulationSession* session = services_.session.RunningSession()) {
            auto command = std::make_unique<Commands::SetSquadOrderCommand>();
            command->SquadEntity = currentTroop->view->Entity();
            command->IdOrder = static_cast<int32_t>(type);
            command->TargetPosition = {ToFixed(target.x), ToFixed(target.y), ToFixed(target.z)};
            command->TargetSquadEntity = type == OrderType::Attack && enemy ? enemy->view->Entity() : SimKit::EntityHandle{};
            // Only a command the session accepts raises the count and notifies the listener.
            if (session->SendCommand(std::move(command))) {
                ++ordersSent_;
                if (services_.orderSent) services_.orderSent();
            }
        }
    } else {
        services_.marks.ShowLockedInTutorial();
    }
    if (type == OrderType::Cancel || type == OrderType::Defense) services_.scene.ShowTapEffect(currentTroop->view->Position());
    // True lets a drawn arrow fade out instead of vanishing. A tap has no arrow, so the flag
    // changes nothing for it.
    ResetOrder(true);
}

void OrderManager::ResetOrder(bool keepTrajectory) {
    // The target the order went to flashes its ring as the arrow goes.
    UnselectTargetTroop(true);
    MarkTarget(targetOrderTroop, false);
    targetOrderTroop.reset();
    // Hiding the arrow needs the troop it belongs to, so this comes before currentTroop is
    // cleared. A second reset finds hasArrow false and skips it.
    if (hasArrow && currentTroop) {
        if (keepTrajectory)
            services_.scene.HideAlphaOrderTrajectory(*currentTroop);
        else
            services_.scene.HideOrderTrajectory(*currentTroop);
    }
    services_.scene.ShowMapBorder(false, false, true);
    currentTroop.reset();
    finger_.reset();
    currentTypeAction = TypeAction::Empty;
    hasArrow = false;
}

bool OrderManager::IsLocked(const Troops::TroopData& troop) const {
    if (!isTutorial) return false;
    // While the tutorial runs without a target, every troop is locked; with one, all but its troop
    // are.
    return !tutorialTargetTroop || tutorialTargetTroop->troop.get() != &troop;
}

void OrderManager::OnDestroyTroopSelect(const Troops::TroopData& troop) {
    // Compared by address because the caller has just a reference. Letting go of the pointer keeps
    // the selection from holding on to a destroyed troop.
    if (currentSelectedTroop.get() == &troop) currentSelectedTroop.reset();
}

}  // namespace Halvrek::Client::Battle
