/*
 * Connects the card-playing signal to HandHelper. The handlers share one path and differ in the
 * HandSystemType they pass, which decides whether a played slot leaves the list or moves to its
 * back. Both systems switch themselves off in OnInit, so a handler matters once its system has
 * been enabled.
 */
#include "sim/rules/armies/EndlessHandSystem.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/armies/LimitedHandSystem.h"
#include "sim/schema/frame/events/EventUpdatePlayerHand.h"

namespace Halvrek::Systems {

namespace {

void PlayFromHand(SimKit::Frame& frame, HandSystemType type, int32_t playerIndex, int32_t slotID,
                  SimKit::FrameBool hasTargetPosition, SimKit::FixedVector3 targetPosition,
                  SimKit::EntityHandle targetSquadEntity) {
    HandCard card;
    // The card is applied after a successful pick-up, when its mana is already paid and its slot
    // already moved.
    if (HandHelper::TryPickUpCard(frame, playerIndex, slotID, type, card)) {
        HandHelper::ApplyCard(frame, playerIndex, card, hasTargetPosition, targetPosition, targetSquadEntity);
    }
    // Carries just the player index, so a listener has to read the hand's new state for itself.
    frame.Events().Raise<EventUpdatePlayerHand>(playerIndex);
}

}  // namespace

void LimitedHandSystem::ApplyCard(SimKit::Frame& frame, int32_t playerIndex, int32_t slotID, SimKit::FrameBool hasTargetPosition,
                                  SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetSquadEntity) {
    PlayFromHand(frame, HandSystemType::Limited, playerIndex, slotID, hasTargetPosition, targetPosition, targetSquadEntity);
}

void EndlessHandSystem::ApplyCard(SimKit::Frame& frame, int32_t playerIndex, int32_t slotID, SimKit::FrameBool hasTargetPosition,
                                  SimKit::FixedVector3 targetPosition, SimKit::EntityHandle targetSquadEntity) {
    PlayFromHand(frame, HandSystemType::Endless, playerIndex, slotID, hasTargetPosition, targetPosition, targetSquadEntity);
}

}  // namespace Halvrek::Systems
