/*
 * Holds the behaviour of the scripted battle steps. For most kinds CanStart checks that the needed
 * card or squad is there, Start raises an event that announces the step, Execute carries the
 * action out by raising a battle signal, and a TryCompleteBy method decides whether a card or
 * order fulfils the step. The methods are const and hand nothing on to each other, so each looks
 * its slot or squad up again and gives up quietly if it is gone.
 */
#include "sim/rules/tutorial/TutorialSteps.h"

#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Tutorial.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventApplyCardTutorial.h"
#include "sim/schema/frame/events/EventSetPlayerArmyBotControlTutorial.h"
#include "sim/schema/frame/events/EventSetSquadCancelOrderTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderAttackTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderDefenseTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderMovementTutorial.h"
#include "sim/schema/frame/events/EventShowDescriptionTutorial.h"
#include "sim/schema/frame/events/EventShowPointInfoTutorial.h"
#include "sim/schema/frame/events/EventShowSquadInfoTutorial.h"
#include "sim/schema/frame/signals/ISignalActivateArmyBotControl.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

namespace {

// An opponent squad counts as standing at a point within this ground distance.
constexpr FixedPoint nearSquadRadius = FixedPoint::FromRaw(4 * FixedPoint::OneRaw);
// Fallback for RandomOpponentPosition: 15 units along negative Z from the origin.
const FixedVector3 noSquadPosition{FixedPoint::Zero, FixedPoint::Zero, FixedPoint::FromRaw(-15 * FixedPoint::OneRaw)};

// Null covers both a missing card group and a code the group does not know; the Execute methods
// answer either with false before raising anything.
const CardSettings* FindCard(Frame& frame, std::string_view code) {
    const auto* group = frame.FindAsset<CardsGroupAsset>(GetRuntimeConfig(frame).Cards);
    const CardSettings* card = nullptr;
    if (group == nullptr || !group->TryGetCardSpec(frame, code, card)) return nullptr;
    return card;
}

// The settings' runtime type decides, and a null card counts as no squad card.
bool IsSquadCard(const CardSettings* card) { return dynamic_cast<const SquadCardSettings*>(card) != nullptr; }

// The near opponent squad of a point for a squad card, none for any other card.
EntityHandle TargetSquadOf(Frame& frame, const CardSettings* card, int32_t opponent, FixedVector3 position) {
    EntityHandle squad;
    if (IsSquadCard(card)) SquadHelper::TryGetNearSquadInRadius(frame, opponent, position, nearSquadRadius, squad);
    return squad;
}

// A point on a random squad of the other side, or the fixed point in front of it without squads.
FixedVector3 RandomOpponentPosition(Frame& frame, int32_t opponent) {
    // The fixed point is returned in two cases: the opponent has no squad to draw, or the drawn
    // squad has no transform.
    EntityHandle squad;
    if (!SquadHelper::TryGetRandomSquad(frame, opponent, squad)) return noSquadPosition;
    const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(squad);
    return transform != nullptr ? transform->Position : noSquadPosition;
}

// Single way out for the orders of all steps. The signal carries the order as an int32_t, hence
// the cast, and has room for both a place and a target; a step that lacks one of them passes a
// default value.
void RaiseOrder(Frame& frame, int32_t player, EntityHandle squad, OrderType order, FixedVector3 position, EntityHandle target) {
    frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, player, squad, static_cast<int32_t>(order), position, target);
}

}  // namespace

// Separate from Start: this event shows the step's description, and a step of type Empty raises
// none.
void BaseTutorialStep::OnStart(Frame& frame) const {
    if (DescriptionType == TutorialDescriptionType::Empty) return;
    frame.Events().Raise<EventShowDescriptionTutorial>(Code, DescriptionType);
}

// Fixes the owner to TargetPlayerIndex(), so the order steps can find their own squad by card code
// and index alone. Its false makes their CanStart, Start and Execute give up.
bool BaseTutorialStep::TryGetTargetSquadEntity(Frame& frame, std::string_view code, int32_t indexOrder, EntityHandle& entity) const {
    return TroopHelper::TryGetSquadEntity(frame, TargetPlayerIndex(), code, indexOrder, entity);
}

// The same search on the other side; the attack step uses it to find its victim.
bool BaseTutorialStep::TryGetOpponentTargetSquadEntity(Frame& frame, std::string_view code, int32_t indexOrder,
                                                       EntityHandle& entity) const {
    return TroopHelper::TryGetSquadEntity(frame, OpponentPlayerIndex(), code, indexOrder, entity);
}

// --- card steps ---

