/*
 * Defines the ordered list of event types and the static lookups that turn an id into a name, a
 * new object or a flag answer. A type's position in the tuple is its id, and compile-time checks
 * hold each struct's own ID constant to that position. BattleEvents.cpp builds its table from the
 * same tuple, so both sides index kinds alike. Adding a kind at the end means extending the tuple,
 * giving the struct the next free ID, raising the expected count and adding its name to the table
 * there.
 */
#pragma once
// Every event kind of the battle, in id order (0 to 39): the client registers its handlers from this
// list. No kind derives from another.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include "platform/simkit/SimEvent.h"
#include "sim/schema/frame/events/EventApplyCardTutorial.h"
#include "sim/schema/frame/events/EventApplySpell.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventBodyHealed.h"
#include "sim/schema/frame/events/EventBodyMeleeHit.h"
#include "sim/schema/frame/events/EventBodyRangedHit.h"
#include "sim/schema/frame/events/EventBotInitialized.h"
#include "sim/schema/frame/events/EventChangeIsInvisible.h"
#include "sim/schema/frame/events/EventCompleteStepTutorial.h"
#include "sim/schema/frame/events/EventFlagBroughtWinPoint.h"
#include "sim/schema/frame/events/EventLockPlayerActionsTutorial.h"
#include "sim/schema/frame/events/EventLogDecksSetup.h"
#include "sim/schema/frame/events/EventOnActivateArmyBotControl.h"
#include "sim/schema/frame/events/EventOnAllClientsReady.h"
#include "sim/schema/frame/events/EventOnApplyCard.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/frame/events/EventOnGrounded.h"
#include "sim/schema/frame/events/EventOnSendEmoji.h"
#include "sim/schema/frame/events/EventOnSetOrder.h"
#include "sim/schema/frame/events/EventOnSpawnHolderZonesChanged.h"
#include "sim/schema/frame/events/EventOnSquadDead.h"
#include "sim/schema/frame/events/EventProjectileHit.h"
#include "sim/schema/frame/events/EventSetCardsExperience.h"
#include "sim/schema/frame/events/EventSetMostEffectiveCards.h"
#include "sim/schema/frame/events/EventSetPlayerArmyBotControlTutorial.h"
#include "sim/schema/frame/events/EventSetSquadCancelOrderTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderAttackTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderDefenseTutorial.h"
#include "sim/schema/frame/events/EventSetSquadOrderMovementTutorial.h"
#include "sim/schema/frame/events/EventShieldDestroyed.h"
#include "sim/schema/frame/events/EventShowChainLightingEffectSpell.h"
#include "sim/schema/frame/events/EventShowDescriptionTutorial.h"
#include "sim/schema/frame/events/EventShowPointInfoTutorial.h"
#include "sim/schema/frame/events/EventShowSquadInfoTutorial.h"
#include "sim/schema/frame/events/EventTrapTriggered.h"
#include "sim/schema/frame/events/EventTroopBannerNeedUpdate.h"
#include "sim/schema/frame/events/EventTroopChangeIdGrade.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/frame/events/EventUpdatePlayerHand.h"

namespace Halvrek::Systems {

using BattleEventTypes =
    std::tuple<EventOnBattleEnded, EventOnBattleStarted, EventOnAllClientsReady, EventTroopBannerNeedUpdate,
               EventTroopTakeDamage, EventTroopChangeIdGrade, EventBodyDead, EventUpdatePlayerHand,
               EventApplySpell, EventShowChainLightingEffectSpell, EventOnSetOrder, EventBodyMeleeHit,
               EventBodyRangedHit, EventProjectileHit, EventBodyHealed, EventShieldDestroyed, EventOnGrounded,
               EventBotInitialized, EventLogDecksSetup, EventTrapTriggered, EventChangeIsInvisible,
               EventSetMostEffectiveCards, EventSetCardsExperience, EventOnSquadDead, EventOnApplyCard,
               EventFlagBroughtWinPoint, EventOnSendEmoji, EventOnActivateArmyBotControl,
               EventOnSpawnHolderZonesChanged, EventApplyCardTutorial, EventShowDescriptionTutorial,
               EventSetSquadOrderMovementTutorial, EventShowSquadInfoTutorial,
               EventSetSquadOrderDefenseTutorial, EventSetSquadOrderAttackTutorial,
               EventShowPointInfoTutorial, EventSetSquadCancelOrderTutorial, EventCompleteStepTutorial,
               EventLockPlayerActionsTutorial, EventSetPlayerArmyBotControlTutorial>;

// Kept as int32_t, the type of the ids, so range checks compare two signed values and a negative
// id is caught by a plain comparison with 0.
inline constexpr int32_t BattleEventCount = static_cast<int32_t>(std::tuple_size_v<BattleEventTypes>);

namespace Detail {
// Tells whether each type's ID constant equals its index in the tuple. It is evaluated at compile
// time, and its index pack is deduced from the sequence passed in.
template <size_t... I>
constexpr bool EventIdsInOrder(std::index_sequence<I...>) {
    // The fold joins one comparison per type with &&, so a single mismatch makes the whole result
    // false. For example, index 8 holds EventApplySpell, whose ID is 8; swapping it with its
    // neighbour would compare 9 with 8 and fail.
    return ((std::tuple_element_t<I, BattleEventTypes>::ID == static_cast<int32_t>(I)) && ...);
}
}  // namespace Detail
// Guards against adding or dropping a kind unnoticed. The name array in BattleEvents.cpp has the
// fixed size 40 and must change along with this number.
static_assert(BattleEventCount == 40, "the battle has 40 event kinds");
// The lookups rely on this: they use an id directly as an index, so an ID that disagreed with its
// place would yield another kind's name, object and flags.
static_assert(Detail::EventIdsInOrder(std::make_index_sequence<BattleEventCount>{}),
              "event ids follow the list, from 0");

// Has static members only and keeps no state of its own, so no instance is needed. Ids outside the
// list are answered with an empty result rather than an exception, and each lookup has its own
// form of it: nullopt, nullptr or false.
class BattleEvents {
public:
    // The class name of the kind with this id; nullopt for an id outside 0 to 39 ("eventID" out of range).
    [[nodiscard]] static std::optional<std::string_view> GetEventTypeName(int32_t eventID);
    // A new event object of the kind with this id; nullptr for an id outside 0 to 39.
    [[nodiscard]] static std::unique_ptr<SimKit::SimEvent> CreateEvent(int32_t eventID);
    // No kind derives from another: -1 for every id.
    [[nodiscard]] static constexpr int32_t GetParentEventID(int32_t /*eventID*/) { return -1; }
    // Whether the kind is raised on predicted frames too (not synced).
    [[nodiscard]] static bool IsRaisedOnPredictedFrames(int32_t eventID);
};

}  // namespace Halvrek::Systems
