// The main lobby screen: the war pass, friends, discord and variants buttons, trophy progress,
// the tutorial gems and friend counts.
#include <gtest/gtest.h>

#include "tests/client/lobby/main/MainLobbyRig.h"

namespace Halvrek::Client::Lobby::Testing::MainScreen {
namespace {

// New quests, completed quests or a fresh unlock each suffice alone to open Quests; with none of
// them the click opens WarPass.
TEST_F(MainRig, TheWarPassButtonLeadsToQuestsWhileThereIsQuestNews) {
    Make();
    struct Case {
        int32_t newQuests, completed;
        bool unlocked;
        Lines stack;
    };
    for (const Case& c : {Case{0, 1, false, {"Quests"}}, Case{0, 0, false, {"WarPass"}}, Case{2, 0, false, {"Quests"}},
                          Case{0, 0, true, {"Quests"}}}) {
        warPass->newQuests = c.newQuests;
        warPass->completed = c.completed;
        warPass->unlocked = c.unlocked;
        // Take empties the journal, so the search below can match only lines of this click.
        journal->Take();
        main->ClickMainLobbyPanelButton(MainPanelAction::OnClickBattlePass);
        EXPECT_EQ(Stack(), c.stack);
        // The code comes from TryGetFirstCompletedQuest, which has one only while completed is
        // above zero.
        if (c.completed > 0) {
            EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "Quests.SetTargetQuestCode(quest-9)"), journal->lines.end());
        }
        // Without this the next case would find the panel of this one still on the stack.
        conductor->CloseAllPanels();
    }
    // Four clicks but three resets, matching the three cases that lead to Quests.
    EXPECT_EQ(warPass->resets, 3);
}

TEST_F(MainRig, FriendsDiscordAndVariantsButtons) {
    Make();
    // The count on the display picks the panel: 2 leads to Invites, 0 further down leads to
    // Friends.
    builder->Widget<FakeFriends>("_friendsDisplayUi").shownInvites = 2;
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickFriends);
    EXPECT_EQ(Stack(), (Lines{"Invites"}));
    friends->invites = true;
    friends->last = FriendlyBattleInvite{};
    friends->last->roomId = "r1";
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickFriends);
    // The first Invites panel was not closed, so the active battle invite shows as a Request above
    // it.
    EXPECT_EQ(Stack(), (Lines{"Invites", "Request"}));
    conductor->CloseAllPanels();
    friends->invites = false;
    builder->Widget<FakeFriends>("_friendsDisplayUi").shownInvites = 0;
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickFriends);
    EXPECT_EQ(Stack(), (Lines{"Friends"}));
    conductor->CloseAllPanels();

    main->OnClickOpenMenu(MenuAction::OpenDiscord);
    EXPECT_EQ(Stack(), (Lines{"Discord"}));
    // Once the prize is received the same menu action opens the link instead of the Discord panel.
    // The exact list below also shows that the earlier click opened no link.
    rewards->prizeReceived = true;
    main->OnClickOpenMenu(MenuAction::OpenDiscord);
    EXPECT_EQ(links->opened, (Lines{"https://community.example/invite"}));
    main->OnClickOpenMenu(MenuAction::LeaveFeedback);
    EXPECT_EQ(links->opened.back(), "https://store.example/app");
    conductor->CloseAllPanels();

    journal->Take();
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickBattleVariants);
    // The numbers are what TakeBattleModesToHighlight returns.
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "Variants.SetHighlightBattleVariants(2,4)"), journal->lines.end());
}

TEST_F(MainRig, TrophyProgressIsTheShareOfTheWayToTheNextArena) {
    Make();
    // 150 trophies between 100 and 300 are 50 of 200, a quarter of the way.
    EXPECT_FLOAT_EQ(main->GetRewardProgressInfo().fraction, 0.25f);
    EXPECT_EQ(main->GetRewardProgressInfo().reward, "chest-2");
    // An available reward goes before the locked one, chest-2.
    road->available = {"gold-1", true, true};
    EXPECT_EQ(main->GetRewardProgressInfo().reward, "gold-1");
    EXPECT_TRUE(main->GetRewardProgressInfo().claimable);
    road->available = {};
    // With no reward left on either side, the next arena itself is shown, built from its sprite
    // code and level.
    road->locked = {};
    road->allObtained = true;
    EXPECT_EQ(main->GetRewardProgressInfo().reward, "Arena:arena3:2");
    road->lastLevel = true;
    // At the last level the bar is full, although the trophies are still 150.
    EXPECT_FLOAT_EQ(main->GetRewardProgressInfo().fraction, 1.0f);
}

TEST_F(MainRig, TheTutorialGemsSkipOneCurrencyRefresh) {
    Make();
    builder->log.lines.clear();
    Hub().Fire(RewardForCompleteTutorialReceivedSignal{});
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].amount, 30);
    EXPECT_EQ(gains[0].currencyType, CurrencyType::Gems);
    // Two calls but one expected line: the gems' own animation stands in for the first refresh,
    // and the second writes 100 gold and 7 gems.
    main->UpdateCurrencyDisplay();
    main->UpdateCurrencyDisplay();
    Lines currency;
    for (const auto& l : builder->log.lines)
        if (l.find("currency") != std::string::npos) currency.push_back(l);
    EXPECT_EQ(currency, (Lines{"t0 currency 100/7"}));
}

TEST_F(MainRig, FriendCountsArrivingAfterDisposeAreDropped) {
    Make();
    main->UpdatePanel();
    // The counts take a frame to answer, so disposing before any frame runs leaves both pending.
    main->Dispose();
    builder->log.lines.clear();
    rig.Frames(3);
    for (const auto& l : builder->log.lines) EXPECT_EQ(l.find("friends"), std::string::npos) << l;
    EXPECT_EQ(friends->detached, 1);

    // The same request on a living panel does write its lines, which proves that the silence above
    // comes from Dispose. The new builder needs its log's loop set again, as SetUp did for the
    // first.
    builder = std::make_unique<MainViewBuilder>(rig.world);
    builder->log.loop = &rig.loop;
    Make();
    main->UpdatePanel();
    rig.Frames(3);
    Lines seen;
    for (const auto& l : builder->log.lines)
        if (l.find("friends") != std::string::npos) seen.push_back(l.substr(l.find(' ') + 1));
    // The frame prefix was cut off above, so the order of the lines is compared but not their
    // time.
    EXPECT_EQ(seen, (Lines{"friends online 4", "friends invites 1"}));
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing::MainScreen
