// The arena-unlock reward: the card's header bounce while it waits and the claim once reached.
#include <gtest/gtest.h>

#include "tests/client/progression/trophy_road/ArenaWidgetsRig.h"

#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::Testing::ArenaWidgets {
namespace {

// A rating of 500 is above both arenas' minimum, so the state and the outside lock alone decide
// the cases. Only an Available reward without an outside lock bounces, and the notification object
// must follow the bounce in each case.
TEST_F(ArenaWidgetsTest, TheHeaderBouncesWhileTheUnlockRewardWaits) {
    auto& card = Card();
    struct Case {
        int32_t level;
        State state;
        bool outsideLock, bounces;
    };
    const Case cases[] = {{0, State::Available, false, true},
                          {0, State::Available, true, false},
                          {0, State::Obtained, false, false},
                          {0, State::Locked, false, false}};
    for (const auto& c : cases) {
        card.UpdateArena(500, road.GetArenaByLevel(c.level), nullptr, nullptr, c.state, "m", c.outsideLock, GameType::Multiplayer);
        EXPECT_EQ(card.HeaderBounces(), c.bounces) << static_cast<int>(c.state) << c.outsideLock;
        EXPECT_EQ(card._arenaRewardNotificationGO->activeSelf(), c.bounces);
    }
    // A reward of no type never bounces.
    (*rig.settings.TrophyRoadSettings->Arenas)[1]->RewardForArenaUnlock = BaseReward();
    card.UpdateArena(500, road.GetArenaByLevel(1), nullptr, nullptr, State::Available, "m", false, GameType::Multiplayer);
    EXPECT_FALSE(card.HeaderBounces());
}

// Takes one chest through both phases: first 0 trophies against a minimum of 10, where a click
// must not send the command, then 50 trophies, where the click claims it.
TEST_F(ArenaWidgetsTest, TheUnlockChestIsClaimedOnceReached) {
    auto& info = Info();
    // The code equals arena 0's unlock reward in PrepareRoad, which is how the panel gets from the
    // reward to the picture "wood".
    lobby.chests = {{"woodChest", ChestType::Static, "wood"}};
    Reached(0);
    (*rig.settings.TrophyRoadSettings->Arenas)[0]->MinTrophies = 10;  // not reached yet
    info.SetupArena(road.GetArenaByLevel(0), 0, lobby, sprites);
    EXPECT_TRUE(info._arenaRewardGO->activeSelf());
    EXPECT_EQ(info._arenaRewardText->text, "Wooden chest");
    EXPECT_EQ(info._arenaRewardText->color, info._inactiveRewardColor);
    EXPECT_FALSE(info._arenaRewardButtonBG->activeSelf());
    EXPECT_TRUE(info._lockImage->activeSelf());
    info.OnClickClime();
    // The empty check comes first because back() may not be called on an empty vector.
    EXPECT_TRUE(rig.fired.empty() || rig.fired.back().name != "IssueRewardForArenaUnlockSignal");
    info.OnClickCloseButton();

    // Installs a fresh model with 50 trophies. The minimum of 10 set above lives in the settings,
    // so it still applies.
    Reached(50);
    info.SetupArena(road.GetArenaByLevel(0), 50, lobby, sprites);
    EXPECT_EQ(info._arenaRewardImage->sprite, "wood");
    EXPECT_EQ(info._arenaRewardText->text, "Claim!");
    EXPECT_EQ(info._arenaRewardText->color, info._activeRewardColor);
    EXPECT_TRUE(info._arenaRewardButtonBG->activeSelf());
    EXPECT_TRUE(info.RewardBounces());
    // The rig marks the reward obtained while it handles this signal, so the panel can hide the
    // reward within the same click, with no new SetupArena.
    info.OnClickClime();
    ASSERT_EQ(rig.fired.back().name, "IssueRewardForArenaUnlockSignal");
    EXPECT_FALSE(info._arenaRewardGO->activeSelf());
    EXPECT_FALSE(info.RewardBounces());

    // A gold unlock reward is not a chest: never shown.
    info.OnClickCloseButton();
    // With 500 trophies arena 1 is reached, so it is the Gold type and not a missing unlock that
    // keeps the reward hidden.
    info.SetupArena(road.GetArenaByLevel(1), 500, lobby, sprites);
    EXPECT_FALSE(info._arenaRewardGO->activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing::ArenaWidgets
