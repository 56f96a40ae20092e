// The war pass row's cells drawn from hand-made records: bar fill, button position, skip button,
// the alternating premium scale, the repeatable bar and the reward views' states and taps.
#include "client/quests/ui/WarPassItemUI.h"

#include <gtest/gtest.h>

#include "platform/log/EngineLog.h"
#include "platform/tasks/FrameLoop.h"
#include "tests/client/quests/ui/WarPassRewardDouble.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::WarPass;
using SharedLogic::Source::RewardData::RewardType;
namespace S = SharedLogic::GameSettingsModels::WarPass;

// The price depends on the level, 25 for level 1 and 30 for level 2, so a test can tell from the
// text which row a price was taken from. The free reward's type can be chosen, while the premium
// one is a gem reward in each row.
S::WarPassLevelSettings Row(int32_t level, int32_t minTokens, RewardType freeType = RewardType::Gold) {
    S::WarPassLevelSettings row;
    row.Level = level;
    row.MinTokens = minTokens;
    row.SkipLevePrice = 20 + 5 * level;  // each row its own price
    row.FreeRewardCode = BaseReward(freeType, 10);
    row.PremiumRewardCode = BaseReward(RewardType::Gem, 2);
    return row;
}

// Fixture with one cell, all its widgets and four level rows. A test makes a record for a row,
// passes it to Init and reads the widgets; the reward views come from a scripted factory that
// keeps count of what it made.
class WarPassItemUITest : public ::testing::Test {
protected:
    // The cell has to exist first, because Part hangs each widget below it. Start comes last, once
    // all the fields are set.
    WarPassItemUITest() {
        auto& o = world.CreateUIObject("Cell");
        cell = &o.AddComponent<WarPassItemUI>();
        cell->_root = dynamic_cast<Engine::RectTransform*>(&o.transform());
        cell->_currentProgressImage = Rect("Fill");
        cell->_buttonRect = Rect("Button");
        // The height of 7 is there to be preserved: Init moves the button along x, and the tests
        // check that y has not changed.
        cell->_buttonRect->SetAnchoredPosition({0, 7});
        cell->_progressRoot = &Part("Progress");
        cell->_levelRoot = &Part("Level");
        cell->_activeLevelBackground = &Part("Active");
        cell->_levelNumberText = &Part("Number").AddComponent<::Halvrek::UI::Text>();
        cell->_skipLevelPriceText = &Part("Price").AddComponent<::Halvrek::UI::Text>();
        cell->_skipLevelButton = &Part("Skip").AddComponent<::Halvrek::UI::Button>();
        cell->_freeRewardRoot = &Part("Free").transform();
        cell->_premiumRewardRoot = &Part("Premium").transform();
        // The two colours differ in their green part, 1 against 0.5, and that is the value the
        // tests compare.
        cell->_activeTextSettings.color = {0, 1, 0, 1};
        cell->_inactiveTextSettings.color = {0.5f, 0.5f, 0.5f, 1};
        cell->Start();
    }
    // The cell's parts sit below it, as in its template.
    Engine::GameObject& Part(const char* name) {
        auto& part = world.CreateUIObject(name);
        part.transform().SetParent(&cell->transform());
        return part;
    }
    Engine::RectTransform* Rect(const char* name) { return dynamic_cast<Engine::RectTransform*>(&Part(name).transform()); }
    // The record points into the rows vector and does not copy from it, so the rows must stay in
    // place while it is used, and a change to a row is seen by records made before or after. The
    // models are null; the settings alone feed the drawing.
    std::shared_ptr<WarPassDataUI> Record(size_t row, int32_t points, bool last = false) {
        auto r = std::make_shared<WarPassDataUI>();
        r->index = static_cast<int32_t>(row);
        r->modelAndSettings = WarPassLevelModelAndSettings{nullptr, &rows[row]};
        // The last row has no successor, so it serves as its own next row. Row 3 must be asked for
        // with last set, or this would read past the end of the vector.
        r->nextModelAndSettings = WarPassLevelModelAndSettings{nullptr, &rows[last ? row : row + 1]};
        r->isLastLevel = last;
        r->isShowBuyButton = true;
        r->currentPoints = points;
        r->uiRewardFactory = &factory;
        return r;
    }

    Tasks::FrameLoop loop;
    Engine::World world{loop};
    ScriptedWarPassRewardFactory factory{world};
    // Level 1 runs from 100 to 200 tokens, which makes points and percent inside it easy to match.
    // Row 2 is the one without a free reward.
    std::vector<S::WarPassLevelSettings> rows{Row(0, 0), Row(1, 100), Row(2, 200, RewardType::None), Row(3, 300)};
    WarPassItemUI* cell = nullptr;
};

