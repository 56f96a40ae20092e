/*
 * Builds the battle's system list through SystemSetup and pins its order, the kind of each entry
 * and which entries start switched on. The first test looks at the bare list, while the later ones
 * go through a BattleRun and its frame, where a system is addressed by its index in that list. The
 * position tables count from 1 and the list and frame from 0, so lookups subtract one. Inserting
 * or moving a system shifts the positions after it, and the tables and the literal indices must
 * follow.
 */
#include <gtest/gtest.h>

#include <set>

#include "BattleFixture.h"
#include "platform/botai/AiAgentSystem.h"
#include "platform/botai/AiDebuggerSystem.h"
#include "platform/simkit/nav/SimNavigationSystem.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "sim/ai/BotEmojiSystem.h"
#include "sim/combat/perks/SlowdownProjectilePerkSystem.h"
#include "sim/rules/battle/BattleControllerSystem.h"
#include "sim/rules/squads/TroopHidingSystem.h"
#include "sim/setup/CommandSetup.h"
#include "sim/setup/SystemSetup.h"

namespace Halvrek::Systems::Test {
namespace {

enum class Kind { Frame, Filtered, SignalOnly };

// Sorts a system by its base class. Filtered is the fallback for whatever is neither a frame nor a
// signal-only system, so an unfamiliar base class would also count as filtered.
Kind KindOf(SimKit::SimulationSystem& s) {
    if (dynamic_cast<SimKit::FrameSystem*>(&s) != nullptr) return Kind::Frame;
    if (dynamic_cast<SimKit::SignalOnlySystem*>(&s) != nullptr) return Kind::SignalOnly;
    return Kind::Filtered;
}

// Positions (from 1) by kind, as the battle's list fixes them; every other position is filtered.
const std::set<int32_t> FramePositions{1, 3, 4, 6, 7, 8, 10, 23, 53, 54, 55, 56, 57, 58, 59, 101};
const std::set<int32_t> SignalOnlyPositions{5,  9,  12, 13, 18, 25, 26, 27, 28, 30, 31, 32, 34, 40, 44,  45,  47,
                                            61, 62, 63, 64, 67, 71, 72, 73, 74, 75, 76, 79, 81, 82, 83,  85,  87,
                                            88, 89, 91, 93, 96, 98, 99, 103, 104, 106, 107, 109, 110, 112};
// These eleven are off in a new frame although StartEnabled() is true for them as well, so that
// flag alone does not tell the starting state.
const std::set<int32_t> StartDisabledPositions{11, 16, 25, 26, 53, 54, 55, 56, 57, 58, 59};

TEST(SystemSetup, CreatesTheHundredTwentySystemsInOrderWithTheirKinds) {
    const auto systems = SystemSetup::CreateSystems(RuntimeConfig{}, SimKit::SimulationConfig{});
    // Stops the test here on a wrong size, because the loop below indexes the list without a
    // bounds check.
    ASSERT_EQ(systems.size(), 120u);
    // A set drops duplicates silently, so a number typed twice in the table shows up as a size
    // below 48.
    EXPECT_EQ(SignalOnlyPositions.size(), 48u);
    for (int32_t pos = 1; pos <= 120; ++pos) {
        SimKit::SimulationSystem& s = *systems[static_cast<size_t>(pos - 1)];
        const Kind expected = FramePositions.count(pos) != 0        ? Kind::Frame
                              : SignalOnlyPositions.count(pos) != 0 ? Kind::SignalOnly
                                                                    : Kind::Filtered;
        EXPECT_EQ(KindOf(s), expected) << "position " << pos;
        EXPECT_TRUE(s.ChildSystems().empty()) << "the list is flat";
        EXPECT_TRUE(s.StartEnabled()) << "no system overrides the kit's default";
    }
    // The kit's systems sit at their positions.
    EXPECT_NE(dynamic_cast<SimKit::SimPhysicsSystem*>(systems[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<SimKit::SimNavigationSystem*>(systems[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<BotAI::AiAgentSystem*>(systems[8].get()), nullptr);
    EXPECT_NE(dynamic_cast<BotAI::AiDebuggerSystem*>(systems[9].get()), nullptr);
    // Two calls make separate objects.
    const auto again = SystemSetup::CreateSystems(RuntimeConfig{}, SimKit::SimulationConfig{});
    // Both lists are still alive here, so different addresses really mean different objects.
    EXPECT_NE(again[0].get(), systems[0].get());
}

TEST(SystemSetup, TypesAreFoundAtTheirIds) {
    BattleRun run;
    const SimKit::SystemList& list = run.frame.Context().Systems();
    EXPECT_EQ(list.Count(), 120);
    // Index 22 is position 23 in the tables above, a frame system; likewise 15 is position 16,
    // which starts disabled.
    EXPECT_EQ(list.IndexOf<BattleControllerSystem>(), 22);
    EXPECT_EQ(list.IndexOf<BotEmojiSystem>(), 15);
    EXPECT_EQ(list.IndexOf<SlowdownProjectilePerkSystem>(), 100);
    EXPECT_EQ(list.IndexOf<TroopHidingSystem>(), 119);
    EXPECT_EQ(list.IndexOf<SimKit::SimNavigationSystem>(), RuntimeIndexOf(SystemId::SimNavigationSystem));
}

TEST(SystemSetup, NewFrameHasExactlyTheStartEnabledSystems) {
    for (bool tutorial : {false, true}) {
        BattleOptions options;
        options.tutorial = tutorial;
        BattleRun a(options);
        // Two battles from the same options must agree in their system bits and checksum before
        // any tick has run.
        BattleRun b(options);
        int32_t enabled = 0;
        for (int32_t pos = 1; pos <= 120; ++pos) {
            const bool on = a.frame.SystemIsEnabledSelf(pos - 1);
            enabled += on ? 1 : 0;
            EXPECT_EQ(on, StartDisabledPositions.count(pos) == 0) << "position " << pos;
        }
        // 120 systems less the 11 that start disabled.
        EXPECT_EQ(enabled, 109);
        EXPECT_EQ(a.frame.SystemBits(), b.frame.SystemBits());
        EXPECT_EQ(a.frame.CalculateChecksum(), b.frame.CalculateChecksum());
        EXPECT_EQ(bool(a.G().IsTutorial), tutorial);
    }
}

TEST(CommandSetup, HasNoExtraCommands) {
    EXPECT_TRUE(CommandSetup::CreateCommands(RuntimeConfig{}, SimKit::SimulationConfig{}).empty());
}

}  // namespace
}  // namespace Halvrek::Systems::Test
