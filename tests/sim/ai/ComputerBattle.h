#pragma once
// Player 0 against the computer on the built-in content, in one session, for the computer-opponent
// battle tests (BotBattleTest.cpp, BotAutoBattleTest.cpp); compiled once, in support/ComputerBattle.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/schema/components/BattleResultInfo.h"
#include "sim/schema/start/RuntimeConfig.h"

namespace Halvrek::Systems::Test {

// The cards of the current arena in the test configs.
std::vector<std::string> ArenaCards();

class ComputerBattle {
public:
    ComputerBattle(const RuntimeConfig& config, int32_t syncTestTicks, int64_t tickRaw = 2048,
                   const std::string& deck = "knight,1,2,;archer,1,2,;fireball,1,1,");

    void Step();
    void RunUntilEnd(int32_t maxTicks);
    [[nodiscard]] SimKit::Frame Verified() const { return session->VerifiedFrame(); }

    std::unique_ptr<SimKit::SimulationSession> session;
    int32_t started = -1;
    std::optional<BattleResultInfo> result;
    std::vector<std::string> botLogs;
    std::vector<int32_t> switches;
    std::vector<int32_t> botPlays;
    int32_t playerPlays = 0;
    int32_t autoPlays = 0;
    int32_t botEmojis = 0;
};

// The bot config with the first static deck of the built-in content and seed 5.
RuntimeConfig StaticDeckConfig();

}  // namespace Halvrek::Systems::Test
