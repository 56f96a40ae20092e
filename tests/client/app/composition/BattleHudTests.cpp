// The battle's main panel over the real battle scope: the player's emoji deck in the hand's fan, an
// emoji played from it shown over the player's name plate until it goes; replays of the same start and
// moves give the same frame checksums.
#include <gtest/gtest.h>

#include "client/room/BattleSessionRunner.h"
#include "client/room/GameDirector.h"
#include "client/services/PlayerDecks.h"
#include "tests/client/app/composition/support/BattleHudRig.h"

namespace Halvrek::Client::Testing {
namespace {

using Strings = std::vector<std::string>;

struct BattleHudTest : BattleHudRig, ::testing::Test {
    void SetUp() override {
        Make(HudConfiguration());
        ASSERT_EQ(StartSignedIn(), Strings{});
        GiveBattleSettingsWithEmojis({"grin", "wink"});
        ASSERT_TRUE(StartFlow());
        auto decks = client->Application().Resolve<PlayerDecks>();
        decks->ResetBattleModeToBattleVariant();
        decks->AddCardIntoCurrentDeck("knight", 1, "");
    }
    // The same start (its seed too) again, scene first as the entry does, with the same moves.
    std::map<int32_t, uint64_t> Replay(const std::vector<uint8_t>& config, const std::function<void()>& moves) {
        client->Application().Resolve<GameDirector>()->CurrentGameType = GameType::Training;
        EXPECT_TRUE(LoadBattleLocation());
        EXPECT_TRUE(client->Application().Resolve<BattleSessionRunner>()->StartAgainstComputer(config));
        Played played = PlayAndConcedeWith(moves);
        EXPECT_TRUE(played.ended);
        EXPECT_TRUE(RunUntil([&] { return ResultsShown() && !SessionRunning(); }, 100));
        return played.checksums;
    }
};

TEST_F(BattleHudTest, TheEmojiDeckFillsTheHandsFanAndAPlayedEmojiShowsOverThePlayersPlateUntilItGoes) {
    client->Application().Resolve<GameDirector>()->StartTraining();
    ASSERT_TRUE(RunUntil([&] { return InBattle(); }, 600));
    // What the player sees and does, the same in every run.
    struct Seen {
        Strings fan0, fan1, fan2, shown, shownAfterSecond, right;
        bool buttonShown = false, lockedWhileShown = false, freedAfter = false, goneAfter = false;
    };
    Seen seen;
    auto moves = [&] {
        seen = Seen{};
        ASSERT_TRUE(HasHand());
        seen.fan0 = FanEmojis(0);
        seen.fan1 = FanEmojis(1);
        seen.fan2 = FanEmojis(2);
        seen.buttonShown = EmojiButtonShown();
        ASSERT_TRUE(PressFanEmoji(0));
        // The emoji command goes with the next input; the simulation's emoji event brings the view.
        RunUntil([&] { return !AnchorEmojis(0).empty(); }, 30);
        seen.shown = AnchorEmojis(0);
        seen.lockedWhileShown = !CanOpenEmojis();
        // A second emoji while the first shows is not sent.
        ASSERT_TRUE(PressFanEmoji(1));
        for (int i = 0; i < 5; ++i) Frame();
        seen.shownAfterSecond = AnchorEmojis(0);
        seen.right = AnchorEmojis(1);
        seen.goneAfter = RunUntil([&] { return AnchorEmojis(0).empty(); }, 200);
        seen.freedAfter = CanOpenEmojis();
    };
    const Played first = PlayAndConcedeWith(moves);
    ASSERT_TRUE(first.ended);
    EXPECT_EQ(seen.fan0, Strings{"grin"});
    EXPECT_EQ(seen.fan1, Strings{"wink"});
    EXPECT_EQ(seen.fan2, Strings{});  // an empty slot of the deck
    EXPECT_TRUE(seen.buttonShown);
    EXPECT_EQ(seen.shown, Strings{"grin"});
    EXPECT_TRUE(seen.lockedWhileShown);
    EXPECT_EQ(seen.shownAfterSecond, Strings{"grin"});
    EXPECT_EQ(seen.right, Strings{});
    EXPECT_TRUE(seen.goneAfter);
    EXPECT_TRUE(seen.freedAfter);

    ASSERT_TRUE(first.config.has_value());
    ASSERT_TRUE(RunUntil([&] { return ResultsShown() && !SessionRunning(); }, 100));
    const auto second = Replay(*first.config, moves);
    EXPECT_EQ(seen.shown, Strings{"grin"});
    const auto third = Replay(*first.config, moves);
    EXPECT_FALSE(second.empty());
    EXPECT_EQ(third, second);
    EXPECT_TRUE(LeaveByTheResults());
}

}  // namespace
}  // namespace Halvrek::Client::Testing
