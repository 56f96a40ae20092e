// The profile panel: the local and remote profiles, levels and trophy-road progress.
#include <gtest/gtest.h>

#include "tests/client/progression/profile/ProfilePanelRig.h"

#include "meta/model/MetaModel.h"

namespace Halvrek::Testing::Profile {
namespace {

// The numbers follow from the model edit in the rig's settings: 10 battles less 6 wins and 1 draw
// leave 3 losses, and 130 points are 30 into the level from 100 to 200, shown as 2. With 50
// trophies the player is in arena 0, shown as Arena 1.
TEST_F(ProfilePanelTest, TheLocalProfileShowsTheModelAndOpensTheKeyboardOnce) {
    mediator->ShowLocalPlayer();
    EXPECT_EQ(view->_battlesText->text, "10");
    EXPECT_EQ(view->_loseText->text, "3");
    EXPECT_EQ(view->_accountText->text, "Profile/Account: #me");
    EXPECT_EQ(view->_rankValueText->text, "2");
    EXPECT_EQ(view->_experienceText->text, "30/100");
    EXPECT_FLOAT_EQ(view->_experienceBar->value(), 0.3f);
    EXPECT_EQ(view->_rankNameText->text, "RANK1");
    EXPECT_EQ(view->_arenaIdText->text, "Arena 1");
    EXPECT_EQ(view->_arenaImage->sprite, "desert0ArenaPlaceholder");  // the arena's last location
    EXPECT_EQ(view->_nicknameField->text(), "Me");
    EXPECT_FALSE(view->_copyButton->activeSelf());
    EXPECT_TRUE(view->_editMarker->activeSelf());
    EXPECT_TRUE(rig.model->gameStatistics->NoticeChangeNameViewed);
    // Hidden by hand, so that the second showing would be caught if it brought the marker back now
    // that the notice counts as viewed.
    view->_editMarker->SetActive(false);
    mediator->ShowLocalPlayer();
    EXPECT_FALSE(view->_editMarker->activeSelf());
}

// Progress is measured against 1000, where the endless road starts: 125 gives 12.5 and goes down
// to 12, while 135 gives 13.5 and goes up to 14. Above 1000 it stays at 100%.
TEST_F(ProfilePanelTest, TrophyRoadProgressRoundsHalvesToEven) {
    struct Case {
        int32_t maxTrophies;
        std::string text;
    };
    for (const Case& c : {Case{125, "12%"}, Case{135, "14%"}, Case{1000, "100%"}, Case{5000, "100%"}, Case{0, "0%"}}) {
        ProfileData data;
        data.maxTrophies = c.maxTrophies;
        mediator->UpdatePanel(data);
        EXPECT_EQ(view->_progressText->text, c.text) << c.maxTrophies;
    }
    ProfileData top;
    top.exp = 250;  // the highest level: the bar is full
    mediator->UpdatePanel(top);
    EXPECT_FLOAT_EQ(view->_experienceBar->value(), 1);
}

TEST_F(ProfilePanelTest, RemoteProfilesLoadAndTheOwnIdShowsTheLocalOne) {
    // The hub has no profile yet, so what is shown here can only come from the local data.
    mediator->ShowRemotePlayer("me");
    EXPECT_FALSE(view->_copyButton->activeSelf());
    EXPECT_EQ(view->_accountText->text, "Profile/Account: #me");

    mediator->ShowRemotePlayer("other");  // the load fails: the loader stays
    rig.loop.RunFrame(0.1);
    EXPECT_TRUE(view->_loader->activeSelf());

    Msg::PlayerProfileData p;
    p.nickname = "Rival";
    p.avatar = "4";
    p.experience = 20;
    // 450 trophies fall in arena 2, which starts at 400 and is shown as Arena 3.
    p.trophyPoints = 450;
    p.maxTrophyPoints = 500;
    p.gameStatistics = GameStatistics{};
    hub->profile = p;
    mediator->ShowRemotePlayer("other");
    rig.loop.RunFrame(0.1);
    EXPECT_FALSE(view->_loader->activeSelf());
    EXPECT_TRUE(view->_copyButton->activeSelf());
    EXPECT_EQ(view->_nicknameField->text(), "Rival");
    EXPECT_EQ(view->_arenaIdText->text, "Arena 3");
    EXPECT_FALSE(view->_nicknameField->interactable);
    EXPECT_FALSE(view->_editMarker->activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing::Profile
