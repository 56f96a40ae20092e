// The endless cell: the reward cycle's bar with its marks, the offered reward or its preview, lengths.
#include "client/progression/trophy_road/TrophyRoadEndlessItemUI.h"

#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "tests/client/progression/trophy_road/RewardFactoryDouble.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardType;
using State = Client::Services::TrophyRoadSystem::RewardState;
using Endless = SharedLogic::GameSettingsModels::EndlessSettings;

// The tests drive an endless reward cell, wired by hand in a small engine world, and compare its
// bar, reward item, signals and lengths with numbers worked out from the fixture's sizes. The
// fixture's constructor joins the cell to its parts, Record makes the data that Init consumes, and
// DeInit has to undo what Init set up. Record and the length formulas are given the same settings
// object. A test that changes the settings must do so before calling Record, because the marks are
// computed there.
Endless Settings(int32_t min, int32_t rewardStep, int32_t scaleStep) {
    Endless s;
    s.MinTrophies = min;
    s.RewardStep = rewardStep;
    s.ScaleStep = scaleStep;
    // This reward stands apart from the Rewards list: it is the preview shown while nothing is
    // offered, so making it typeless affects only that case.
    s.RewardForArenaUnlock = BaseReward(RewardType::Chest, std::string("preview"), 1);
    // The order matters to the tests: index 2, the gem, is the one offered and claimed, and index
    // 1, the emoji, is the one for which the factory double makes no item.
    s.Rewards = std::vector<SharedLogic::Box<BaseReward>>{BaseReward(RewardType::Gold, 5), BaseReward(RewardType::Emoji, std::string("e")),
                                                          BaseReward(RewardType::Gem, 3)};
    return s;
}

class EndlessCellTest : public ::testing::Test {
protected:
    EndlessCellTest() {
        auto& root = world.CreateUIObject("Endless");
        cell = &root.AddComponent<TrophyRoadEndlessItemUI>();
        cell->_root = dynamic_cast<Engine::RectTransform*>(&root.transform());
        cell->_root->sizeDelta = {0, 480};
        cell->_rootLayoutGroup = &root.AddComponent<UI::LayoutGroup>();
        // Left and right add up to 20 and top and bottom to 10, so the cell's expected height is
        // 480 + 10 = 490.
        cell->_rootLayoutGroup->padding = {12, 8, 5, 5};
        // The cell's reward is 180 wide and the bar's reward root 150, so an expected length shows
        // which of the two a formula uses.
        cell->_rewardRoot = Rect("CellReward", 180);
        cell->_bonusDescriptionRoot = Rect("Description", 300);
        auto& bar = world.CreateUIObject("Bar");
        bar.transform().SetParent(&root.transform());
        auto& view = bar.AddComponent<TrophyRoadEndlessProgressViewUI>();
        view._rootLayoutGroup = &bar.AddComponent<UI::LayoutGroup>();
        view._rootLayoutGroup->padding = {10, 20, 0, 0};
        view._rewardContainersRoot = &bar.transform();
        view._rewardRoot = Rect("BarReward", 150);
        view._endlessDescription = &world.CreateUIObject("Text").AddComponent<UI::Text>();
        view._currentProgressImage = &world.CreateUIObject("Current").AddComponent<UI::Image>();
        view._oldProgressImage = &world.CreateUIObject("Old").AddComponent<UI::Image>();
        cell->_progress = &view;
        // The placeholder takes the reward step. The table is reached through Current() and
        // outlives the fixture, which is why the destructor clears it.
        Client::LocalizationTable::Current().SetText("Endless/Description", "A reward every {0} trophies");
    }
    ~EndlessCellTest() override { Client::LocalizationTable::Current().Clear(); }
    Engine::RectTransform* Rect(const std::string& name, float width) {
        auto* r = dynamic_cast<Engine::RectTransform*>(&world.CreateUIObject(name).transform());
        r->sizeDelta = {width, 100};
        return r;
    }
    // The factory and settings are borrowed from the fixture by pointer, so a record must not be
    // used after the fixture is gone.
    TrophyRoadDataUI Record(bool offered, int32_t index) {
        TrophyRoadDataUI data;
        data.isEndless = true;
        data.endless = std::make_shared<EndlessData>();
        data.endless->rewardFactory = &rewards;
        data.endless->settings = &settings;
        data.endless->hasAvailableReward = offered;
        data.endless->availableRewardIndex = index;
        data.endless->availableRewardState = offered ? State::Available : State::Locked;
        data.endless->dynamicProgress = TrophyRoadEndlessProgressViewUI::GenerateDynamicProgress(settings);
        // Neither length follows from the settings, so finding 111 on the bar shows that Init
        // applies the given length and does not compute its own.
        data.endless->currentProgressLength = 111;
        data.endless->oldProgressLength = 222;
        return data;
    }