bool FreeApplyCardTutorialStep::CanStart(Frame& frame) const { return ArmyHelper::CanApplyAnyCard(frame, TargetPlayerIndex()); }

// Slot and place are drawn at random here and live only in the event, as the step itself stores
// nothing.
void FreeApplyCardTutorialStep::Start(Frame& frame) const {
    int32_t slotId = 0;
    std::string code;
    if (!ArmyHelper::TryGetRandomSlotID(frame, TargetPlayerIndex(), slotId, code)) return;
    const FixedVector3 position = RandomOpponentPosition(frame, OpponentPlayerIndex());
    frame.Events().Raise<EventApplyCardTutorial>(Code, slotId, position, SimKit::FrameBool(true));
}

// Draws a slot and a place of its own, so they can differ from those in Start's event. The slot
// has to come first, because it yields the code by which the card's settings are found.
bool FreeApplyCardTutorialStep::Execute(Frame& frame) const {
    int32_t slotId = 0;
    std::string code;
    if (!ArmyHelper::TryGetRandomSlotID(frame, TargetPlayerIndex(), slotId, code)) return false;
    const CardSettings* card = FindCard(frame, code);
    if (card == nullptr) return false;
    const FixedVector3 position = RandomOpponentPosition(frame, OpponentPlayerIndex());
    // The place is normally a squad's own position, so the search for a target begins right on top
    // of it.
    const EntityHandle target = TargetSquadOf(frame, card, OpponentPlayerIndex(), position);
    frame.Signals().Raise(&ISignalApplyCard::ApplyCard, TargetPlayerIndex(), slotId, SimKit::FrameBool(true), position, target);
    return true;
}

// The step is free: whichever card the target player applies completes it, hence the ignored code.
bool FreeApplyCardTutorialStep::TryCompleteByApplyCard(int32_t playerIndex, std::string_view /*cardCode*/) const {
    return playerIndex == TargetPlayerIndex();
}

// Holding the card is not enough, it must also be playable now. The slot number itself is dropped;
// Start and Execute ask for it again.
bool ApplyCardTutorialStep::CanStart(Frame& frame) const {
    int32_t slotId = 0;
    return ArmyHelper::TryGetFirstSlotIDByCardCode(frame, TargetPlayerIndex(), CardCode, slotId) &&
           ArmyHelper::CanApplyCard(frame, TargetPlayerIndex(), CardCode);
}

void ApplyCardTutorialStep::Start(Frame& frame) const {
    int32_t slotId = 0;
    // The card can have left its slot since CanStart, in which case no event is raised.
    if (!ArmyHelper::TryGetFirstSlotIDByCardCode(frame, TargetPlayerIndex(), CardCode, slotId)) return;
    frame.Events().Raise<EventApplyCardTutorial>(Code, slotId, TargetPosition, SimKit::FrameBool(false));
}

// Both lookups that can fail come before the signal, so false means nothing was applied. A squad
// card also gets an opponent squad near TargetPosition as its target: one 3 units away qualifies,
// one 5 units away does not.
bool ApplyCardTutorialStep::Execute(Frame& frame) const {
    const CardSettings* card = FindCard(frame, CardCode);
    if (card == nullptr) return false;
    const EntityHandle target = TargetSquadOf(frame, card, OpponentPlayerIndex(), TargetPosition);
    int32_t slotId = 0;
    if (!ArmyHelper::TryGetFirstSlotIDByCardCode(frame, TargetPlayerIndex(), CardCode, slotId)) return false;
    frame.Signals().Raise(&ISignalApplyCard::ApplyCard, TargetPlayerIndex(), slotId, SimKit::FrameBool(true), TargetPosition, target);
    return true;
}

// Unlike the free step this one wants its own card; another card of the same player leaves it
// open.
bool ApplyCardTutorialStep::TryCompleteByApplyCard(int32_t playerIndex, std::string_view cardCode) const {
    return playerIndex == TargetPlayerIndex() && cardCode == CardCode;
}

// --- order steps ---

bool SquadOrderMovementTutorialStep::CanStart(Frame& frame) const {
    EntityHandle squad;
    // Only the squad's existence matters here; the handle is thrown away.
    return TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad);
}

void SquadOrderMovementTutorialStep::Start(Frame& frame) const {
    EntityHandle squad;
    if (!TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad)) return;
    frame.Events().Raise<EventSetSquadOrderMovementTutorial>(Code, squad, TargetPosition);
}

