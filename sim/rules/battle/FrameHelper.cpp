/*
 * Reads and writes player states held in the frame's globals, and finds a player's army by
 * scanning entities; the class keeps nothing between calls.
 */
#include "sim/rules/battle/FrameHelper.h"

#include "sim/schema/components/Army.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

bool FrameHelper::UpdatePlayerState(SimKit::Frame& frame, int32_t player, PlayerState state) {
    return Globals(frame).BattleController.players.Set(player, state);
}

bool FrameHelper::TryGetPlayerState(const SimKit::Frame& frame, int32_t player, PlayerState& state) {
    const auto& players = Globals(frame).BattleController.players;
    if (!players.InRange(player)) {
        state = PlayerState::None;
        return false;
    }
    state = players.Get(player);
    return true;
}

bool FrameHelper::TryFindArmyOfPlayer(SimKit::Frame& frame, int32_t player, SimKit::EntityHandle& army) {
    for (auto& f : frame.Filter<Army, Team>()) {
        if (f.Get<Team>()->ID == player) {
            army = f.Entity;
            return true;
        }
    }
    // A miss overwrites the caller's handle with a default one, so an older value cannot pass for
    // a result.
    army = SimKit::EntityHandle{};
    return false;
}

}  // namespace Halvrek::Systems