TEST_F(WarPassItemUITest, BarButtonAndSkipFollowThePointsInsideTheLevel) {
    struct Case {
        int32_t points;
        float fill, buttonX;
        bool skipShown, fillShown, active;
    };
    // Row 1 covers 100 to 200 points. The fill is 264 times the share done, and the button stands
    // at 18 plus 156 times that share: 150 points give 132 and 96, 200 give 264 and 174. At 100
    // the row is active and can be skipped, but its empty bar is hidden; at 200 the next level is
    // reached and the skip button goes.
    for (const Case c : {Case{150, 132, 96, true, true, true}, Case{200, 264, 174, false, true, true},
                         Case{50, 0, 18, false, false, false}, Case{100, 0, 18, true, false, true}}) {
        // One cell is used for all four cases, so each Init must also undo the last one, such as
        // hiding the bar again when the points go from 200 to 50.
        cell->Init(Record(1, c.points), nullptr);
        EXPECT_FLOAT_EQ(cell->_currentProgressImage->sizeDelta.x, c.fill) << c.points;
        EXPECT_EQ(cell->_currentProgressImage->gameObject().activeSelf(), c.fillShown) << c.points;
        EXPECT_FLOAT_EQ(cell->_buttonRect->anchoredPosition().x, c.buttonX) << c.points;
        EXPECT_FLOAT_EQ(cell->_buttonRect->anchoredPosition().y, 7);
        EXPECT_EQ(cell->_skipLevelButton->gameObject().activeSelf(), c.skipShown) << c.points;
        EXPECT_EQ(cell->_activeLevelBackground->activeSelf(), c.active) << c.points;
        EXPECT_EQ(cell->_levelNumberText->color.g, c.active ? 1.0f : 0.5f) << c.points;
    }
    EXPECT_EQ(cell->_levelNumberText->text, "1");
    // Row 2 costs 20 + 5 * 2 = 30; the row's own price would have read 25.
    EXPECT_EQ(cell->_skipLevelPriceText->text, "<sprite=0> 30");  // the skip buys row 2
}

TEST_F(WarPassItemUITest, TheLastRowShowsNeitherBarNorNumberNorSkipButton) {
    cell->Init(Record(3, 300, true), nullptr);
    EXPECT_FALSE(cell->_progressRoot->activeSelf());
    EXPECT_FALSE(cell->_levelRoot->activeSelf());
    EXPECT_FALSE(cell->_skipLevelButton->gameObject().activeSelf());
    // With 250 points the last level is not reached yet, and still there is no skip button. Both
    // sides of its 300 tokens are covered this way.
    cell->Init(Record(3, 250, true), nullptr);
    EXPECT_FALSE(cell->_skipLevelButton->gameObject().activeSelf());
}

TEST_F(WarPassItemUITest, PremiumRewardsOfOddRowsAreSmallerAndFreeOnesNeverScaled) {
    for (size_t row : {0u, 1u, 3u}) {
        cell->Init(Record(row, 0, row == 3), nullptr);
        // The row's index decides: 1 and 3 are odd and get 0.8, 0 keeps its full size.
        const float expected = row % 2 == 1 ? 0.8f : 1.0f;
        EXPECT_FLOAT_EQ(cell->_premiumRewardRoot->localScale().x, expected) << row;
        EXPECT_FLOAT_EQ(cell->_freeRewardRoot->localScale().x, 1) << row;
        ASSERT_NE(cell->PremiumReward(), nullptr);
        // The scale belongs to the root the view hangs on. A view that was scaled as well would
        // end up at 0.8 * 0.8 = 0.64.
        EXPECT_FLOAT_EQ(cell->PremiumReward()->transform().localScale().x, 1);  // the view itself is reset
        EXPECT_EQ(cell->PremiumReward()->transform().parent(), cell->_premiumRewardRoot);
    }
}