// Plays the move, which becomes an attack if an opponent squad stands near the goal: with one 3
// units from TargetPosition the order is Attack, with the nearest 6 units away it is Movement.
// TargetPosition is sent in both cases.
bool SquadOrderMovementTutorialStep::Execute(Frame& frame) const {
    EntityHandle squad;
    if (!TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad)) return false;
    EntityHandle target;
    const bool attack = SquadHelper::TryGetNearSquadInRadius(frame, OpponentPlayerIndex(), TargetPosition, nearSquadRadius, target);
    RaiseOrder(frame, TargetPlayerIndex(), squad, attack ? OrderType::Attack : OrderType::Movement, TargetPosition, target);
    return true;
}

// Attack counts as well, because a move toward an occupied point is issued as one by Execute.
// CardIndexOrder is not compared, so another squad of the same card can complete the step.
bool SquadOrderMovementTutorialStep::TryCompleteByOrder(int32_t playerIndex, std::string_view cardCode, OrderType orderType) const {
    return playerIndex == TargetPlayerIndex() && cardCode == CardCode &&
           (orderType == OrderType::Movement || orderType == OrderType::Attack);
}

// Needs both ends of the attack: the player's squad and the opponent's squad named by
// TargetCardCode.
bool SquadOrderAttackTutorialStep::CanStart(Frame& frame) const {
    EntityHandle squad;
    EntityHandle target;
    return TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad) &&
           TryGetOpponentTargetSquadEntity(frame, TargetCardCode, TargetCardIndexOrder, target);
}

void SquadOrderAttackTutorialStep::Start(Frame& frame) const {
    EntityHandle squad;
    EntityHandle target;
    // The event names both squads, so it is raised only when both are found.
    if (!TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad)) return;
    if (!TryGetOpponentTargetSquadEntity(frame, TargetCardCode, TargetCardIndexOrder, target)) return;
    frame.Events().Raise<EventSetSquadOrderAttackTutorial>(Code, squad, target);
}

bool SquadOrderAttackTutorialStep::Execute(Frame& frame) const {
    EntityHandle squad;
    EntityHandle target;
    if (!TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad)) return false;
    if (!TryGetOpponentTargetSquadEntity(frame, TargetCardCode, TargetCardIndexOrder, target)) return false;
    // The target squad alone says where to go; the position is just a default value.
    RaiseOrder(frame, TargetPlayerIndex(), squad, OrderType::Attack, FixedVector3{}, target);
    return true;
}

// The target is not among the arguments, so an attack by this card on some other squad completes
// the step too.
bool SquadOrderAttackTutorialStep::TryCompleteByOrder(int32_t playerIndex, std::string_view cardCode, OrderType orderType) const {
    return playerIndex == TargetPlayerIndex() && cardCode == CardCode && orderType == OrderType::Attack;
}

bool SquadOrderDefenseTutorialStep::CanStart(Frame& frame) const {
    EntityHandle squad;
    return TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad);
}

void SquadOrderDefenseTutorialStep::Start(Frame& frame) const {
    EntityHandle squad;
    if (!TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad)) return;
    frame.Events().Raise<EventSetSquadOrderDefenseTutorial>(Code, squad);
}

// Defense needs neither place nor victim, so both are filled with defaults and only the squad
// lookup can fail.
bool SquadOrderDefenseTutorialStep::Execute(Frame& frame) const {
    EntityHandle squad;
    if (!TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad)) return false;
    RaiseOrder(frame, TargetPlayerIndex(), squad, OrderType::Defense, FixedVector3{}, EntityHandle{});
    return true;
}

// A move or an attack by the same card does not count; the order must be Defense itself.
bool SquadOrderDefenseTutorialStep::TryCompleteByOrder(int32_t playerIndex, std::string_view cardCode, OrderType orderType) const {
    return playerIndex == TargetPlayerIndex() && cardCode == CardCode && orderType == OrderType::Defense;
}

// Tests for the squad alone, not for an order in progress that could be cancelled.
bool SquadCancelOrderTutorialStep::CanStart(Frame& frame) const {
    EntityHandle squad;
    return TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad);
}

void SquadCancelOrderTutorialStep::Start(Frame& frame) const {
    EntityHandle squad;
    if (!TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad)) return;
    frame.Events().Raise<EventSetSquadCancelOrderTutorial>(Code, squad);
}

// Cancelling is an order type of its own and travels through the same signal as the others.
bool SquadCancelOrderTutorialStep::Execute(Frame& frame) const {
    EntityHandle squad;
    if (!TryGetTargetSquadEntity(frame, CardCode, CardIndexOrder, squad)) return false;
    RaiseOrder(frame, TargetPlayerIndex(), squad, OrderType::Cancel, FixedVector3{}, EntityHandle{});
    return true;
}

