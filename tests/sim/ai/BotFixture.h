#pragma once
// A bare battle frame (no systems) over the built-in content plus test bot settings, with helpers
// to give a side an army, put squads and a portal with building zones on the field, and predict the
// frame random's next draws (the bot's choices are tested against the draws the frame will make).
// The content and the helpers' bodies are compiled once, in support/BotFixture.cpp.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/simkit/Frame.h"
#include "platform/simkit/ISessionInput.h"
#include "platform/simkit/PlayerData.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/start/RuntimePlayer.h"

namespace Halvrek::Systems::Test {

inline constexpr int64_t TestBotBattle = 9801;
inline constexpr int64_t TestBotCards = 9802;
inline constexpr int64_t TestEmojis = 9803;
inline constexpr int64_t TestEmojiReactions = 9804;
inline constexpr int64_t KnightCard = 1001, SpearmanCard = 1002, ArcherCard = 1003, HorsemanCard = 1004;

// Level 0: never saves mana, 2 cancellations force; level 3: always saves up to 8 mana, 5
// cancellations (behaves as 2); level 5: every attempt forced. Spell timing adds [1, 2) s.
const char* TestBotContent();

std::shared_ptr<const SimKit::AssetDatabase> LoadBotContent();

// Input that carries player 0's start data.
class StartDataInput : public SimKit::ISessionInput {
public:
    RuntimePlayer player0;
    [[nodiscard]] uint32_t GetPlayerInputFlags(int32_t) const override { return 0; }
    [[nodiscard]] const SimKit::SimulationCommand* GetPlayerCommand(int32_t) const override { return nullptr; }
    [[nodiscard]] const void* GetPlayerData(int32_t player, const void* typeTag) const override {
        return player == 0 && typeTag == &SimKit::Detail::TypeTag<RuntimePlayer>::Tag ? &player0 : nullptr;
    }
};

RuntimeConfig BotConfig();

std::unique_ptr<SimKit::Frame> MakeBotFrame(const RuntimeConfig& config = BotConfig(), int32_t seed = 11,
                                            std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems = {});

inline SimKit::FixedVector3 At(double x, double z) {
    return {SimKit::FixedPoint::FromRaw(static_cast<int64_t>(x * 65536)), SimKit::FixedPoint::Zero,
            SimKit::FixedPoint::FromRaw(static_cast<int64_t>(z * 65536))};
}

// An army of the side with these deck slots ("knight,1,1,;archer,1,1,") and mana.
SimKit::EntityHandle AddArmy(SimKit::Frame& frame, int32_t team, const std::string& deck, int32_t mana = 10);

SimKit::EntityHandle AddSquad(SimKit::Frame& frame, int32_t team, int64_t card, SimKit::FixedVector3 position);

// The side's portal with one building zone [x0, x1] x [z0, z1].
void AddPortal(SimKit::Frame& frame, int32_t team, double x0, double x1, double z0, double z1);
// The side's portal with several zones, each {x0, x1, z0, z1}.
void AddPortal(SimKit::Frame& frame, int32_t team, const std::vector<std::array<double, 4>>& zones);

}  // namespace Halvrek::Systems::Test
