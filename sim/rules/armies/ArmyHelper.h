#pragma once
// Stateless queries about a player's army. So far what the end-of-battle statistics need.
#include <cstdint>

#include "platform/simkit/Frame.h"
#include "sim/schema/components/StatisticsProgress.h"

namespace Halvrek::Systems {

class ArmyHelper {
public:
    // Cards the player has left: its remaining slots plus its squads on the map, out of the cards
    // it started with; 0 out of 0 when the player has no army.
    [[nodiscard]] static StatisticsProgress GetArmyCardsLeft(SimKit::Frame& frame, int32_t playerIndex);
    // Entities with a Squad on the player's team.
    [[nodiscard]] static int32_t GetTeamSquadsOnMap(SimKit::Frame& frame, int32_t playerIndex);
};

}  // namespace Halvrek::Systems
