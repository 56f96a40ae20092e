// The results view on its own: the quest strip's grouped animations and paging, loot texts, tabs and
// the screen-shape rule of the tabs.
#include <gtest/gtest.h>

#include "tests/client/battle/results/ResultsScreenRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Entries = std::vector<std::pair<std::string, QuestItemBattleUIInfo>>;

// GoogleTest builds a new fixture for each test, so every test starts with its own world, view and
// fakes.
struct ResultsView : ::testing::Test, ResultsScreenRig {
    // Links a new text to an item the strip has already made, so the test can watch its animation.
    // Call it after FillQuests, as the item must exist, and before the frames whose text matters.
    [[nodiscard]] Halvrek::UI::Text* ProgressOf(const std::string& code) {
        ResultsQuestStateHandlerUI* item = view->QuestItems().at(code);
        Engine::GameObject& bar = world.CreateUIObject("Progress");
        bar.transform().SetParent(&item->transform());
        auto& text = bar.AddComponent<Halvrek::UI::Text>();
        EXPECT_TRUE(item->_cardsProgressText.Set(*item, &text));
        return &text;
    }
    Entries Quests(int count) {
        Entries entries;
        for (int i = 0; i < count; ++i) entries.emplace_back("q" + std::to_string(i), Quest(1, 2, 4));
        return entries;
    }
};

TEST_F(ResultsView, OneQuestAnimatesAloneWithoutPaging) {
    view->FillQuests(Quests(1));
    EXPECT_EQ(view->QueuedGroups(), 0u);
    // A half-transparent arrow marks a direction with nowhere to go; a single quest dims both.
    EXPECT_FLOAT_EQ(rightGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(leftGroup->alpha, 0.5f);
    RunFor(1.2, 0.1);
    EXPECT_EQ(view->AnimationQuestIndex(), 0);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
}

TEST_F(ResultsView, TwoQuestsQueueAnEmptyGroupWhoseTurnOnlyScrolls) {
    view->FillQuests(Quests(2));
    EXPECT_EQ(view->QueuedGroups(), 1u);
    RunFor(1.2, 0.1);
    EXPECT_EQ(view->QueuedGroups(), 0u);
    // The first group covers indices 0 and 1. The empty group still takes its turn, which moves
    // the index on to 2 although no item starts there.
    EXPECT_EQ(view->AnimationQuestIndex(), 2);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);  // two items never scroll
}

TEST_F(ResultsView, ThreeQuestsAnimateTwoThenOneAndScrollToTheThird) {
    Entries entries = Quests(3);
    view->FillQuests(entries);
    Halvrek::UI::Text* first = ProgressOf("q0");
    Halvrek::UI::Text* third = ProgressOf("q2");
    loop.RunFrame(0.1);
    // Two frames are enough for the first group to write its text, yet far too few for the second
    // group to begin.
    loop.RunFrame(0.1);
    EXPECT_NE(first->text, "");
    EXPECT_EQ(third->text, "");  // not started yet
    // Paging forward waits for the last group to start.
    view->NextQuest();
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
    RunFor(1.0, 0.1);
    EXPECT_EQ(view->QueuedGroups(), 0u);
    EXPECT_EQ(view->AnimationQuestIndex(), 2);
    EXPECT_NE(third->text, "");
    // index 2 of 3 items: 2 / (3 - 2), clamped.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1);
    EXPECT_FLOAT_EQ(leftGroup->alpha, 1);
    EXPECT_FLOAT_EQ(rightGroup->alpha, 0.5f);
}

