// The war-pass level widget playing token gains on rows at 0, 100, 200, 300 and 400 (the last row),
// with the repeatable reward at 50 tokens; frames of 0.05 s.
#include "client/quests/ui/ProgressLevelUI.h"

#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/World.h"
#include "tests/client/quests/QuestsRig.h"

namespace Halvrek::Testing {
namespace {

using Client::WarPass::ProgressLevelUI;

// Plays token gains on the level widget and checks the texts, the bar, the visible root and the
// order of the punch effects. The fixture wires the widget by hand to a rig, a world and a tween
// manager that share one frame loop. Gain puts the final balance in the rig and queues the
// animation, and PlayOut runs frames until the widget is idle while collecting the level texts.
// Direct calls to UpdateProgress check the drawing alone, and a separate test covers the season
// navigation button.
class ProgressLevelUITest : public ::testing::Test {
protected:
    ProgressLevelUITest() {
        rig.UseSeason({0, 100, 200, 300, 400}, 50);
        rig.Install();
        auto& object = world.CreateUIObject("ProgressLevel");
        widget = &object.AddComponent<ProgressLevelUI>();
        widget->warPassSystem = &rig.warPass;
        widget->loop = &rig.loop;
        widget->tweens = &tweens;
        levelRoot = &world.CreateUIObject("Level");
        maxRoot = &world.CreateUIObject("MaxLevel");
        widget->levelDisplayRoot = levelRoot;
        widget->maxLevelDisplayRoot = maxRoot;
        auto& texts = world.CreateUIObject("Texts");
        current = &texts.AddComponent<::Halvrek::UI::Text>();
        next = &world.CreateUIObject("Next").AddComponent<::Halvrek::UI::Text>();
        progress = &world.CreateUIObject("Progress").AddComponent<::Halvrek::UI::Text>();
        widget->_currentLevelTexts = {current};
        widget->_nextLevelTexts = {next};
        widget->_progressTexts = {progress};
        progressTransform = &world.CreateUIObject("Bar").transform();
        widget->_currentProgressTransform = progressTransform;
        slider = &world.CreateUIObject("Slider").AddComponent<::Halvrek::UI::Slider>();
        widget->_progressBarSlider = slider;
    }
    // Plays frames until the widget is idle (bounded), recording each new current-level text.
    void PlayOut(double maxSeconds = 20) {
        // The time limit keeps a widget that never goes idle from hanging the test; the check
        // after the loop then reports it.
        for (double t = 0; t < maxSeconds && widget->IsPlaying(); t += 0.05) {
            rig.loop.RunFrame(0.05);
            // Records a level when the text differs from the last one noted, so many frames on one
            // level leave a single entry.
            if (levels.empty() || levels.back() != current->text) levels.push_back(current->text);
        }
        ASSERT_FALSE(widget->IsPlaying());
    }
    // The balance must already include the gain when the animation is asked for, because the
    // widget works back from it: Gain(150, 240) stores 390 and the drawing starts from 150.
    void Gain(int32_t before, int32_t gain, float delay = 0) {
        rig.SetTokens(before + gain);
        widget->PlayTokenRewardAnimation(gain, delay);
    }
    // The widget keeps adding to this list across gains, so a test that checks a second gain on
    // its own clears it first.
    std::vector<const Engine::Transform*> Punches() const { return widget->punchedTargets; }

