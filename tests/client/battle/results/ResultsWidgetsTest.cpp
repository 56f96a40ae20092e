// The statistics column's performance bar and the quest item's progress animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/battle/results/BattleResultStatsUI.h"
#include "tests/client/battle/results/ResultsRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Builds the statistics column with linked widgets: a performance bar of three segments, each with
// a pointer, and five value rows.
struct StatsFixture : ::testing::Test, ResultsRig {
    void SetUp() override {
        Engine::GameObject& root = world.CreateUIObject("Stats");
        stats = &root.AddComponent<BattleResultStatsUI>();
        // With shares of 0.3, 0.4 and 0.3 this length gives segments 60, 80 and 60 wide, which the
        // bar test expects after each call.
        stats->_progressLength = 200;
        int i = 0;
        for (auto* segment : {&stats->_badPlayersParameter, &stats->_averagePlayersParameter, &stats->_goodPlayersParameter}) {
            segment->_partPercent = i == 1 ? 0.4f : 0.3f;
            // Pure red, green and blue for bad, average and good, so the hex colour in the text
            // tells which segment supplied it.
            segment->_partColor = {i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f, 1};
            segments[i] = &Linked(*stats, segment->_partProgressTransform, "Segment");
            pointers[i] = &Linked(*stats, segment->_partPointerTransform, "Pointer");
            // No case expects x = -1, so a pointer that was never moved is noticed. The 7 has to
            // survive, since only x may change.
            pointers[i]->SetAnchoredPosition({-1, 7});
            ++i;
        }
        text = &Linked(*stats, stats->_progressText, "Text");
        LocalizationTable::Current().SetText("ResultBetterThen", "Better than");
        LocalizationTable::Current().SetText("ResultPlayers", "of players");
        // This order fixes the indices used by the tests: rows[0] is captured flags and rows[1] is
        // points received.
        for (auto* row : {&stats->_capturedFlags, &stats->_pointsReceived, &stats->_casualties, &stats->_squadsSurvived, &stats->_squadsDefeated}) {
            rows.push_back(&Linked(*stats, row->_root, "Row"));
            Linked(*stats, row->_valueText, "Value");
        }
    }
    [[nodiscard]] int ShownPointer() const {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (pointers[i]->gameObject().activeSelf()) shown = shown == -1 ? i : 9;
        return shown;
    }
    BattleResultStatsUI* stats = nullptr;
    Engine::RectTransform* segments[3]{};
    Engine::RectTransform* pointers[3]{};
    Halvrek::UI::Text* text = nullptr;
    std::vector<Engine::GameObject*> rows;
};

