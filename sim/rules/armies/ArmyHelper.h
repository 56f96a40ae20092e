#pragma once
// Stateless queries about the players' armies: lookup, slots, affordability, cards left and troops on
// the map; and the win-point value of cards, which is fixed when an army is spawned.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/StatisticsProgress.h"

namespace Halvrek::Systems {

class ArmyHelper {
public:
    // The first entity (filter order) with Army and Team whose Team.ID is the player; false, none and
    // a zeroed Army otherwise.
    static bool TryGetArmy(SimKit::Frame& frame, int32_t playerIndex, SimKit::EntityHandle& entity, Army& army);
    // Copies of the armies of team 0 and team 1 (a later one of a team overwrites an earlier one);
    // true only when both were found.
    static bool TryGetArmyComponents(SimKit::Frame& frame, Army& army0, Army& army1);
    static bool TryGetBotArmy(SimKit::Frame& frame, SimKit::EntityHandle& entity);

    // The first slot of that card costs no more than the army's mana.
    [[nodiscard]] static bool CanApplyCard(SimKit::Frame& frame, int32_t playerIndex, std::string_view code);
    // The army has slots and every one of them is affordable now.
    [[nodiscard]] static bool CanApplyAnyCard(SimKit::Frame& frame, int32_t playerIndex);
    static bool TryGetFirstSlotIDByCardCode(SimKit::Frame& frame, int32_t playerIndex, std::string_view code,
                                            int32_t& slotId);
    // One FrameRandom draw over all slots (visible or not); no draw without an army or slots.
    static bool TryGetRandomSlotID(SimKit::Frame& frame, int32_t playerIndex, int32_t& slotId, std::string& code);

    // Cards the player has left: its remaining slots plus its squads on the map, out of the cards
    // it started with; 0 out of 0 when the player has no army.
    [[nodiscard]] static StatisticsProgress GetArmyCardsLeft(SimKit::Frame& frame, int32_t playerIndex);
    // Entities with a Squad on the player's team.
    [[nodiscard]] static int32_t GetTeamSquadsOnMap(SimKit::Frame& frame, int32_t playerIndex);
    // Troops of the player's team marked as combat troops.
    [[nodiscard]] static int32_t GetTeamCombatTroopsOnMap(SimKit::Frame& frame, int32_t playerIndex);

    // DeckWinPoints / sum over the slots of (card Mana x 1.1^CardGrade); 1 when the sum is not above 0.
    [[nodiscard]] static SimKit::FixedPoint GetArmyCardWinPointsCoefficient(SimKit::Frame& frame, const Army& army);
    // (mana x coefficient) x 1.1^idGrade: what the opponent wins when such a card is destroyed.
    [[nodiscard]] static SimKit::FixedPoint CalculateCardWinPointsReward(SimKit::FixedPoint mana, int32_t idGrade,
                                                                         SimKit::FixedPoint armyCoefficient);
};

}  // namespace Halvrek::Systems
