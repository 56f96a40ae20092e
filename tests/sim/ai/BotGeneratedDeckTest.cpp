// The computer opponent in a battle session: the deck it gets without a static deck, and its report.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "sim/rules/battle/Time.h"
#include "sim/rules/battle/FrameHelper.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/components/BotArmy.h"
#include "tests/sim/ai/BotFixture.h"
#include "tests/sim/ai/ComputerBattle.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

// Five steps are enough for the bot to receive its deck and log it exactly once; the size check
// must stop the test first, since the pattern reads entry 0. The deck is then checked a second
// time from the verified frame, independently of the log text.
TEST(ComputerOpponent, WithoutAStaticDeckTheBotGetsAGeneratedDeckAndReportsIt) {
    RuntimeConfig config = BotConfig();
    config.BotBattleSettings = DefaultContent::BotBattleSettingsFor(BattleMode::WinPoints);
    config.CardsAvailableOnCurrentArena = ArenaCards();
    ComputerBattle battle(config, 0);
    for (int32_t i = 0; i < 5; ++i) battle.Step();
    ASSERT_EQ(battle.botLogs.size(), 1u);
    // Player deck 3 + 3 + 3 + 3 + 4 = 16 mana; level 0 adds no cost.
    EXPECT_TRUE(std::regex_match(battle.botLogs[0], std::regex(R"(lvl=0, cost=16/(\d+), avg_lvl=2/[0-9.]+ \(p/b\) at [1-6]/5it)")))
        << battle.botLogs[0];
    SimKit::Frame frame = battle.Verified();
    EntityHandle army;
    ASSERT_TRUE(FrameHelper::TryFindArmyOfPlayer(frame, 1, army));
    const auto slots = frame.ResolveList(frame.Get<Army>(army).Slots());
    // An empty deck would skip the loop and pass the cost check below with 0, so it has to fail
    // here.
    ASSERT_GT(slots.Count(), 0);
    int32_t cost = 0;
    for (const ArmySlot& s : slots) {
        const auto* card = frame.FindAsset<CardSettings>(s.Card.Id);
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->Code, "ballista") << "excluded by the deck settings";
        cost += card->Mana;
    }
    // The limit is the player's total of 16, not an exact match: the generated deck may be
    // cheaper, and the log pattern accepts any number after the slash.
    EXPECT_LE(cost, 16);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
