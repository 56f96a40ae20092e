// The trophy road's arena cell: its progress bar with containers and reward items, and the lengths
// that place the cell, its arena card and its reward steps.
#include "tests/client/progression/trophy_road/ListLayoutRig.h"

namespace Halvrek::Testing {
namespace {

using namespace ListLayoutRig;

// The tests check the arena cell in two ways: its length formulas are called directly with small
// arenas, and whole cells are taken through Init, clicks and DeInit with records from the fixture.
// The formulas need no Init, only the sizes set when the cell was built. After Init the bar's
// containers, the reward items and the signals are compared with the road's settings, and after
// DeInit the factory double shows what was handed back. One test repeats this on a copy of the
// cell to show that it shares nothing with its template.
TEST_F(ListLayoutTest, EveryGapBetweenThresholdsTakesTheSameShareOfTheBar) {
    auto a = Arena(0, 0, {{100, BaseReward(RewardType::Gold, 1)}, {300, BaseReward(RewardType::Gold, 1)}});
    auto next = Arena(1, 600, {});
    // The models are null because these formulas need only the settings, and the pairs point at
    // the locals above, which must outlive them.
    const ArenaModelAndSettings from{nullptr, &a}, to{nullptr, &next};
    EXPECT_EQ(TrophyRoadProgressViewUI::GenerateDynamicProgress(from, to), (std::vector<int32_t>{0, 100, 300, 600}));
    struct Case {
        float rating, fraction;
    };
    // Three gaps each take a third, whatever their width. For 450, halfway from 300 to 600, that
    // gives 2/3 + 0.5 x 1/3 = 5/6. Ratings below the first or above the last threshold are clamped
    // to 0 and 1.
    const Case cases[] = {{-5, 0}, {0, 0}, {50, 1.0f / 6}, {100, 1.0f / 3}, {200, 0.5f}, {300, 2.0f / 3}, {450, 5.0f / 6},
                          {600, 1}, {900, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(TrophyRoadProgressViewUI::CalculateProgress(c.rating, from, to), c.fraction, 1e-6) << c.rating;
    // Length: p x 250 x (rewards with a type + 1) + padding 24 - offset 8.
    EXPECT_NEAR(cell->GetProgressLength(200, from, to, true), 0.5f * 250 * 3 + 24 - 8, 1e-3);
    // With the last argument false the result is 0, although the same rating gave 0.5 x 750 + 16 =
    // 391 above; padding and offset are left out too.
    EXPECT_EQ(cell->GetProgressLength(200, from, to, false), 0);
    // An arena that is its own next arena has no bar to fill, which is the form Record gives to
    // the last arena.
    EXPECT_EQ(cell->GetProgressLength(200, from, from, true), 0);
    // Without rewards the bar is still one container's length, 250 x (0 + 1), and 700 lies past
    // the next arena's 600, so it is full: 250 + 24 - 8 = 266.
    auto bare = Arena(0, 0, {});
    EXPECT_NEAR(cell->GetProgressLength(700, {nullptr, &bare}, to, true), 250 + 24 - 8, 1e-3);
    // A reward without a type still takes its step, but adds no container length.
    EXPECT_NEAR(cell->GetProgressLength(200, A(0), A(1), true), 0.4f * 250 * 4 + 24 - 8, 1e-3);
}

TEST_F(ListLayoutTest, TheLengthsOfACellAndOfItsParts) {
    // Cards 200, arena card 320 (360 themed), containers 250, margins 125, bar padding 24, border 40,
    // vertical padding 10, height 500; the arena has 2 rewards.
    auto a = Arena(0, 0, {{100, BaseReward(RewardType::Gold, 1)}, {300, BaseReward(RewardType::Gold, 1)}});
    ProgressViewData progress;
    progress.arena = {nullptr, &a};
    AvailableCardsData cardsData{{"archer"}};
    AvailableCardsData noCards;
    struct Case {
        const char* what;
        int32_t count;
        bool themed, includeRewards, half, withCards;
        float length;
    };
    // The border and the second margin join only when the count reaches the arena's 2 rewards, so
    // reward 1 lies 250 + 125 + 40 = 415 beyond reward 0. The half flag depends on includeRewards:
    // with rewards it takes off 125, which ends the length in the middle of the last container,
    // and without them it halves the arena card, 320 to 160.
    const Case cases[] = {
        {"cell", 2, false, true, false, true, 200 + 40 + (500 + 250 + 24) + 320 + 10},
        {"themed cell without cards", 2, true, true, false, false, 40 + 774 + 360 + 10},
        {"start of the bar", 0, false, false, false, true, 200 + 320 + 10},
        {"middle of the arena card", 0, false, false, true, true, 200 + 160 + 10},
        {"reward 0", 1, false, true, true, true, 200 + (250 + 125 + 24 - 125) + 320 + 10},
        {"reward 1", 2, false, true, true, true, 200 + 40 + (500 + 250 + 24 - 125) + 320 + 10},
    };
    for (const auto& c : cases) {
        // An empty card list removes the strip's 200 from the length, though the strip itself
        // keeps its minWidth.
        const auto size = cell->GetItemLength(c.count, progress, c.withCards ? cardsData : noCards, c.themed, c.includeRewards, c.half);
        EXPECT_EQ(size.x, c.length) << c.what;
        EXPECT_EQ(size.y, 510) << c.what;
    }
    // An arena without rewards: border and both margins; the last arena: no bar at all.
    auto bare = Arena(0, 0, {});
    // A count of 0 also equals the number of rewards here, so the border is included: 40 + 250 +
    // 24 + 320 + 10 = 644.
    ProgressViewData bareProgress;
    bareProgress.arena = {nullptr, &bare};
    EXPECT_EQ(cell->GetItemLength(0, bareProgress, noCards, false).x, 40 + 250 + 24 + 320 + 10);
    // The arena still has its two rewards, but the flag alone takes the bar's 774 out of the
    // length; the border stays.
    progress.useLastArenaProgress = true;
    EXPECT_EQ(cell->GetItemLength(2, progress, cardsData, false).x, 200 + 40 + 320 + 10);
}

TEST_F(ListLayoutTest, ACellBuildsItsBarFromTheArenasRewards) {
    Init(Record(0, false));
    const auto& containers = cell->_progressViewUi->Containers();
    ASSERT_EQ(containers.size(), 5u);  // First, gold, emoji, card, Last: the typeless reward has none
    const std::vector<Type> types{Type::First, Type::Default, Type::Default, Type::Default, Type::Last};
    // Containers take the thresholds in order, and the typeless reward's 200 is not skipped. The
    // emoji, due at 300, is therefore labelled 200, and Last shows 400 where the next arena starts
    // at 500.
    const std::vector<std::string> labels{"0", "100", "200", "300", "400"};  // shifted by the typeless threshold
    for (size_t i = 0; i < containers.size(); ++i) {
        EXPECT_EQ(containers[i].first, types[i]) << i;
        EXPECT_EQ(containers[i].second->trophyLabel->text, labels[i]) << i;
        EXPECT_EQ(containers[i].second->transform().localScale(), (Engine::Vector3{1, 1, 1})) << i;
    }
    // An assertion that stops the test is needed here, since the lines below index the items.
    ASSERT_EQ(rewards.items.size(), 2u);  // the emoji has no trophy-road item
    EXPECT_EQ(rewards.items[0]->trophyRoadRewardId.RewardIndex, 0);
    EXPECT_EQ(rewards.items[1]->trophyRoadRewardId.RewardIndex, 3);
    EXPECT_EQ(rewards.items[1]->transform().localPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(rewards.items[0]->states, std::vector<State>{State::Obtained});  // states go by position
    EXPECT_EQ(rewards.items[1]->states, std::vector<State>{State::Locked});
    EXPECT_EQ(cell->ProgressCurrentRect()->sizeDelta.x, 300);
    EXPECT_EQ(cell->MaximumCurrentRect()->sizeDelta.x, 420);
    EXPECT_TRUE(cell->_progressViewUi->gameObject().activeSelf());
    EXPECT_TRUE(cell->_availableCardsUi->gameObject().activeSelf());
    EXPECT_EQ(cell->_arenaUi->ArenaId(), 0);
    ASSERT_EQ(cell->_audioButtons.size(), 1u);
    // Init may rebuild the layout once only, after however many parts it has filled.
    EXPECT_EQ(cell->_rootLayoutGroup->rebuilds(), 1);

    std::vector<std::string> clicks;
    cell->OnClickRewardButton.Subscribe([&](TrophyRoadRewardId id, Engine::Transform&) {
        clicks.push_back("reward " + std::to_string(id.ArenaLevel) + "/" + std::to_string(id.RewardIndex));
    });
    cell->OnClickLockedReward.Subscribe([&] { clicks.push_back("locked"); });
    cell->OnClickArena.Subscribe([&](int32_t index) { clicks.push_back("arena " + std::to_string(index)); });
    rewards.items[1]->TrophyRoadReadyToObtainButtonClickAction.Invoke(rewards.items[1]->trophyRoadRewardId, rewards.items[1]->transform());
    rewards.items[0]->LockedButtonClickAction.Invoke();
    cell->_arenaUi->OnTapArena();
    EXPECT_EQ(clicks, (std::vector<std::string>{"reward 0/3", "locked", "arena 0"}));

    cell->DeInit();
    EXPECT_EQ(rewards.items[0]->returns + rewards.items[1]->returns, 2);
    // The two outer containers are 125 wide and the reward containers 250, listed in the order of
    // the bar.
    EXPECT_EQ(rewards.returned, (std::vector<float>{125, 250, 250, 250, 125}));
    EXPECT_TRUE(cell->_progressViewUi->Containers().empty());
    EXPECT_EQ(cell->ItemData().progress->rewardItemsUi, nullptr);
    // The counts are unsigned, so a sum of 0 means that each of the three signals has lost its
    // subscribers.
    EXPECT_EQ(cell->OnClickRewardButton.Count() + cell->OnClickLockedReward.Count() + cell->OnClickArena.Count(), 0u);
    // The double still holds the returned item, so its button can be pressed again. The press must
    // no longer reach the cell, and the click list stays at three.
    rewards.items[1]->TrophyRoadReadyToObtainButtonClickAction.Invoke({}, rewards.items[1]->transform());
    EXPECT_EQ(clicks.size(), 3u);
}

// A cell made from the template builds its bar, arena card and buttons in its own parts; the template's stay empty.
TEST_F(ListLayoutTest, ACellCopiedFromTheTemplateDrivesItsOwnParts) {
    auto& copy = world.Instantiate(cell->gameObject());
    auto* clone = copy.GetComponent<TrophyRoadItemUI>();
    ASSERT_NE(clone, nullptr);
    // Climbs from a part through its parents until it meets the copy's root. A null part yields
    // false, so a reference lost in copying fails the check as well.
    const auto under = [&copy](const Engine::Component* part) {
        for (const Engine::Transform* t = part ? &part->transform() : nullptr; t; t = t->parent())
            if (t == &copy.transform()) return true;
        return false;
    };
    // After copying, each of these references has to point into the copy; one still pointing at
    // the template would make the copy draw into the template's parts.
    for (const Engine::Component* part : std::initializer_list<const Engine::Component*>{
             clone->_root, clone->_rootLayoutGroup, clone->_rightBorderRoot, clone->_arenaUi, clone->_progressViewUi,
             clone->_availableCardsUi, clone->_availableCardsUi->_rootLayoutElement, clone->_progressViewUi->_rewardContainersRoot})
        EXPECT_TRUE(under(part));
    ASSERT_EQ(clone->_audioButtons.size(), 1u);
    EXPECT_TRUE(under(clone->_audioButtons[0]));

    // The fixture's own Init works on the template cell, so the copy is initialised directly with
    // the same services.
    clone->Init(Record(0, false), uiAudio, trophyRoad, hub, cards, themes, tweens);
    const auto& containers = clone->_progressViewUi->Containers();
    ASSERT_EQ(containers.size(), 5u);
    for (const auto& [type, container] : containers) EXPECT_TRUE(under(container.Get()));
    EXPECT_EQ(containers[1].second->trophyLabel->text, "100");
    EXPECT_EQ(clone->_rootLayoutGroup->rebuilds(), 1);
    EXPECT_TRUE(cell->_progressViewUi->Containers().empty());
    EXPECT_EQ(cell->_progressViewUi->transform().childCount(), 0u);
    EXPECT_EQ(cell->_rootLayoutGroup->rebuilds(), 0);
    std::vector<int32_t> arenas;
    clone->OnClickArena.Subscribe([&](int32_t index) { arenas.push_back(index); });
    // Tapping the template's card must not reach the copy's subscriber, which would happen if the
    // two shared one arena card.
    cell->_arenaUi->OnTapArena();
    EXPECT_TRUE(arenas.empty());
    clone->_arenaUi->OnTapArena();
    EXPECT_EQ(arenas, std::vector<int32_t>{0});
    clone->DeInit();
}

TEST_F(ListLayoutTest, TheLastArenasBarIsHiddenWithOneNarrowContainerAtTheEndlessMinimum) {
    auto data = Record(1, true);
    // The list is emptied before the record is moved into Init, and an empty list is what hides
    // the card strip.
    data.cards->availableCardsCode.clear();
    Init(std::move(data));
    EXPECT_FALSE(cell->_progressViewUi->gameObject().activeSelf());
    EXPECT_FALSE(cell->_availableCardsUi->gameObject().activeSelf());
    const auto& containers = cell->_progressViewUi->Containers();
    ASSERT_EQ(containers.size(), 1u);
    EXPECT_EQ(containers[0].first, Type::Last);
    // This lone container is narrowed to 51 while shown and handed back at 125, the width a Last
    // container also had in the full bar.
    EXPECT_EQ(containers[0].second->Width(), 51);
    EXPECT_EQ(containers[0].second->trophyLabel->text, "900");
    EXPECT_TRUE(rewards.items.empty());
    cell->DeInit();
    EXPECT_EQ(rewards.returned, std::vector<float>{125});
}

}  // namespace
}  // namespace Halvrek::Testing
