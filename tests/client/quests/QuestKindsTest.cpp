// What the battle-end quest kinds count: battle ends, battle locations and wins with a card, through
// the real counting commands.
#include "tests/client/quests/QuestKindsFixture.h"

namespace Halvrek::Testing {
namespace {

// Ends battles with different outcomes and checks which quests advance. Finish fires the end of a
// battle, runs one frame and returns the sorted codes advanced by that battle alone. A kind may
// look at the win, the way the battle ended, its mode, its location or a card played in it, and
// all its conditions must hold together.
TEST_F(QuestKindsTest, BattleEndsAdvanceTheKindsWhoseOutcomeMatches) {
    AddBattleEndQuests();
    world.Init();
    using V = std::vector<std::string>;
    // A lost battle advances just the kinds that do not ask for a win; the mode defaults to
    // WinPoints, which "play-mode" wants.
    EXPECT_EQ(Finish(false, BattleFinishType::Time), (V{"play", "play-mode"}));
    // "early" accepts a win that did not end on time, so it advances here but not in the next
    // battle.
    EXPECT_EQ(Finish(true, BattleFinishType::Points), (V{"early", "play", "play-mode", "points", "win", "win-mode"}));
    // FlagCapture is not the mode the two mode quests ask for, so both stay out.
    EXPECT_EQ(Finish(true, BattleFinishType::Time, BattleMode::FlagCapture), (V{"play", "win"}));
    EXPECT_EQ(Finish(true, BattleFinishType::Flags, BattleMode::FlagCapture), (V{"early", "flags", "play", "win"}));
    EXPECT_EQ(Finish(true, BattleFinishType::Extermination), (V{"early", "play", "play-mode", "win", "win-mode", "wipe"}));
    // The counting commands ran at once: the battle was over.
    EXPECT_EQ(world.StateOf<QST::PlayBattleQuestState>("play").Count, 5);
    // The wins by points, flags and extermination count; the win on time does not.
    EXPECT_EQ(world.StateOf<QST::WinBeforeTimeRunsOutQuestState>("early").BattlesWonCount, 3);
}

TEST_F(QuestKindsTest, LocationQuestsWantAWinAtTheirLocation) {
    world.Add<QSK::WinInBattleLocationQuestSettings, QST::WinInBattleLocationQuestState>(
        "meadow", 9, [](auto& s) { s.BattleLocationCode = "meadow"; });
    world.Init();
    using V = std::vector<std::string>;
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{});  // no location known
    world.gameDirector.location = "hills";
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{});
    world.gameDirector.location = "meadow";
    // The right location is not enough without the win.
    EXPECT_EQ(Finish(false, BattleFinishType::Points), V{});
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{"meadow"});
}

TEST_F(QuestKindsTest, WinWithCardNeedsTheCardAppliedInThatBattle) {
    world.Add<QSK::WinBattleWithCardQuestSettings, QST::WinBattleWithCardQuestState>("with-knight", 9,
                                                                                      [](auto& s) { s.CardCode = "knight"; });
    world.Init();
    // A reference to the live state, so the checks below see each change without fetching it
    // again.
    auto& state = world.StateOf<QST::WinBattleWithCardQuestState>("with-knight");
    using V = std::vector<std::string>;
    world.Fire<Client::StartBattleSignal>();
    world.Fire(Client::OnApplyCardLocalPlayerSignal{"knight"});
    EXPECT_TRUE(state.isCardHasBeenApplied);  // at once, not held back by the battle
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{"with-knight"});
    // The win is counted after the battle has ended, so it is stored without waiting for the
    // lobby.
    EXPECT_EQ(state.BattlesWonWithCardCount, 1);
    world.Fire<Client::StartBattleSignal>();
    // The mark lasts for one battle: the next start clears it, and the win that follows counts for
    // nothing.
    EXPECT_FALSE(state.isCardHasBeenApplied);
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{});
}

}  // namespace
}  // namespace Halvrek::Testing
