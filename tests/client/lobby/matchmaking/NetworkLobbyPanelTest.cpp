// The matchmaking screen: its timer and status texts, the search, the opponent and friendly invites.
#include <gtest/gtest.h>

#include "tests/client/lobby/matchmaking/NetworkLobbyRig.h"

namespace Halvrek::Client::Lobby::Testing::Matchmaking {
namespace {

TEST(NetworkLobbyTimer, ElapsedMinutesHaveNoLeadingZeroAndSecondsTwoDigits) {
    const std::pair<int, std::pair<std::string, std::string>> cases[] = {
        {9, {"0", "09"}}, {10, {"0", "10"}}, {59, {"0", "59"}}, {60, {"1", "00"}}, {61, {"1", "01"}}, {0, {"0", "00"}}};
    for (const auto& [t, text] : cases) EXPECT_EQ(Lobby::NetworkLobbyPanelMediatorUI::ElapsedText(t), text) << t;
}

TEST(NetworkLobbyStatus, DotsRunThreeToNoneAndBack) {
    std::string seen;
    for (int step = 0; step < 10; ++step)
        seen += std::to_string(NetworkLobbyPanelViewUI::DotsText("Wait", step).size() - 4);
    EXPECT_EQ(seen, "3210123210");
}

TEST_F(MatchmakingRig, TheSearchCountsTimeAndOffersCancelOnceAllowed) {
    Make();
    screen->Show();
    EXPECT_EQ(FindDescendant(root->transform(), "_arenaUi")->GetComponent<Arena>()->shown, "BattleMode/WinPoints/Name 2 arena2 1");
    EXPECT_FALSE(FindDescendant(root->transform(), "_opponetInfoGO")->activeSelf());
    EXPECT_EQ(Text("_minText"), "0");
    EXPECT_EQ(Text("_secText"), "00");
    EXPECT_FALSE(Back().interactable);
    rig.Frames(10);  // one second
    EXPECT_EQ(Text("_secText"), "01");
    EXPECT_EQ(Text("_headerText"), "");
    game->cancellable = true;
    rig.Frame();
    EXPECT_TRUE(Back().interactable);
    EXPECT_EQ(Text("_headerText"), "LookingForAnOpponent");
    game->cancellability.Raise(false);
    EXPECT_FALSE(Back().interactable);
    game->cancellability.Raise(true);
    Back().Press();
    EXPECT_EQ(calls, (Lines{"music network", "CancelMatchSearch", "music lobby"}));  // no revoke outside a friendly battle
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(MatchmakingRig, AFailedServerCheckLeavesNoTimerNorBackButton) {
    services->reachable = false;
    Make();
    screen->Show();
    game->cancellable = true;
    rig.Frames(12);
    EXPECT_EQ(Text("_secText"), "");
    EXPECT_FALSE(Back().interactable);
}

TEST_F(MatchmakingRig, TheOpponentIsRevealedOnceAndTheTimerStops) {
    Make();
    screen->Show();
    game->cancellable = true;
    rig.Frames(3);
    OpponentInfo opponent{"u-2", "Bo", "rank7", 11, 400, 7};
    game->enemy.Raise(opponent);
    game->enemy.Raise(opponent);  // the screen reacts once
    EXPECT_EQ(Enemy().calls, (Lines{"Bo 400 a11 l7 rank7"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound found"), 1);
    EXPECT_FALSE(Back().interactable);
    const std::string stopped = Text("_secText");
    rig.Frames(29);
    EXPECT_EQ(Text("_secText"), stopped);
    EXPECT_FALSE(FindDescendant(root->transform(), "_opponetInfoGO")->activeSelf());
    rig.Frames(2);  // 3 s after: the plate shows and the fade begins
    EXPECT_TRUE(FindDescendant(root->transform(), "_opponetInfoGO")->activeSelf());
    rig.Frames(6);
    EXPECT_FLOAT_EQ(FindDescendant(root->transform(), "_FadeCanvasGroup")->GetComponent<Halvrek::UI::CanvasGroup>()->alpha, 0);
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing::Matchmaking
