// The war pass screen over a season of rows at 0, 100, 200, 300 (repeatable reward every 50 tokens)
// moved by the real war-pass commands: the records, the first scroll, the view and the pass activation
// waves.
#include "tests/client/quests/ui/WarPassScreenRig.h"

namespace Halvrek::Testing {
namespace {

using namespace WarPassScreenRig;

TEST_F(WarPassScreenTest, RecordsMarkOnlyTheFirstAvailableRewardOfEachLine) {
    StartSeason({0, 100, 200, 300, 400, 500});
    rig.SetTokens(250);
    Open();
    const auto& r = mediator->Records();
    ASSERT_EQ(r.size(), 7u);
    std::vector<int32_t> firstFree, firstPremium;
    for (const auto& d : r) {
        if (d->freeReward.isFirstAvailable) firstFree.push_back(d->index);
        if (d->premiumReward.isFirstAvailable) firstPremium.push_back(d->index);
    }
    EXPECT_EQ(firstFree, std::vector<int32_t>{0});
    EXPECT_TRUE(firstPremium.empty());  // no pass: premium rewards are locked
    EXPECT_TRUE(r[2]->IsCurrentActive());
    EXPECT_FLOAT_EQ(r[0]->length, 300);
    EXPECT_FLOAT_EQ(r[5]->length, 300);  // the last row: a full cell, so its rewards stay clear of the bonus cell
    EXPECT_TRUE(r[5]->isLastLevel);
    EXPECT_TRUE(r[6]->isRepeatable);
    EXPECT_FLOAT_EQ(r[6]->length, 400);
    EXPECT_EQ(r[6]->modelAndSettings->Level(), 5);
    EXPECT_FALSE(r[6]->repeatableReward.isFirstAvailable);
    EXPECT_TRUE(r[0]->isShowBlockImage);

    // Every level reward claimed and the repeatable progress full: only then is it marked first.
    rig.SetTokens(560);
    for (int32_t level = 0; level < 6; ++level) {
        std::optional<BaseReward> reward;
        ASSERT_TRUE(rig.warPass.TryIssueReward(1, {level, Type::FreeReward}, reward)) << level;
    }
    mediator->RefreshPanel();
    EXPECT_TRUE(r[6]->repeatableReward.isFirstAvailable);
    EXPECT_EQ(r[6]->repeatableRewardPoints, 60);
}

TEST_F(WarPassScreenTest, AShorterSeasonLeavesRowsPlusOneRecordsKeepingTheEntries) {
    StartSeason({0, 100, 200, 300, 400});
    Open();
    const auto first = mediator->Records()[0];
    ASSERT_EQ(mediator->Records().size(), 6u);
    auto shorter = rig.warPass.GetLevels(1);
    shorter.resize(2);
    mediator->UpdateData(1, shorter);
    ASSERT_EQ(mediator->Records().size(), 3u);
    EXPECT_EQ(mediator->Records()[0], first);  // same entry, new values
    EXPECT_TRUE(mediator->Records()[2]->isRepeatable);
    EXPECT_EQ(mediator->Records()[2]->index, 2);
    EXPECT_TRUE(mediator->Records()[1]->isLastLevel);
}

TEST_F(WarPassScreenTest, FirstShowScrollsToTheFirstAvailableRewardOnlyOnce) {
    StartSeason({0, 100, 200, 300, 400});
    rig.SetTokens(350);
    for (int32_t level = 0; level < 3; ++level) {
        std::optional<BaseReward> reward;
        ASSERT_TRUE(rig.warPass.TryIssueReward(1, {level, Type::FreeReward}, reward));
    }
    Open();
    EXPECT_EQ(list.reloads, std::vector<float>{0});
    // Row 3 is the first with an available reward: its start (900) − 632, animated, not centred.
    Frames(10);
    EXPECT_FLOAT_EQ(view->ContentRect()->anchoredPosition().x, -268);
    // After the scroll the background follows the active level's cell.
    EXPECT_EQ(view->BackgroundTarget(), Cell(3)->EndCurrentProgress());
    EXPECT_EQ(journal.lines, std::vector<std::string>{"music 1"});
    // A later show keeps the position and refreshes instead of reloading.
    view->ContentRect()->SetAnchoredPosition({-700, 0});
    mediator->Show();
    Frames(10);
    EXPECT_FLOAT_EQ(view->ContentRect()->anchoredPosition().x, -700);
    EXPECT_EQ(list.reloads.size(), 1u);
}

TEST_F(WarPassScreenTest, AFreshSeasonWithNothingAvailableOrObtainedDoesNotScroll) {
    StartSeason({10, 100});
    rig.SetTokens(0);
    Open();
    view->ContentRect()->SetAnchoredPosition({-123, 0});
    Frames(10);
    EXPECT_FLOAT_EQ(view->ContentRect()->anchoredPosition().x, -123);
}

TEST_F(WarPassScreenTest, ViewShowsBadgeHeaderTimeLeftAndCurrencies) {
    StartSeason();
    rig.SetGems(40);
    quests.completed = 2;
    quests.fresh = 1;
    Open();
    EXPECT_TRUE(view->_newRewardBadge->activeSelf());
    EXPECT_EQ(view->_newRewardCountText->text, "3");
    EXPECT_EQ(currency.views.back().second, 40);
    EXPECT_FALSE(view->_seasonsNavigationButton->gameObject().activeSelf());  // no previous season
    quests.completed = quests.fresh = 0;
    mediator->UpdateView(1);
    EXPECT_FALSE(view->_newRewardBadge->activeSelf());

    struct Case {
        Wire::TimeSpan left;
        std::string text;
    };
    using T = Wire::TimeSpan;
    for (const Case& c : {Case{T::FromHours(53), "EndsIn 2D 5H"}, Case{T::FromMinutes(320), "EndsIn 5H 20M"},
                          Case{T::FromMinutes(40), "EndsIn 40M 0S"},
                          // A season already past never reads as a negative time.
                          Case{T::FromMinutes(-15), "EndsIn 0M 0S"}})
        EXPECT_EQ(WarPassLobbyPanelViewUI::FormatTimeLeft(c.left), c.text);
}

TEST_F(WarPassScreenTest, WarpassPlusSkipsNineLevelsAndPlaysBothWaves) {
    StartSeason({0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200});
    rig.SetTokens(200);
    Open();
    rig.Season().PremiumPassIsActive = true;
    mediator->ShowBuyBattlePassAnimation("warpassPlus", 0);
    Frames(200);
    EXPECT_FALSE(mediator->AnimationRunning());
    EXPECT_EQ(rig.warPass.GetCurrentLevel(1)->Level(), 11);
    EXPECT_EQ(view->_backgroundAnimation->plays, 1);
    std::vector<int32_t> unlocked;
    for (size_t i = 0; i < list.cells.size(); ++i) {
        int plays = 0;
        if (auto* c = Cell(i)) plays = c->_activeLevelUnlockAnimation->plays;
        if (auto* r = dynamic_cast<WarPassRepeatableItemUI*>(list.cells[i])) plays = r->_activeLevelUnlockAnimation->plays;
        if (plays) unlocked.push_back(static_cast<int32_t>(i));
    }
    EXPECT_EQ(unlocked, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (size_t i = 0; i < 13; ++i) {
        auto* premium = dynamic_cast<ScriptedWarPassReward*>(Cell(i)->PremiumReward());
        ASSERT_NE(premium, nullptr);
        EXPECT_EQ(premium->unlocks, 1) << i;
    }
}

TEST_F(WarPassScreenTest, DisposingStopsTheUnlockWaveAndReturnsTheViews) {
    StartSeason({0, 100, 200, 300, 400, 500});
    Open();
    mediator->ShowBuyBattlePassAnimation("warpass", 0);
    Frames(1, 0.05);
    std::vector<ScriptedWarPassReward*> premiums;
    for (size_t i = 0; i < 6; ++i) premiums.push_back(dynamic_cast<ScriptedWarPassReward*>(Cell(i)->PremiumReward()));
    ASSERT_EQ(premiums[0]->unlocks, 1);
    mediator->Dispose();
    Frames(30);
    int unlocked = 0;
    for (auto* p : premiums) unlocked += p->unlocks;
    EXPECT_EQ(unlocked, 1);
    for (auto* p : premiums) EXPECT_EQ(p->returns, 1);
    EXPECT_EQ(journal.lines.back(), "music stop");
    mediator.reset();
}

}  // namespace
}  // namespace Halvrek::Testing