TEST_F(StatsFixture, PerformanceBarPicksColourPointerAndPosition) {
    struct Case {
        float percent;
        const char* text;
        int pointer;
        float x;
    };
    // x counts from the start of the segment that holds the percent, not from the start of the
    // bar. For 0.5 it is (0.5 - 0.3) * 200 = 40, and for 0.9 it is (0.9 - 0.7) * 200 = 40 in the
    // last segment.
    const Case cases[] = {
        // 0.3 is not above the bad share, yet it is inside the average segment.
        {0.3f, "Better than <color=#FF0000FF>30%</color> of players", 1, 0},
        {0.95f, "Better than <color=#0000FFFF>95%</color> of players", 2, 200 * 0.25f},
        {0.5f, "Better than <color=#00FF00FF>50%</color> of players", 1, 40},
        {0.1f, "Better than <color=#FF0000FF>10%</color> of players", 0, 20},
        {0.9f, "Better than <color=#0000FFFF>90%</color> of players", 2, 40},
        // Halves go to the even whole number.
        {0.125f, "Better than <color=#FF0000FF>12%</color> of players", 0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // The same column serves all cases, so each call must also hide the pointer the previous
        // case left visible, for example when going from 0.95 to 0.5.
        stats->SetupOverallPerformance(c.percent);
        EXPECT_EQ(text->text, c.text);
        EXPECT_EQ(ShownPointer(), c.pointer);
        // A tolerance is needed because subtracting shares such as 0.7 from 0.9 leaves a float
        // rounding error.
        EXPECT_NEAR(pointers[c.pointer]->anchoredPosition().x, c.x, 1e-3f);
        EXPECT_FLOAT_EQ(pointers[c.pointer]->anchoredPosition().y, 7);
        EXPECT_FLOAT_EQ(segments[0]->sizeDelta.x, 60);
        EXPECT_FLOAT_EQ(segments[1]->sizeDelta.x, 80);
        EXPECT_FLOAT_EQ(segments[2]->sizeDelta.x, 60);
    }
}

TEST_F(StatsFixture, HexConverterWritesUpperCaseChannels) {
    // 0.5 * 255 is 127.5, which becomes 128, or 80 in hex.
    EXPECT_EQ(BattleResultStatsUI::HexConverter(1, 0.5f, 0, 1), "#FF8000FF");
    // 0.0392 * 255 is just under 10 and gives 0A; 0.7 * 255 is 178.5 and gives B3, which is 179.
    // Channels outside 0 to 1 are clamped, so 1.2 becomes FF and -1 becomes 00.
    EXPECT_EQ(BattleResultStatsUI::HexConverter(0.0392f, 0.7f, 1.2f, -1), "#0AB3FF00");
}

TEST_F(StatsFixture, RowsThatACallDoesNotNameKeepTheirState) {
    // Both rows start hidden, so the call below must show the row it fills and leave the other one
    // as it was.
    rows[0]->SetActive(false);  // captured flags
    rows[1]->SetActive(false);  // points received
    stats->SetupWinPoints(14, 0.6f);
    EXPECT_FALSE(rows[0]->activeSelf());
    ASSERT_TRUE(rows[1]->activeSelf());
    EXPECT_EQ(stats->_pointsReceived._valueText.Get(*stats)->text, "14");
    stats->SetupCardsStatistics(3, 5, 7);
    EXPECT_EQ(stats->_casualties._valueText.Get(*stats)->text, "3");
    EXPECT_EQ(stats->_squadsSurvived._valueText.Get(*stats)->text, "5");
    EXPECT_EQ(stats->_squadsDefeated._valueText.Get(*stats)->text, "7");
    // With false the row stays hidden whatever value comes along.
    stats->SetupParameter(false, stats->_capturedFlags, 99);
    EXPECT_FALSE(rows[0]->activeSelf());
}

// Builds one quest item with linked widgets and collects the codes its end event carries, so a
// test can check both how often the event came and for which quest.
struct QuestItemFixture : ::testing::Test, ResultsRig {
    void SetUp() override {
        Engine::GameObject& root = world.CreateUIObject("Quest");
        item = &root.AddComponent<ResultsQuestStateHandlerUI>();
        slider = &Linked(*item, item->_progressBarSlider, "Bar");
        fill = &Linked(*item, item->_progressBarForegroundImage, "Fill");
        progress = &Linked(*item, item->_cardsProgressText, "Progress");
        name = &Linked(*item, item->_nameQuestText, "Name");
        background = &Linked(*item, item->_backgroundQuestImage, "Background");
        // Two different colours, so the progress text shows whether the item took the completed or
        // the normal look.
        item->upgradeColor = Mathf::Color{0, 1, 0, 1};
        item->normalColor = Mathf::Color{1, 1, 1, 1};
        item->OnAnimationEnd.AddListener([this](const std::string& code) { ended.push_back(code); });
    }
    // The progress texts seen frame by frame until the end event or the time runs out.
    std::vector<std::string> Animate(float prev, float current, float target, double seconds = 1.5) {
        item->SetupQuestProgress("q1", prev, current, target, "Win battles");
        // The first entry is the text written by the setup, before the animation has run a frame.
        std::vector<std::string> seen{progress->text};
        item->StartAnimation(prev, current, target);
        // Stops at the first end event. As ended is not cleared here, a second call in the same
        // test would run no frames.
        for (double t = 0; t < seconds && ended.empty(); t += 0.1) {
            loop.RunFrame(0.1);
            // Only changes are stored, so a text that stays for several frames appears once.
            if (seen.back() != progress->text) seen.push_back(progress->text);
        }
        return seen;
    }
    ResultsQuestStateHandlerUI* item = nullptr;
    Halvrek::UI::Slider* slider = nullptr;
    Halvrek::UI::Image *fill = nullptr, *background = nullptr;
    Halvrek::UI::Text *progress = nullptr, *name = nullptr;
    std::vector<std::string> ended;
};

TEST_F(QuestItemFixture, InProgressQuestAnimatesToItsCurrentProgress) {
    const std::vector<std::string> seen = Animate(3, 5, 10);
    // Start, at least one step between, and end; a jump straight from 3 to 5 would give only two.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "3/10");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "4/10"), seen.end());
    EXPECT_EQ(seen.back(), "5/10");
    EXPECT_EQ(name->text, "Win battles");
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(fill->color, item->_progressBarInProgress);
    EXPECT_EQ(progress->color, (Mathf::Color{1, 1, 1, 1}));
    EXPECT_EQ(background->sprite, item->_inProgressQuestBGSprite);
    EXPECT_EQ(ended, std::vector<std::string>{"q1"});
}

TEST_F(QuestItemFixture, CompletedQuestEndsWithTheCompletedLook) {
    Animate(9, 10, 10);
    EXPECT_EQ(progress->text, "10/10");
    EXPECT_EQ(fill->color, item->_progressBarCmpleted);
    EXPECT_EQ(progress->color, (Mathf::Color{0, 1, 0, 1}));
    EXPECT_EQ(background->sprite, item->_completedQuestBGSprite);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(QuestItemFixture, FractionalProgressKeepsItsDecimalsOnlyAtTheEnd) {
    const std::vector<std::string> seen = Animate(2.5f, 3.5f, 10);
    EXPECT_EQ(seen.front(), "2.5/10");
    // Leaves out the first and last text, which may carry decimals. Writing i + 1 < size() avoids
    // the unsigned wrap that size() - 1 would have on an empty list.
    for (size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i].find('.'), std::string::npos) << seen[i];
    EXPECT_EQ(seen.back(), "3.5/10");
}

TEST_F(QuestItemFixture, EndEventFollowsTheFillAfterAPause) {
    item->SetupQuestProgress("q1", 3, 5, 10, "Win battles");
    item->StartAnimation(3, 5, 10);
    // At 0.7 seconds the fill is complete but the event is still held back; by 1.1 seconds it has
    // been raised.
    RunFor(0.7, 0.1);
    EXPECT_EQ(progress->text, "5/10");
    EXPECT_TRUE(ended.empty());
    RunFor(0.4, 0.1);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(QuestItemFixture, DestroyedItemRaisesNoEndEvent) {
    item->SetupQuestProgress("q1", 3, 5, 10, "Win battles");
    item->StartAnimation(3, 5, 10);
    loop.RunFrame(0.1);
    // Destroyed after one frame, with the animation under way. From here on item must not be used,
    // so the test looks only at the fixture's own list.
    world.Destroy(item->gameObject());
    RunFor(1.5, 0.1);
    EXPECT_TRUE(ended.empty());
}

TEST_F(QuestItemFixture, ZeroLengthFramesDoNotStallTheAnimation) {
    item->SetupQuestProgress("q1", 3, 5, 10, "Win battles");
    item->StartAnimation(3, 5, 10);
    // Frames without elapsed time make no progress but must not break the run either: the usual
    // time afterwards is enough for exactly one end event.
    for (int i = 0; i < 5; ++i) loop.RunFrame(0.0);
    RunFor(1.2, 0.1);
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