TEST_F(WarPassItemUITest, RewardViewsCarryStatesIdsAndRouteTheirTaps) {
    auto r = Record(1, 150);
    // The last value asks for the bounce: the free view gets one, the premium view, with false,
    // gets none.
    r->freeReward = {nullptr, ProgressRewardState::Available, true};
    r->premiumReward = {nullptr, ProgressRewardState::Locked, false};
    r->isShowBlockImage = true;
    cell->Init(r, nullptr);
    auto* free = dynamic_cast<ScriptedWarPassReward*>(cell->FreeReward());
    auto* premium = dynamic_cast<ScriptedWarPassReward*>(cell->PremiumReward());
    ASSERT_TRUE(free && premium);
    EXPECT_FALSE(free->premiumLine);
    EXPECT_TRUE(premium->premiumLine);
    EXPECT_EQ(free->states, std::vector<ProgressRewardState>{ProgressRewardState::Available});
    EXPECT_EQ(free->bounces, 1);
    EXPECT_EQ(premium->bounces, 0);
    EXPECT_TRUE(premium->blocked);
    // Init also writes the created views back into the record, so whoever holds the record can
    // reach them.
    EXPECT_EQ(r->freeReward.reward, free);
    EXPECT_EQ(r->premiumReward.reward, premium);
    EXPECT_EQ(free->warPassRewardId, (WarPassRewardId{1, WarPassRewardId::WarPassRewardType::FreeReward}));
    EXPECT_EQ(premium->warPassRewardId, (WarPassRewardId{1, WarPassRewardId::WarPassRewardType::PremiumReward}));

    std::vector<std::string> taps;
    cell->OnFreeRewardWarPassReadyToObtainButtonClickAction.Subscribe(
        [&](WarPassRewardId id, Engine::Transform&) { taps.push_back("free " + std::to_string(id.LevelIndex)); });
    cell->OnPremiumRewardLockedButtonClickAction.Subscribe([&] { taps.push_back("premium locked"); });
    cell->OnBuyLevelButton.Subscribe([&](int32_t level) { taps.push_back("buy " + std::to_string(level)); });
    // The views are tapped directly, and the cell passes each tap on through its own events. The
    // free tap carries the reward's id, whose index 1 is the record's; the locked tap carries
    // nothing.
    free->WarPassReadyToObtainButtonClickAction.Invoke(free->warPassRewardId, free->transform());
    premium->LockedButtonClickAction.Invoke();
    // The level handed out is 2, the one being bought, and not level 1 that the cell displays.
    cell->_skipLevelButton->Press();
    EXPECT_EQ(taps, (std::vector<std::string>{"free 1", "premium locked", "buy 2"}));

    // A redraw returns the old views and makes new ones; DeInit drops every handler.
    cell->RefreshCellView();
    // The old views can still be read after they were returned, which is how their return counters
    // are checked here.
    EXPECT_EQ(free->returns, 1);
    EXPECT_EQ(premium->returns, 1);
    EXPECT_NE(cell->FreeReward(), free);
    cell->DeInit();
    // The subscribers of this test are still attached to nothing that fires: the press adds no
    // fourth entry to the three taps.
    cell->_skipLevelButton->Press();
    EXPECT_EQ(taps.size(), 3u);
    // Clearing the reward views is a call of its own, after which the cell no longer refers to
    // any.
    cell->DeInitRewards();
    EXPECT_EQ(cell->FreeReward(), nullptr);
}

// A cell made from the template draws its own bar, texts and rewards and routes its own skip button.
TEST_F(WarPassItemUITest, ACellCopiedFromTheTemplateDrivesItsOwnWidgets) {
    auto& copy = world.Instantiate(cell->gameObject());
    auto* clone = copy.GetComponent<WarPassItemUI>();
    ASSERT_NE(clone, nullptr);
    // The copy needs its own Start before Init, as the template got one in the fixture.
    clone->Start();
    // Remembered before the copy is drawn, because the template was never given a record and its
    // width is whatever it was created with.
    const float templateFill = cell->_currentProgressImage->sizeDelta.x;
    clone->Init(Record(1, 150), nullptr);
    // Each widget must be on the copy itself, as the root is, or directly below it. A field still
    // pointing at the template's widget would fail here, before the values are compared.
    for (const Engine::Component* part : std::initializer_list<const Engine::Component*>{
             clone->_root, clone->_currentProgressImage, clone->_levelNumberText, clone->_skipLevelButton, clone->_freeRewardRoot})
        ASSERT_TRUE(part && (&part->gameObject() == &copy || part->transform().parent() == &copy.transform()));
    EXPECT_FLOAT_EQ(clone->_currentProgressImage->sizeDelta.x, 132);
    EXPECT_EQ(clone->_levelNumberText->text, "1");
    EXPECT_EQ(clone->_skipLevelPriceText->text, "<sprite=0> 30");
    ASSERT_NE(clone->FreeReward(), nullptr);
    EXPECT_EQ(clone->FreeReward()->transform().parent(), clone->_freeRewardRoot);
    // Drawing the copy must leave the template as it was: the same width, no number text and no
    // reward view below its root.
    EXPECT_FLOAT_EQ(cell->_currentProgressImage->sizeDelta.x, templateFill);
    EXPECT_EQ(cell->_levelNumberText->text, "");
    EXPECT_EQ(cell->_freeRewardRoot->childCount(), 0u);

    std::vector<int32_t> bought;
    clone->OnBuyLevelButton.Subscribe([&](int32_t level) { bought.push_back(level); });
    // The template's button must not reach the copy's subscribers; the copy's own button below
    // does, with level 2.
    cell->_skipLevelButton->Press();
    EXPECT_TRUE(bought.empty());
    clone->_skipLevelButton->Press();
    EXPECT_EQ(bought, std::vector<int32_t>{2});
    clone->DeInit();
}

