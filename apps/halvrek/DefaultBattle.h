#pragma once
// The start data `halvrek battle` and the client run on: the built-in content (content/), its runtime
// configuration (BuiltInContentConfig: every content reference, perks, auras and the computer's
// settings included), two players' start data and a tick of 1/15 s for two players.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimulationConfig.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/start/RuntimeConfig.h"
#include "sim/schema/start/RuntimePlayer.h"

namespace Halvrek::App {

struct DefaultBattle {
    static constexpr Systems::BattleMode Mode = Systems::BattleMode::WinPoints;
    static constexpr int32_t Seed = 20261227;
    static constexpr const char* PlayerDeck = "knight,1,2,10;archer,1,2,0;fireball,1,1,";

    // The built-in content; null with the reason when it does not load.
    [[nodiscard]] static std::shared_ptr<const SimKit::AssetDatabase> Assets(std::string& error);
    // Two players in the given mode.
    [[nodiscard]] static Systems::RuntimeConfig Config(Systems::BattleMode mode = Mode);
    // Player 0 against the computer in the given mode: the same configuration with auto-battle and
    // every squad and spell card on the arena. The computer generates its deck, unless the content
    // has a fixed deck for the mode and the player's battles so far (`battles`, none when negative),
    // which it then plays, as the client picks it.
    [[nodiscard]] static Systems::RuntimeConfig VsComputerConfig(Systems::BattleMode mode, int32_t battles = -1);
    // The built-in tutorial battle against the computer.
    [[nodiscard]] static Systems::RuntimeConfig TutorialConfig();
    // Every squad and spell card of the built-in cards group, by code.
    [[nodiscard]] static std::vector<std::string> ArenaCards(const SimKit::AssetDatabase& assets);
    [[nodiscard]] static SimKit::SimulationConfig Simulation();
    // The start data of a player with the given deck text (the default deck when empty).
    [[nodiscard]] static Systems::RuntimePlayer Player(int32_t player, const std::string& deck = {});
};

}  // namespace Halvrek::App
