// The matchmaking screen: a friendly battle cancelled, focus loss and the fast-start tutorial.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/client/lobby/matchmaking/NetworkLobbyRig.h"

namespace Halvrek::Client::Lobby::Testing::Matchmaking {
namespace {

// The limit is the 30 seconds set on the screen plus five more, counted only from the moment the
// battle may be cancelled. A frame is a tenth of a second here.
TEST_F(MatchmakingRig, AFriendlyBattleSentWithThirtySecondsGivesUpAfterThirtyFiveAndRevokes) {
    game->type = LobbyGameType::Friendly;
    Make();
    SharedLogic::Messages::PlayerProfileData friendProfile;
    friendProfile.userId = "f-1";
    friendProfile.nickname = "Cy";
    friendProfile.avatar = "12";
    friendProfile.trophyPoints = 250;
    screen->SetSearchTimeout(30);
    screen->SetFriendlyBattlePanel(friendProfile);
    EXPECT_EQ(Enemy().calls, (Lines{"Cy 250 a12 l5 rank5", "invite sent"}));
    EXPECT_EQ(Text("_headerText"), "Friends/FriendlyBattle");
    EXPECT_FALSE(FindDescendant(root->transform(), "_timerRoot")->activeSelf());
    screen->Show();
    rig.Frames(20);  // two seconds before cancelling is allowed: the timeout has not started
    // Only now does the countdown begin, so the twenty frames before it do not shorten the wait.
    game->cancellable = true;
    rig.Frame();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "timer start f-1"), calls.end());
    // About 34.5 seconds, just short of the limit; the ten frames after it carry the wait past 35.
    // The count of exactly one also shows that the invitation is not revoked twice.
    rig.Frames(345);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "revoke f-1"), 0);
    rig.Frames(10);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "revoke f-1"), 1);
    EXPECT_EQ(StackSize(), 1u);
}

// The friend's invitation countdown is shown on the screen's own ring: attached when the invitation is
// sent, detached and back to its normal look when the screen closes.
TEST_F(MatchmakingRig, AFriendlyBattleShowsItsCountdownOnTheScreensOwnRing) {
    game->type = LobbyGameType::Friendly;
    // Set before Make, because the ring has to be among the objects the screen is built with.
    withRing = true;
    Make();
    auto* ring = FindDescendant(root->transform(), "_opponentTimer")->GetComponent<Ring>();
    ASSERT_NE(ring, nullptr);
    SharedLogic::Messages::PlayerProfileData friendProfile;
    friendProfile.userId = "f-1";
    screen->SetFriendlyBattlePanel(friendProfile);
    ASSERT_EQ(services->rings, std::vector<IProfileAvatarTimer*>{ring});
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ring on f-1"), calls.end());
    // The ring may have been put in its normal look before this point, so the test compares with a
    // starting count and not with zero.
    const int looks = ring->normalLooks;
    screen->ClosePanel();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "own ring off f-1"), calls.end());
    EXPECT_EQ(ring->normalLooks, looks + 1);
}

TEST_F(MatchmakingRig, AFriendlyCancelClosesAfterTwoAndAHalfSecondsAndTellsTheFriendsScreen) {
    game->type = LobbyGameType::Friendly;
    Make();
    screen->SetFriendlyBattlePanel(OpenFriendlyBattleNetworkPanelSignal{});
    // Drops the lines written while the panel was set up, so the empty list below speaks for the
    // cancellation alone.
    Enemy().calls.clear();
    services->friendlyCancelled.Raise(CancelFriendlyBattleReason::InBattle);
    EXPECT_TRUE(Enemy().calls.empty());  // InBattle leaves the plate as it was
    EXPECT_EQ(calls.back(), "CancelMatchSearch");
    // 24 frames are 2.4 seconds, with the screen still open; two more make 2.6, past the delay,
    // and only the panel below is left on the stack.
    rig.Frames(24);
    EXPECT_EQ(StackSize(), 2u);
    rig.Frames(2);
    EXPECT_EQ(StackSize(), 1u);

    // The friends panel is opened first so that it lies under the matchmaking screen and can show
    // the notice once that closes. TimeOut appears as 3 in both the plate's line and the notice.
    conductor->OpenFriendsPanel(std::nullopt);
    conductor->OpenNetworkPanel();
    services->friendlyCancelled.Raise(CancelFriendlyBattleReason::TimeOut);
    EXPECT_EQ(Enemy().calls, (Lines{"invite failed 3"}));
    journal->Take();
    rig.Frames(26);
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "Friends.ShowBattleCancelledNotification(3)"),
              journal->lines.end());
}

// Closing needs both conditions: focus must be lost and a search must be running. The first two
// signals each meet only one of them and leave the stack at two.
TEST_F(MatchmakingRig, FocusLossCancelsOnlyASearchAndAFailedJoinExplains) {
    Make();
    game->searching = false;
    Hub().FireId<bool>("OnApplicationFocus", false);
    EXPECT_EQ(StackSize(), 2u);
    game->searching = true;
    Hub().FireId<bool>("OnApplicationFocus", true);
    EXPECT_EQ(StackSize(), 2u);
    Hub().FireId<bool>("OnApplicationFocus", false);
    EXPECT_EQ(StackSize(), 1u);
    EXPECT_EQ(calls.back(), "music lobby");

    // The focus loss closed the screen, so it is opened again for the failed join, which closes it
    // too and puts up a message.
    conductor->OpenNetworkPanel();
    game->joinFailed.Raise();
    EXPECT_EQ(StackSize(), 1u);
    EXPECT_EQ(calls.back(), "info FriendlyBattle/Matchmaking|FriendlyBattle/Matchmaking/RoomAlreadyNotExists|OK");
}

// The game type and the fast-start flag are both set before Make. The check comes after Show, so
// showing the screen must not bring the button back.
TEST_F(MatchmakingRig, TheFastStartTutorialHidesTheBackButtonForGood) {
    game->type = LobbyGameType::Tutorial;
    player->fastStart = true;
    Make();
    screen->Show();
    EXPECT_FALSE(Back().gameObject().activeSelf());
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing::Matchmaking
