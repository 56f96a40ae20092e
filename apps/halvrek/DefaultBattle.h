#pragma once
// The start data `halvrek battle` runs on, built in code until the game's content set provides it:
// one battle-settings asset (win-points mode, limited hand, 3 s countdown, 180 s battle), a runtime
// configuration naming it, two players' start data and a tick of 1/15 s for two players.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimulationConfig.h"
#include "sim/schema/start/RuntimeConfig.h"
#include "sim/schema/start/RuntimePlayer.h"

namespace Halvrek::App {

struct DefaultBattle {
    static constexpr int64_t BattleSettingsId = 1001;
    static constexpr int32_t Seed = 20261227;
    static constexpr const char* PlayerDeck = "knight,1,2,10;archer,1,2,0;fireball,1,1,";

    [[nodiscard]] static std::shared_ptr<const SimKit::AssetDatabase> Assets();
    [[nodiscard]] static Systems::RuntimeConfig Config();
    [[nodiscard]] static SimKit::SimulationConfig Simulation();
    // The start data of a player with the given deck text (the default deck when empty).
    [[nodiscard]] static Systems::RuntimePlayer Player(int32_t player, const std::string& deck = {});
};

}  // namespace Halvrek::App
