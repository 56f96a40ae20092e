// The war pass screen's actions over the real war-pass commands: claims and their fly-ins, refused taps'
// messages, navigation and the switch to the previous season.
#include "tests/client/quests/ui/WarPassScreenRig.h"

#include "platform/log/EngineLog.h"

namespace Halvrek::Testing {
namespace {

using namespace WarPassScreenRig;

// With 150 tokens the rows at 0 and 100 are reached and both free rewards can be claimed. Claiming
// row 1 ahead of row 0 shows that the tapped id decides what is issued, not the first available
// mark.
TEST_F(WarPassScreenTest, ClaimingARewardPlaysItsFlyInFromTheTappedView) {
    StartSeason();
    rig.SetTokens(150);
    Open();
    auto* free = Cell(1)->FreeReward();
    ASSERT_NE(free, nullptr);
    // An easily recognised position: the fly-in recorded below has to start exactly here.
    free->transform().SetPosition({11, 22, 0});
    // Read before the claim, so the check compares a difference and does not depend on the
    // starting balance.
    const int32_t gold = rig.resources.Gold();
    // Invoking the view's action stands in for a tap. The id selects the reward and the transform
    // gives the point its fly-in starts from.
    free->WarPassReadyToObtainButtonClickAction.Invoke(free->warPassRewardId, free->transform());
    EXPECT_EQ(rig.resources.Gold(), gold + 20);  // row 1's free reward
    // Must be an ASSERT: the next two checks index the first entry, which would be out of range if
    // no gold animation had been asked for.
    ASSERT_EQ(currency.gold.size(), 1u);
    EXPECT_EQ(currency.gold[0].first, 20);
    EXPECT_EQ(currency.gold[0].second, (Mathf::Vector3{11, 22, 0}));
    // The records were rebuilt: the claimed reward is obtained, row 0's free reward now marked first.
    EXPECT_EQ(mediator->Records()[1]->freeReward.state, ProgressRewardState::Obtained);
    // Row 0 stays unclaimed, so after row 1 is obtained it is the earliest free reward still open.
    EXPECT_TRUE(mediator->Records()[0]->freeReward.isFirstAvailable);
}

// At 50 tokens only the row at 0 is reached. Cell 0's premium reward is therefore held back by the
// pass alone, while both rewards of cell 2, which needs 200, are locked by level.
TEST_F(WarPassScreenTest, RefusedClaimsAndLockedTapsShowTheMatchingMessages) {
    StartSeason();
    rig.SetTokens(50);
    Open();
    // Counted after opening, so signals fired while the panel was set up do not blur what the tap
    // itself adds.
    const size_t fired = rig.fired.size();
    auto* premium = Cell(0)->PremiumReward();
    premium->WarPassReadyToObtainButtonClickAction.Invoke(premium->warPassRewardId, premium->transform());
    EXPECT_EQ(rig.fired.size(), fired);  // the pass is not active: nothing requested
    EXPECT_TRUE(currency.gold.empty() && currency.gems.empty());

    Cell(2)->FreeReward()->LockedButtonClickAction.Invoke();
    Cell(2)->PremiumReward()->LockedButtonClickAction.Invoke();
    // The flag changes on the season with no panel refresh before the next tap, so the expected
    // third message depends on the pass being looked up when the tap happens.
    rig.Season().PremiumPassIsActive = true;
    Cell(2)->PremiumReward()->LockedButtonClickAction.Invoke();
    // In tap order: free reward, premium without the pass, premium with it. Once the pass is
    // active the premium tap gives the same message as the free one, because just the level is
    // missing.
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"WarPass/OnClickLockedReward", "WarPass/OnClickLockedRewardWithPass",
                                                        "WarPass/OnClickLockedReward"}));
}