// Told apart from the other order steps by the Cancel type alone; player and card are checked the
// same way.
bool SquadCancelOrderTutorialStep::TryCompleteByOrder(int32_t playerIndex, std::string_view cardCode, OrderType orderType) const {
    return playerIndex == TargetPlayerIndex() && cardCode == CardCode && orderType == OrderType::Cancel;
}

// --- information steps ---

bool SquadInfoTutorialStep::CanStart(Frame& frame) const {
    // Searches by TeamId instead of TargetPlayerIndex(), so the step can point at a squad of
    // either side.
    EntityHandle squad;
    return TroopHelper::TryGetSquadEntity(frame, TeamId, CardCode, CardIndexOrder, squad);
}

void SquadInfoTutorialStep::Start(Frame& frame) const {
    EntityHandle squad;
    if (!TroopHelper::TryGetSquadEntity(frame, TeamId, CardCode, CardIndexOrder, squad)) return;
    // TeamId goes along with the squad, so a receiver need not work out the side again.
    frame.Events().Raise<EventShowSquadInfoTutorial>(Code, squad, TeamId, InfoType);
}

bool PointInfoTutorialStep::CanStart(Frame& /*frame*/) const {
    // Only a squad's death starts the two known kinds.
    return InfoType != TutorialPointInfoType::AllySquadDeath && InfoType != TutorialPointInfoType::OpponentSquadDeath;
}

// The way in for the two death kinds that CanStart turns down. A step of kind OpponentSquadDeath
// starts when an opponent squad of its CardCode dies; an ally's death with the same code does not
// start it, and other kinds never start this way.
bool PointInfoTutorialStep::CanStartThroughSignal(TutorialCanStartStepSignalType type, std::string_view cardCode) const {
    const bool sameKind = (type == TutorialCanStartStepSignalType::OpponentSquadDeath && InfoType == TutorialPointInfoType::OpponentSquadDeath) ||
                          (type == TutorialCanStartStepSignalType::AllySquadDeath && InfoType == TutorialPointInfoType::AllySquadDeath);
    return sameKind && cardCode == CardCode;
}

// The place is read from the Tutorial singleton, which holds the last position of a dead squad for
// each side. For other kinds, or without the singleton, the event carries a default position.
void PointInfoTutorialStep::Start(Frame& frame) const {
    FixedVector3 position;
    if (const Tutorial* tutorial = frame.TryGetSingletonPointer<Tutorial>()) {
        if (InfoType == TutorialPointInfoType::AllySquadDeath) position = tutorial->DeadAllySquadLastPosition;
        if (InfoType == TutorialPointInfoType::OpponentSquadDeath) position = tutorial->DeadOpponentSquadLastPosition;
    }
    frame.Events().Raise<EventShowPointInfoTutorial>(Code, InfoType, position);
}

// True once the squad is less than 1 unit from where its motor is heading: 0.9 passes, exactly 1
// does not. A squad without a motor is measured against its own position, so it passes at distance
// 0.
bool DescriptionTutorialStep::SquadAtTargetPointConditionSettings::IsSatisfyCondition(Frame& frame) const {
    EntityHandle squad;
    if (!TroopHelper::TryGetSquadEntity(frame, TeamId, Code, IndexOrder, squad)) return false;
    const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(squad);
    if (transform == nullptr) return false;
    const auto* motor = frame.TryGetPointer<SquadMotor>(squad);
    const FixedVector3 target = motor != nullptr ? motor->TargetPosition : transform->Position;
    return FixedVector3::GroundDistance(transform->Position, target) < FixedPoint::One;
}

// Only SquadAtTargetPoint holds the step back; with another condition type it can start at once.
bool DescriptionTutorialStep::CanStart(Frame& frame) const {
    if (ConditionType == TutorialDescriptionConditionType::SquadAtTargetPoint) return SquadAtTargetPointCondition.IsSatisfyCondition(frame);
    return true;
}

// --- bot control ---

bool SetPlayerArmyBotControlTutorialStep::CanStart(Frame& frame) const { return Globals(frame).BattleMode == BattleMode::AutoBattle; }

void SetPlayerArmyBotControlTutorialStep::Start(Frame& frame) const {
    frame.Events().Raise<EventSetPlayerArmyBotControlTutorial>(Code);
}

// There is no card or squad to look up, so this cannot fail. The first argument is a literal 0,
// where the card and order steps pass TargetPlayerIndex().
bool SetPlayerArmyBotControlTutorialStep::Execute(Frame& frame) const {
    frame.Signals().Raise(&ISignalActivateArmyBotControl::ActivateArmyBotControl, 0, SimKit::FrameBool(true));
    return true;
}

}  // namespace Halvrek::Systems