    // Declaration order counts: the world is built on the loop and the factory on the world, and
    // destruction runs in reverse. Moving a member up would pass on a reference to something not
    // yet constructed.
    Tasks::FrameLoop loop;
    Engine::World world{loop};
    ScriptedRewardFactory rewards{world};
    Endless settings = Settings(300, 500, 100);
    TrophyRoadEndlessItemUI* cell = nullptr;
};

TEST_F(EndlessCellTest, TheCycleIsDividedIntoEqualSharesByItsMarks) {
    EXPECT_EQ(TrophyRoadEndlessProgressViewUI::GenerateDynamicProgress(settings), (std::vector<int32_t>{100, 200, 300, 400}));
    struct Case {
        Endless s;
        float rating, fraction;
    };
    // A rating is reduced to its place r in the current cycle, then the marks split the bar into
    // equal shares. For 1290, 990 modulo 500 leaves 490, which is 90 of 100 past the fourth mark:
    // 4/5 + 0.9 x 1/5 = 0.98.
    const Case cases[] = {
        {Settings(300, 500, 100), 550, 0.5f},          // r = 250: 2/5 + 0.5 x 1/5
        {Settings(300, 500, 100), 800, 0},             // a new cycle starts
        {Settings(300, 500, 100), 300, 0},             // the start of the first cycle
        {Settings(300, 500, 100), 200, 0},             // below the endless minimum
        {Settings(300, 500, 100), 1290, 0.98f},        // r = 490 in the second cycle
        {Settings(0, 100, 100), 50, 0.5f},             // no marks: straight from 0 to the step
        {Settings(0, 250, 100), 225, 0.5f + 125.0f / 150 * 0.5f},  // the longer last gap (100 to 250) takes one share too
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TrophyRoadEndlessProgressViewUI::CalculateProgress(c.rating, c.s), c.fraction, 1e-5) << c.rating;
    // The counts match the whole quotient of step and scale, less one: 100 / 100 - 1 = 0 and 250 /
    // 100 - 1 = 1. With a step of 250 there is thus no mark at 200.
    EXPECT_EQ(TrophyRoadEndlessProgressViewUI::GetCountContainers(Settings(0, 100, 100)), 0);
    EXPECT_EQ(TrophyRoadEndlessProgressViewUI::GetCountContainers(Settings(0, 250, 100)), 1);
}

TEST_F(EndlessCellTest, LengthsOfTheBarTheRewardAndTheCell) {
    // N = 4: 66 x 4 = 264; bar padding 30; offset 8.
    EXPECT_NEAR(cell->GetProgressLength(550, settings), 0.5f * (264 + 30) + 8, 1e-3);
    // At a fraction of 0 the offset is dropped as well, so the result is 0 and not 8.
    EXPECT_EQ(cell->GetProgressLength(800, settings), 0);
    EXPECT_EQ(cell->GetRewardLength(settings), 264 + 30 + 8 + 150);
    // The width is 794 in all: description 300, the cell's reward 180, marks 264, bar padding 30
    // and cell padding 20. The bar's own reward root of 150 is not part of it.
    EXPECT_EQ(cell->GetEndlessTrophyRoadLength(550, settings), (Mathf::Vector2{300 + 180 + 264 + 30 + 20, 490}));
    // The cell's left padding of 12 comes on top of the progress length: 147 + 8 + 12 = 167.
    EXPECT_NEAR(cell->GetLengthToCurrentProgress(550, settings, false), 0.5f * 294 + 8 + 12, 1e-3);
}