TEST_F(ResultsView, PagingStepsThroughTheStrip) {
    view->FillQuests(Quests(5));
    EXPECT_FLOAT_EQ(rightGroup->alpha, 1);
    // The previous-quest button works during the animations.
    view->PreviousQuest();
    // Already at the start, so stepping back stays at 0 instead of going negative.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
    RunFor(3.0, 0.1);
    ASSERT_EQ(view->QueuedGroups(), 0u);
    // Takes the strip back to index 0 after the animations moved it. With five items each step is
    // then worth 1 / (5 - 2), so the next three calls give 1/3, 2/3 and 1.
    view->NextQuest(0);
    view->NextQuest();
    EXPECT_NEAR(scroll->normalizedPosition().x, 1.0f / 3, 1e-5f);
    view->NextQuest();
    EXPECT_NEAR(scroll->normalizedPosition().x, 2.0f / 3, 1e-5f);
    EXPECT_FLOAT_EQ(rightGroup->alpha, 1);
    view->NextQuest();
    EXPECT_NEAR(scroll->normalizedPosition().x, 1, 1e-5f);
    EXPECT_FLOAT_EQ(rightGroup->alpha, 0.5f);
    view->PreviousQuest();
    // The way back stops one page short of the end.
    EXPECT_NEAR(scroll->normalizedPosition().x, 2.0f / 3, 1e-5f);
}

TEST_F(ResultsView, RefillDropsQuestsThatAreGone) {
    view->FillQuests(Quests(3));
    ResultsQuestStateHandlerUI* kept = view->QuestItems().at("q1");
    view->FillQuests({{"q1", Quest(0, 1, 2)}});
    ASSERT_EQ(view->QuestItems().size(), 1u);
    // The same pointer shows that the surviving quest keeps its item and is not built anew.
    EXPECT_EQ(view->QuestItems().at("q1"), kept);
}

TEST_F(ResultsView, TrophyTextCarriesItsSign) {
    // Zero carries no sign, positive numbers get a plus, and negative ones show their own minus.
    const std::pair<int32_t, const char*> cases[] = {{0, "0"}, {1, "+1"}, {25, "+25"}, {-7, "-7"}};
    for (const auto& [trophy, text] : cases) {
        view->SetupLootView(trophy, 10, 4, 0, false);
        EXPECT_EQ(trophyText->text, text);
        EXPECT_FALSE(calculationText->gameObject().activeSelf());
    }
    EXPECT_TRUE(warTokensRoot->activeSelf());
    // Passing 1 and true hides the war tokens and spells out the sum from the trophy count and the
    // fourth argument.
    view->SetupLootView(3, 10, 4, 1, true);
    EXPECT_FALSE(warTokensRoot->activeSelf());
    EXPECT_EQ(calculationText->text, "<sprite=3> 3 + <sprite=4> 1");
}

TEST_F(ResultsView, TabsShrinkOnlyOnScreensOfAboutSixteenByNine) {
    // The ratios are about 1.78, 1.6 and 2.0, so the cases lie on the rule and to both sides of
    // it.
    const std::pair<std::pair<int, int>, float> cases[] = {{{1920, 1080}, 0.8f}, {{1600, 1000}, 1}, {{2000, 1000}, 1}};
    for (const auto& [size, scale] : cases) {
        // A rig of its own for each case, so neither the resolution nor an already shrunken tab
        // carries over to the next one.
        ResultsScreenRig rig;
        rig.world.screen.SetResolution(size.first, size.second, true);
        rig.view->SetBattleResult("icon", false, true, false);
        EXPECT_FLOAT_EQ(rig.view->_tabs[1]._tabRootGO.Get(*rig.view)->transform().localScale().x, scale);
        EXPECT_FLOAT_EQ(rig.view->_tabs[2]._tabRootGO.Get(*rig.view)->transform().localScale().x, scale);
        // The first tab keeps its full size on every one of these screens.
        EXPECT_FLOAT_EQ(rig.view->_tabs[0]._tabRootGO.Get(*rig.view)->transform().localScale().x, 1);
    }
}

TEST_F(ResultsView, ClickTabShowsOneTab) {
    view->ClickTab(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->_tabs[i]._tabRootGO.Get(*view)->activeSelf(), i == 2);
        // The buttons of the closed tabs are dimmed, not hidden, so they can still be seen.
        EXPECT_FLOAT_EQ(view->_tabs[i]._buttonCanvasGroup.Get(*view)->alpha, i == 2 ? 1 : 0.5f);
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