    QuestsRig rig;
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    ProgressLevelUI* widget = nullptr;
    Engine::GameObject* levelRoot = nullptr;
    Engine::GameObject* maxRoot = nullptr;
    ::Halvrek::UI::Text *current = nullptr, *next = nullptr, *progress = nullptr;
    Engine::Transform* progressTransform = nullptr;
    ::Halvrek::UI::Slider* slider = nullptr;
    std::vector<std::string> levels;
};

TEST_F(ProgressLevelUITest, DrawsTheLevelViewBelowTheLastRowAndTheRepeatableViewFromIt) {
    // 1 is the season id that UseSeason gives.
    const auto rows = rig.warPass.GetLevels(1);
    // Level 1 runs from 100 to 200, so 150 tokens shows 50 of 100 and half a bar.
    widget->UpdateProgress(150, 400, rows[1], rows[2], 0, 50);
    EXPECT_EQ(current->text, "1");
    EXPECT_EQ(next->text, "2");
    EXPECT_EQ(progress->text, "50/100");
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(levelRoot->activeSelf());
    EXPECT_FALSE(maxRoot->activeSelf());
    // At or past the last row the progress comes from the repeatable reward: 470 - 400 = 70 tokens
    // against the 50 it needs.
    widget->UpdateProgress(470, 400, rows[4], rows[4], 70, 50);
    EXPECT_EQ(progress->text, "70/50");  // the text is not clamped, the bar is
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FALSE(levelRoot->activeSelf());
    EXPECT_TRUE(maxRoot->activeSelf());
}

// The main lobby gives level numbers: their tokens are the season's rows. With no season running the
// bar is empty and carries no count.
TEST_F(ProgressLevelUITest, TheLobbysLevelNumbersTakeTheirTokensFromTheSeasonsRows) {
    // Calling through the interface picks the overload that takes level numbers; the calls in the
    // test above pass whole rows.
    Client::Lobby::IProgressLevel& lobby = *widget;
    lobby.UpdateProgress(150, 400, 1, 2, 0, 50);
    EXPECT_EQ(current->text, "1");
    EXPECT_EQ(next->text, "2");
    EXPECT_EQ(progress->text, "50/100");
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    lobby.UpdateProgress(420, 400, 4, 4, 20, 50);
    EXPECT_EQ(progress->text, "20/50");
    // 20 of the 50 tokens for the repeatable reward is 0.4 of the bar.
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);