TEST_F(EndlessCellTest, TheOfferedRewardIsShownAndClaimedOnTheEndlessPath) {
    auto data = Record(true, 2);
    // Init takes the record by move, so this second pointer to the shared data is what lets the
    // test read progressReward afterwards.
    auto endless = data.endless;
    cell->Init(std::move(data));
    const auto& containers = cell->_progress->Containers();
    ASSERT_EQ(containers.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(containers[i].second->Width(), 66);
        EXPECT_EQ(containers[i].second->trophyLabel->text, std::to_string(100 * (i + 1)));
    }
    ASSERT_NE(endless->progressReward, nullptr);
    // An endless reward carries -1 in place of an arena level, and its index is the record's
    // availableRewardIndex.
    EXPECT_EQ(endless->progressReward->trophyRoadRewardId.ArenaLevel, -1);
    EXPECT_EQ(endless->progressReward->trophyRoadRewardId.RewardIndex, 2);
    EXPECT_EQ(rewards.items[0]->states, std::vector<State>{State::Available});
    EXPECT_EQ(cell->_progress->_endlessDescription->text, "A reward every 500 trophies");
    EXPECT_EQ(cell->ProgressCurrentRect()->sizeDelta.x, 111);
    std::vector<int32_t> claimed;
    cell->OnClickRewardButton.Subscribe([&](Client::Services::TrophyRoadRewardId id, Engine::Transform&) { claimed.push_back(id.RewardIndex); });
    endless->progressReward->TrophyRoadReadyToObtainButtonClickAction.Invoke(endless->progressReward->trophyRoadRewardId,
                                                                           endless->progressReward->transform());
    EXPECT_EQ(claimed, std::vector<int32_t>{2});

    cell->DeInit();
    EXPECT_EQ(rewards.items[0]->returns, 1);
    // The four containers were 66 wide while shown but come back at 250, so their width has to be
    // restored before they are returned.
    EXPECT_EQ(rewards.returned, (std::vector<float>{250, 250, 250, 250}));
    EXPECT_EQ(cell->_progress->EndlessReward(), nullptr);
    // DeInit drops subscribers added from outside too, here the test's own, so a cell that is
    // initialised again needs new subscriptions.
    EXPECT_EQ(cell->OnClickRewardButton.Count(), 0u);
}

TEST_F(EndlessCellTest, WithoutAnOfferThePreviewIsShownAndATapWhileLockedIsReported) {
    // The record's index is -1 here, yet the preview's id is expected to carry index 0.
    auto data = Record(false, -1);
    auto endless = data.endless;
    cell->Init(std::move(data));
    ASSERT_NE(endless->progressReward, nullptr);
    EXPECT_EQ(endless->progressReward->trophyRoadRewardId.RewardIndex, 0);
    EXPECT_EQ(rewards.items[0]->states, std::vector<State>{State::Locked});
    int locked = 0;
    cell->OnClickLockedReward.Subscribe([&] { ++locked; });
    endless->progressReward->LockedButtonClickAction.Invoke();
    EXPECT_EQ(locked, 1);
}

TEST_F(EndlessCellTest, NoRewardsOrATypelessRewardShowNothing) {
    struct Case {
        const char* what;
        std::function<void(Endless&)> edit;
        bool offered;
        int32_t index;
        bool description;
    };
    // The first two cases stop before the description is written. In the third the reward exists
    // and only its item is missing, so the description still appears.
    const Case cases[] = {
        {"empty reward list", [](Endless& s) { s.Rewards->clear(); }, false, -1, false},
        {"typeless preview", [](Endless& s) { s.RewardForArenaUnlock = BaseReward(); }, false, -1, false},
        {"no item for an emoji", [](Endless&) {}, true, 1, true},
    };
    for (const auto& c : cases) {
        // Each edit changes the fixture's settings in place, so they are rebuilt here to keep one
        // case from leaking into the next.
        settings = Settings(300, 500, 100);
        c.edit(settings);
        // The text component lives through all the rounds, so it is emptied to make sure that text
        // found after Init was written in this round.
        cell->_progress->_endlessDescription->text.clear();
        auto data = Record(c.offered, c.index);
        auto endless = data.endless;
        cell->Init(std::move(data));
        EXPECT_EQ(endless->progressReward, nullptr) << c.what;
        EXPECT_EQ(!cell->_progress->_endlessDescription->text.empty(), c.description) << c.what;
        cell->DeInit();
    }
    // The double keeps items in its list even after they are returned, so an empty list means that
    // none was ever made.
    EXPECT_TRUE(rewards.items.empty());
}

}  // namespace
}  // namespace Halvrek::Testing
