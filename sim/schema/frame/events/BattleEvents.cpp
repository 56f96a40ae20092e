/*
 * Answers questions about an event kind from its numeric id alone. A table built from
 * BattleEventTypes holds a name, a factory and the flags for each kind, and the id is the index
 * into it. The lookups check the id's range first and then read one entry, so they need no switch
 * and no registration call. The table is constant after initialisation and is the only state they
 * share.
 */
#include "sim/schema/frame/events/BattleEvents.h"

#include <array>

namespace Halvrek::Systems {

namespace {

// One row of the lookup table. Its index is the event id, so the row does not store the id again.
struct Kind {
    std::string_view Name;
    // A plain function pointer gives all rows the same type, although each one creates a different
    // event class.
    std::unique_ptr<SimKit::SimEvent> (*Create)();
    SimKit::SimEventFlags Flags;
};

// Creates a value-initialised event and returns it as its base type, so that each instantiation
// has the signature Kind::Create expects. The caller owns the result and fills in the fields.
template <class T>
std::unique_ptr<SimKit::SimEvent> Make() {
    return std::make_unique<T>();
}

// Paired with BattleEventTypes by position only: entry 8 must name the type at place 8,
// EventApplySpell. The compiler rejects a 41st entry, but it does not notice two swapped names,
// and a left-out name would shift the later ones and leave an empty last entry.
constexpr std::array<std::string_view, 40> Names{"EventOnBattleEnded",
                                                 "EventOnBattleStarted",
                                                 "EventOnAllClientsReady",
                                                 "EventTroopBannerNeedUpdate",
                                                 "EventTroopTakeDamage",
                                                 "EventTroopChangeIdGrade",
                                                 "EventBodyDead",
                                                 "EventUpdatePlayerHand",
                                                 "EventApplySpell",
                                                 "EventShowChainLightingEffectSpell",
                                                 "EventOnSetOrder",
                                                 "EventBodyMeleeHit",
                                                 "EventBodyRangedHit",
                                                 "EventProjectileHit",
                                                 "EventBodyHealed",
                                                 "EventShieldDestroyed",
                                                 "EventOnGrounded",
                                                 "EventBotInitialized",
                                                 "EventLogDecksSetup",
                                                 "EventTrapTriggered",
                                                 "EventChangeIsInvisible",
                                                 "EventSetMostEffectiveCards",
                                                 "EventSetCardsExperience",
                                                 "EventOnSquadDead",
                                                 "EventOnApplyCard",
                                                 "EventFlagBroughtWinPoint",
                                                 "EventOnSendEmoji",
                                                 "EventOnActivateArmyBotControl",
                                                 "EventOnSpawnHolderZonesChanged",
                                                 "EventApplyCardTutorial",
                                                 "EventShowDescriptionTutorial",
                                                 "EventSetSquadOrderMovementTutorial",
                                                 "EventShowSquadInfoTutorial",
                                                 "EventSetSquadOrderDefenseTutorial",
                                                 "EventSetSquadOrderAttackTutorial",
                                                 "EventShowPointInfoTutorial",
                                                 "EventSetSquadCancelOrderTutorial",
                                                 "EventCompleteStepTutorial",
                                                 "EventLockPlayerActionsTutorial",
                                                 "EventSetPlayerArmyBotControlTutorial"};

// Expands the indices 0 to 39 into one row each, so a kind's name, factory and flags come from the
// same index.
template <size_t... I>
constexpr std::array<Kind, sizeof...(I)> MakeKinds(std::index_sequence<I...>) {
    // For I = 14 this gives the name "EventBodyHealed", the factory Make<EventBodyHealed> and that
    // struct's own Flags.
    return {Kind{Names[I], &Make<std::tuple_element_t<I, BattleEventTypes>>,
                 std::tuple_element_t<I, BattleEventTypes>::Flags}...};
}

const auto Kinds = MakeKinds(std::make_index_sequence<BattleEventCount>{});

}  // namespace

std::optional<std::string_view> BattleEvents::GetEventTypeName(int32_t eventID) {
    // Both bounds are tested while the id is still signed. Cast first, -1 would become a huge
    // index; here -1 and 40 both give nullopt.
    if (eventID < 0 || eventID >= BattleEventCount) return std::nullopt;
    // The view points at a string literal, so it stays valid for the whole run.
    return Kinds[static_cast<size_t>(eventID)].Name;
}

std::unique_ptr<SimKit::SimEvent> BattleEvents::CreateEvent(int32_t eventID) {
    // Callers must test for null before using the event, since an unknown id raises no error.
    if (eventID < 0 || eventID >= BattleEventCount) return nullptr;
    return Kinds[static_cast<size_t>(eventID)].Create();
}

bool BattleEvents::IsRaisedOnPredictedFrames(int32_t eventID) {
    if (eventID < 0 || eventID >= BattleEventCount) return false;
    // A missing Synced flag means predicted frames count too: id 11, with Server and Client only,
    // gives true. An unknown id has already returned false, so false alone does not prove that a
    // kind is synced.
    return !SimKit::HasFlag(Kinds[static_cast<size_t>(eventID)].Flags, SimKit::SimEventFlags::Synced);
}

}  // namespace Halvrek::Systems
