// The computer opponent in a battle session: when it plays. The deck it gets is in
// BotGeneratedDeckTest.cpp, whole battles over every mode and auto-battle in BotAutoBattleTest.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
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

TEST(ComputerOpponent, PlaysTwoSecondsAfterTheStartAndOnlyOnWholeSecondsAfter) {
    ComputerBattle battle(StaticDeckConfig(), 8);
    while (battle.started < 0 && battle.session->LocalTick() < 400) battle.Step();
    ASSERT_GT(battle.started, 0);
    const int32_t start = battle.started;
    SimKit::Frame atStart = battle.Verified();
    EntityHandle army;
    ASSERT_TRUE(FrameHelper::TryFindArmyOfPlayer(atStart, 1, army));
    // The start tick still stamps now + 1 s: the battle starts later in the tick than the bot step.
    EXPECT_EQ(atStart.Get<BotArmy>(army).TimeLastUpdateCardApply, Time::GetCurrentTime(atStart) + FixedPoint::One);
    while (battle.session->LocalTick() < start + 64 * 6) battle.Step();
    ASSERT_GE(battle.botPlays.size(), 2u);
    EXPECT_EQ(battle.botPlays[0], start + 64) << "2 s at 1/32 s a tick";
    for (const int32_t tick : battle.botPlays) EXPECT_EQ((tick - start - 64) % 32, 0) << tick;
    EXPECT_TRUE(battle.botLogs.empty()) << "a static deck generates nothing";
    EXPECT_EQ(atStart.Get<Army>(army).MultiplierAccumulationMana.RawValue, 52428) << "the static deck's mana multiplier 0.8";

    RuntimeConfig disabled = StaticDeckConfig();
    disabled.DisableBotActions = true;
    ComputerBattle idle(disabled, 0);
    while (idle.session->LocalTick() < start + 64 * 6) idle.Step();
    EXPECT_TRUE(idle.botPlays.empty());
}

}  // namespace
}  // namespace Halvrek::Systems::Test
