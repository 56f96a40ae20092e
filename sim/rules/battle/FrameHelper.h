#pragma once
// Access to the battle controller's per-player state by player index. Indexes arrive in commands,
// so every index is checked.
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/PlayerState.h"

namespace Halvrek::Systems {

class FrameHelper {
public:
    // False (and nothing changed) for an index outside 0 to 3.
    static bool UpdatePlayerState(SimKit::Frame& frame, int32_t player, PlayerState state);
    // For 0 to 3: the player's state and true; any other index: None and false.
    static bool TryGetPlayerState(const SimKit::Frame& frame, int32_t player, PlayerState& state);
    // The first entity (in the kit's component order) with an Army whose Team.ID is the player;
    // false and none when there is no such army.
    static bool TryFindArmyOfPlayer(SimKit::Frame& frame, int32_t player, SimKit::EntityHandle& army);
};

}  // namespace Halvrek::Systems