    // A rig with no season added, so there are no rows to look the level numbers up in.
    QuestsRig between;
    between.Install();
    widget->warPassSystem = &between.warPass;
    lobby.UpdateProgress(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(progress->text, "");
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(ProgressLevelUITest, AGainAcrossLevelsFillsLevelsUpAndEndsWithThePunch) {
    // 150 + 240 = 390 passes the rows at 200 and 300 and stops 90 tokens into level 3.
    Gain(150, 240);
    EXPECT_EQ(progress->text, "50/100");  // rewound to 150
    PlayOut();
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(progress->text, "90/100");
    EXPECT_NEAR(slider->value(), 0.9f, 1e-5);
    // One level punch for each row passed, then a single progress punch when the gain has ended.
    EXPECT_EQ(Punches(), (std::vector<const Engine::Transform*>{&levelRoot->transform(), &levelRoot->transform(), progressTransform}));
}

TEST_F(ProgressLevelUITest, AGainReachingTheLastRowEndsOnTheRepeatableBar) {
    // 150 + 250 lands exactly on the last row at 400. The level text stays at "3" because the
    // repeatable view takes over there, starting at 0 of 50.
    Gain(150, 250);
    PlayOut();
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"}));
    // Level-ups at 200 and 300, none into the last row; then the max-level punch, the bar, the progress punch.
    EXPECT_EQ(Punches(), (std::vector<const Engine::Transform*>{&levelRoot->transform(), &levelRoot->transform(),
                                                                &maxRoot->transform(), progressTransform}));
    EXPECT_EQ(progress->text, "0/50");
    EXPECT_TRUE(maxRoot->activeSelf());
}

TEST_F(ProgressLevelUITest, AGainInsideOneLevelTakesItsShareOfASecond) {
    // From 120 to 180 is 60 of the level's 100 tokens, so the fill lasts 0.6 s, or 12 frames of
    // 0.05 s.
    Gain(120, 60);
    int frames = 0;
    // Frames are counted here and not in PlayOut because the length of the animation is what is
    // being checked. The limit of 100 ends the loop if the widget stays busy.
    while (widget->IsPlaying() && frames < 100) {
        rig.loop.RunFrame(0.05);
        ++frames;
    }
    EXPECT_EQ(frames, 13);  // 0.6 s of fill, then the frame that ends the routine
    EXPECT_EQ(progress->text, "80/100");
    EXPECT_EQ(Punches(), std::vector<const Engine::Transform*>{progressTransform});
    Gain(320, 40);  // inside the row before the last
    PlayOut();
    EXPECT_EQ(current->text, "3");
    EXPECT_EQ(progress->text, "60/100");
}

TEST_F(ProgressLevelUITest, AGainAtTheLastLevelFillsTheRepeatableBar) {
    // Starts at 410, which is 10 past the last row, and ends at 440.
    Gain(410, 30);  // repeatable progress now 40 of 50
    EXPECT_EQ(progress->text, "10/50");
    PlayOut();
    EXPECT_EQ(progress->text, "40/50");
    EXPECT_EQ(Punches(), std::vector<const Engine::Transform*>{progressTransform});
    // Drops the punch of the first gain so that the next comparison sees the second gain alone.
    widget->punchedTargets.clear();
    // 420 + 30 = 450 fills the repeatable bar exactly, and reaching 50 of 50 adds a max-level
    // punch after the progress punch.
    Gain(420, 30);  // now 50 of 50: the reward is ready
    PlayOut();
    EXPECT_EQ(progress->text, "50/50");
    EXPECT_EQ(Punches(), (std::vector<const Engine::Transform*>{progressTransform, &maxRoot->transform()}));
}

TEST_F(ProgressLevelUITest, GainsQueuedTogetherPlayInTurnAndOnlyTheFirstWaits) {
    Gain(110, 10, 1.0f);
    // Queued before any frame has run. The rig then holds 130 tokens, yet the bar still shows the
    // start of the first gain, 110.
    Gain(120, 10, 1.0f);
    EXPECT_EQ(widget->QueuedGains(), 1u);  // the first is already being played (waiting for its delay)
    // 18 frames are 0.9 s, just short of the 1 s delay.
    for (int i = 0; i < 18; ++i) rig.loop.RunFrame(0.05);
    EXPECT_EQ(progress->text, "10/100");  // still waiting for the first delay
    PlayOut(3);
    EXPECT_EQ(progress->text, "30/100");
    EXPECT_EQ(Punches(), std::vector<const Engine::Transform*>{progressTransform});  // only after the last gain
}

TEST_F(ProgressLevelUITest, AWidgetDestroyedDuringTheDelayPlaysNothing) {
    Gain(110, 50, 1.0f);
    rig.loop.RunFrame(0.05);
    // Destroyed one frame into the delay, with the routine still waiting. The progress text sits
    // on an object of its own, so it can still be read afterwards.
    world.Destroy(widget->gameObject());
    // 60 frames are 3 s, enough for the rest of the delay and the half second that a gain of 50
    // would take to fill.
    for (int i = 0; i < 60; ++i) rig.loop.RunFrame(0.05);
    EXPECT_EQ(progress->text, "10/100");
}

TEST(SeasonsNavigationButtonUITest, ShowsTheFaceOfTheOtherSeasonAndTheDaysAgo) {
    // {0} is where the number of days goes; the last argument of UpdateView fills it.
    Client::LocalizationTable::Current().SetText("WarPass/PrevSeasonEnded", "Ended {0} days ago");
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    auto& button = world.CreateUIObject("Nav").AddComponent<Client::WarPass::SeasonsNavigationButtonUI>();
    button._timerText = &world.CreateUIObject("Timer").AddComponent<::Halvrek::UI::Text>();
    button._prevSeasonRewardCountText = &world.CreateUIObject("Count").AddComponent<::Halvrek::UI::Text>();
    button._prevSeasonButtonRoot = &world.CreateUIObject("Prev");
    button._currentSeasonButtonRoot = &world.CreateUIObject("Current");
    // With false the button shows the previous season's face with its reward count of 4; with
    // true, below, the two roots swap.
    button.UpdateView(false, 4, 7, 3);
    EXPECT_EQ(button._timerText->text, "Ended 3 days ago");
    EXPECT_EQ(button._prevSeasonRewardCountText->text, "4");
    EXPECT_TRUE(button._prevSeasonButtonRoot->activeSelf());
    EXPECT_FALSE(button._currentSeasonButtonRoot->activeSelf());
    button.UpdateView(true, 4, 7, 3);
    EXPECT_FALSE(button._prevSeasonButtonRoot->activeSelf());
    EXPECT_TRUE(button._currentSeasonButtonRoot->activeSelf());
    // This test has no fixture, so it clears the shared table itself.
    Client::LocalizationTable::Current().Clear();
}

}  // namespace
}  // namespace Halvrek::Testing
