// The tutorial results screen shows the outcome and returns to the lobby by itself.
#include <gtest/gtest.h>

#include "client/battle/results/TutorialResultsBattlePanel.h"
#include "tests/client/battle/results/ResultsScreenRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Keeps both calls in one list, so the tests can check that the fast battle is reset before the
// game is finished.
struct TutorialFlow final : ITutorialResultsGameFlow {
    std::vector<std::string> calls;
    void ResetFastBattle() override { calls.push_back("reset-fast"); }
    void FinishGame() override { calls.push_back("finish"); }
};

// Links the view and prepares a battle ended by flags, then initializes the mediator; each test
// picks the winner and calls Show itself. The local team is 0, the default of FinishedBattle.
struct TutorialResults : ::testing::Test, ResultsRig {
    void SetUp() override {
        Engine::GameObject& root = world.CreateUIObject("TutorialResults");
        view = &root.AddComponent<TutorialResultsBattlePanelViewUI>();
        headline = &Linked(*view, view->_headlineText, "Headline");
        finish = &Linked(*view, view->_typeResultText, "Finish");
        mode = &Linked(*view, view->_typeGameModeText, "Mode");
        for (int i = 0; i < 3; ++i) {
            // No text is registered for these keys, and the tests expect the key itself on screen,
            // which shows the index that was picked.
            view->_typeResults[i]._headlineText = "Headline/" + std::to_string(i);
            view->_typeResults[i]._statsTextColor = {0.1f * static_cast<float>(i), 0, 0, 1};
            outcomes[i] = &Linked(*view, view->_typeResults[i]._typeResultBGGO, "Outcome");
            // All outcomes start hidden, so a visible one was switched on by Show.
            outcomes[i]->SetActive(false);
        }
        battle->statistics.BattleMode = Systems::BattleMode::FlagCapture;
        battle->result.FinishType = Systems::BattleFinishType::Flags;
        LocalizationTable::Current().SetText("FinishType/Defeat/Flags", "Flags lost");
        LocalizationTable::Current().SetText("BattleMode/FlagCapture/Name", "Capture");
        mediator = std::make_unique<TutorialResultsBattlePanelMediatorUI>(*view, hub, game, battle);
        mediator->Initialize();
    }
    TutorialResultsBattlePanelViewUI* view = nullptr;
    Halvrek::UI::Text *headline = nullptr, *finish = nullptr, *mode = nullptr;
    Engine::GameObject* outcomes[3]{};
    std::shared_ptr<TutorialFlow> game = std::make_shared<TutorialFlow>();
    std::shared_ptr<FinishedBattle> battle = std::make_shared<FinishedBattle>();
    std::unique_ptr<TutorialResultsBattlePanelMediatorUI> mediator;
};

TEST_F(TutorialResults, LostTutorialShowsDefeatAndStillReturnsAfterThreeAndAHalfSeconds) {
    // The winner differs from local team 0, so the outcome is 1, the defeat entry of the view's
    // results.
    battle->result.IdWinner = 1;
    mediator->Show();
    EXPECT_EQ(mediator->IdLocalTeamWinner(), 1);
    EXPECT_EQ(headline->text, "Headline/1");
    EXPECT_TRUE(outcomes[1]->activeSelf());
    EXPECT_FALSE(outcomes[0]->activeSelf());
    EXPECT_EQ(finish->text, "Flags lost");
    EXPECT_EQ(mode->text, "Capture");
    EXPECT_EQ(mode->color, view->_typeResults[1]._statsTextColor);
    // Real time: a fast battle speed does not shorten the wait.
    loop.SetTimeScale(3);
    // Stops just short of 3.5 seconds. If the wait followed the time scale of 3, it would be over
    // after about 1.2 seconds and the checks below would fail.
    RunFor(3.4, 0.1);
    EXPECT_EQ(toLobbyCount, 0);
    EXPECT_TRUE(game->calls.empty());
    RunFor(0.2, 0.1);
    EXPECT_EQ(toLobbyCount, 1);
    EXPECT_EQ(game->calls, (std::vector<std::string>{"reset-fast", "finish"}));
}

TEST_F(TutorialResults, DrawLooksLikeItsOwnOutcomeWithTheDefeatText) {
    // A winner id of 2 is neither team and selects the third outcome, while the finish text still
    // comes from the defeat key.
    battle->result.IdWinner = 2;
    mediator->Show();
    EXPECT_EQ(mediator->IdLocalTeamWinner(), 2);
    EXPECT_TRUE(outcomes[2]->activeSelf());
    EXPECT_EQ(finish->text, "Flags lost");
}

// The top of a layer is shown again whenever a screen above it closes or the layers are refreshed: the
// return starts once. A screen gone with its battle scene never returns: the lobby may already be
// loading the next battle.
TEST_F(TutorialResults, TheReturnStartsOnceAndEndsWithTheScreen) {
    mediator->Show();
    RunFor(1.0, 0.1);
    mediator->Show();
    // Long enough for a second return, due 3.5 seconds after the second Show, to be noticed if one
    // had been started.
    RunFor(5.0, 0.1);
    EXPECT_EQ(toLobbyCount, 1);
    EXPECT_EQ(game->calls, (std::vector<std::string>{"reset-fast", "finish"}));

    auto again = std::make_unique<TutorialResultsBattlePanelMediatorUI>(*view, hub, game, battle);
    again->Initialize();
    again->Show();
    // Disposed at 3.0 seconds, before the return is due. The 2 seconds that follow pass the 3.5
    // mark, so the unchanged counts, still those of the first mediator, show that the wait was
    // ended.
    RunFor(3.0, 0.1);
    again->Dispose();
    RunFor(2.0, 0.1);
    EXPECT_EQ(toLobbyCount, 1);
    EXPECT_EQ(game->calls.size(), 2u);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