// The same button is used twice and the tutorial flag is the one thing that differs, so it alone
// accounts for the refusal.
TEST_F(WarPassScreenTest, LevelPurchaseIsRefusedDuringTheBattleTutorial) {
    StartSeason();
    rig.SetTokens(150);
    Open();
    tutorial.inProgress = true;
    Cell(1)->BuyLevelButton();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"LockedInBattleTutorial"});
    tutorial.inProgress = false;
    Cell(1)->BuyLevelButton();
    // Opening the panel has already written a music line, so the last line is compared and not the
    // whole journal. The message count staying at one shows that the accepted tap adds no message.
    EXPECT_EQ(journal.lines.back(), "confirm");
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(WarPassScreenTest, PanelActionsNavigate) {
    StartSeason();
    Open();
    auto& closes = rig.Listen<Client::CloseWarPassPanelSignal>();
    // Drops what opening the panel wrote, so that the full list can be compared exactly below.
    journal.lines.clear();
    using A = WarPassPanelAction;
    mediator->OnPanelAction(A::OnClickGold);
    mediator->OnPanelAction(A::OnClickGems);
    mediator->OnPanelAction(A::OnClickTopRewardsButton);
    mediator->OnPanelAction(A::OnClickTopQuestButton);
    quests.enabled = false;
    mediator->OnPanelAction(A::OnClickTopQuestButton);
    mediator->OnPanelAction(A::OnClickHome);
    // The shop lines carry the category's number. "quests none" appears once although the quest
    // button is used twice: with quests disabled the second use shows a message instead of
    // navigating.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"shop 2", "shop 0", "close", "quests none", "close", "music scene",
                                                       "close all but 1"}));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"QuestNotAvailableMessage"});
    EXPECT_EQ(closes.size(), 1u);
    // Opened just before the bad value, so errors logged by earlier actions could not be counted
    // here.
    Log::ScopedLogCapture log;
    mediator->OnPanelAction(static_cast<A>(9));
    EXPECT_EQ(log.Count(Log::LogLevel::Error), 1u);
}

// Both seasons are added up front and the clock is moved between them, so that tokens can be
// earned in season 1 before it ends.
TEST_F(WarPassScreenTest, PreviousSeasonWithUnclaimedRewardsIsReachableAndEnded) {
    // Season 1 ran 40 to 10 days ago; season 2 runs now.
    rig.AddSeason(SeasonOf(1, rig.clock.now.AddDays(-40), {0, 100, 200}));
    rig.AddSeason(SeasonOf(2, rig.clock.now.AddDays(-5), {0, 100}));
    // Going back 35 days lands five days into season 1, so the 150 tokens set below go to it and
    // reach its rows at 0 and 100, not the one at 200.
    rig.clock.now = rig.clock.now.AddDays(-35);
    rig.Install();
    rig.SetTokens(150);
    rig.clock.now = rig.clock.now.AddDays(35);
    // Runs after the clock has returned to the present; the ASSERT below makes sure season 2 is
    // current before the panel opens.
    rig.warPass.CheckSeasonAvailability();
    ASSERT_EQ(rig.warPass.CurrentSeasonId(), 2);
    Open();
    auto& nav = *view->_seasonsNavigationButton;
    EXPECT_TRUE(nav.gameObject().activeSelf());
    mediator->OnPanelAction(WarPassPanelAction::OnClickPreviousSeason);
    EXPECT_EQ(mediator->ActiveDisplayedSeasonId(), 1);
    // Three rows plus the repeatable record. Back in season 2 the same sum gives two plus one.
    EXPECT_EQ(mediator->Records().size(), 4u);
    EXPECT_EQ(view->_seasonTimeLeftText->text, "SeasonEnded");
    mediator->OnPanelAction(WarPassPanelAction::OnClickTopQuestButton);
    Cell(2)->FreeReward()->LockedButtonClickAction.Invoke();
    // The quest button and the locked reward both answer that the season has ended, even though
    // quests are enabled and row 2 is locked by level too.
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"SeasonEnded", "SeasonEnded"}));
    // Its rewards are claimed the same way.
    const int32_t gold = rig.resources.Gold();
    auto* free = Cell(1)->FreeReward();
    free->WarPassReadyToObtainButtonClickAction.Invoke(free->warPassRewardId, free->transform());
    EXPECT_EQ(rig.resources.Gold(), gold + 20);
    // The same action toggles: from the previous season it leads back to the current one.
    mediator->OnPanelAction(WarPassPanelAction::OnClickPreviousSeason);
    EXPECT_EQ(mediator->ActiveDisplayedSeasonId(), 2);
    EXPECT_EQ(mediator->Records().size(), 3u);
    EXPECT_TRUE(nav.gameObject().activeSelf());  // season 1 still has row 0's reward
}

}  // namespace
}  // namespace Halvrek::Testing
