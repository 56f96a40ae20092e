#pragma once
// What a frame can ask of the running session about the tick being simulated: the session sets
// one on the frame before it simulates a tick (Frame::SetInput) and clears it afterwards.
#include <cstdint>

namespace Halvrek::SimKit {

class SimulationCommand;

// Per-player input flags of a tick.
enum class PlayerInputFlags : uint32_t {
    None = 0,
    // No input arrived for this player: the player is not present.
    PlayerNotPresent = 1,
    // The input was predicted (repeated), not received.
    Repeatable = 2,
};

class ISessionInput {
public:
    virtual ~ISessionInput() = default;
    [[nodiscard]] virtual uint32_t GetPlayerInputFlags(int32_t player) const = 0;
    // The player's command of this tick, or nullptr.
    [[nodiscard]] virtual const SimulationCommand* GetPlayerCommand(int32_t player) const = 0;
    // The player's runtime-player data in effect at this tick, as the game's reader decoded it
    // (typeTag names the decoded type; another type gets nullptr), or nullptr when none arrived yet.
    [[nodiscard]] virtual const void* GetPlayerData(int32_t player, const void* typeTag) const {
        (void)player;
        (void)typeTag;
        return nullptr;
    }
};

}  // namespace Halvrek::SimKit