TEST_F(WarPassItemUITest, ARowWithoutFreeRewardShowsOnlyThePremiumOne) {
    cell->Init(Record(2, 250), nullptr);
    EXPECT_EQ(cell->FreeReward(), nullptr);
    EXPECT_NE(cell->PremiumReward(), nullptr);
    // One view for two reward slots: for the type None the factory makes nothing.
    EXPECT_EQ(factory.made.size(), 1u);
}

TEST_F(WarPassItemUITest, ARewardWithoutViewAndARecordlessCellAreLogged) {
    Log::ScopedLogCapture log;
    // Changed in place before the record is made, so the record sees the emoji reward, for which
    // the factory yields no view. That is logged, and the premium reward is drawn all the same.
    rows[0].FreeRewardCode = BaseReward(RewardType::Emoji, 1);
    cell->Init(Record(0, 0), nullptr);
    EXPECT_EQ(cell->FreeReward(), nullptr);
    EXPECT_NE(cell->PremiumReward(), nullptr);
    // A null record is accepted: the update stops with a message of its own, the second line
    // expected below.
    cell->Init(nullptr, nullptr);
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"An unknown error occurred while creating the reward",
                                               "Update with empty data. Update interrupted"}));
}

TEST(WarPassRepeatableItemUITest, BarIsClampedAndTheViewIsTheRepeatableReward) {
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    ScriptedWarPassRewardFactory factory{world};
    auto& o = world.CreateUIObject("Repeatable");
    auto& cell = o.AddComponent<WarPassRepeatableItemUI>();
    cell._rootLayoutElement = &o.AddComponent<Client::Progression::UILayoutElement>();
    // The full length of the bar in this cell: a complete bar fills all 400.
    cell._rootLayoutElement->minWidth = 400;
    cell._currentProgressImage = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Fill").transform());
    cell._buttonRect = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject("Button").transform());
    cell._reawardRoot = &world.CreateUIObject("Root").transform();
    cell._levelNumberText = &world.CreateUIObject("Number").AddComponent<::Halvrek::UI::Text>();
    // The number shown is this row's level, 4, although the record's index is 5.
    S::WarPassLevelSettings last = Row(4, 400);
    struct Case {
        int32_t points;
        float fill, buttonX;
    };
    // The share is the repeatable points over the 50 needed, held between 0 and 1: 70 is cut to 1
    // and fills 400, 25 gives half, or 200, and -5 gives 0. The button stands at 18 plus 360 times
    // the share, so 378, 198 and 18.
    for (const Case c : {Case{70, 400, 378}, Case{25, 200, 198}, Case{-5, 0, 18}}) {
        auto r = std::make_shared<WarPassDataUI>();
        r->isRepeatable = true;
        r->index = 5;
        r->modelAndSettings = WarPassLevelModelAndSettings{nullptr, &last};
        // The total does not drive this bar; the repeatable points below do, and they change from
        // case to case while this stays the same.
        r->currentPoints = 420;
        r->repeatableRewardMinPoints = 50;
        r->repeatableRewardPoints = c.points;
        r->repeatableBaseReward = BaseReward(RewardType::Gold, 5);
        r->repeatableReward = {nullptr, ProgressRewardState::Available, true};
        r->uiRewardFactory = &factory;
        cell.Init(r, nullptr);
        EXPECT_FLOAT_EQ(cell._currentProgressImage->sizeDelta.x, c.fill) << c.points;
        EXPECT_FLOAT_EQ(cell._buttonRect->anchoredPosition().x, c.buttonX) << c.points;
        EXPECT_EQ(cell._levelNumberText->text, "4");
        auto* view = dynamic_cast<ScriptedWarPassReward*>(cell.RepeatableReward());
        ASSERT_NE(view, nullptr);
        // The repeatable reward has one fixed id, with no level index in it.
        EXPECT_EQ(view->warPassRewardId, WarPassRewardId::CreateRepeatableRewardId());
        EXPECT_EQ(view->bounces, 1);
        EXPECT_EQ(r->repeatableReward.reward, view);
    }
    // Each redraw gave the previous view back.
    ASSERT_EQ(factory.made.size(), 3u);
    // Three draws made three views. The first two were each returned once by the Init that
    // followed; the third is still shown, so it has not been returned.
    EXPECT_EQ(factory.made[0]->returns, 1);
    EXPECT_EQ(factory.made[1]->returns, 1);
    EXPECT_EQ(factory.made[2]->returns, 0);
}

}  // namespace
}  // namespace Halvrek::Testing
