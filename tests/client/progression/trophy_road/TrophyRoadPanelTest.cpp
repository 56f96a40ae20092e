// The trophy road panel's mediator and view over a three-arena road moved by the real trophy-road
// commands: the records, the opening scroll, claims, applied rewards, navigation and the view's maths.
#include "tests/client/progression/trophy_road/TrophyRoadPanelRig.h"

#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Testing {
namespace {

using namespace TrophyRoadPanelRig;

// At 220 trophies with a maximum of 450, arena 1 (200 to 400) is the current one and arena 2 (from
// 400) is the maximum one, so the two flags fall on different records. The second half moves the
// trophies to 1050 and checks that the update changes the same record objects instead of making
// new ones.
TEST_F(TrophyRoadPanelTest, OneRecordPerArenaThenTheEndlessRecordRebuiltInPlace) {
    Reached(220, 450, {0, 1, 2});
    auto mediator = Mediator();
    mediator->UpdateTrophyRoadData();
    // Held by reference, so the checks after the second update read the mediator's live records
    // and not a copy.
    const auto& records = mediator->Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(list.source, mediator.get());
    EXPECT_EQ(mediator->GetNumberOfCells(list), 4);
    struct Expect {
        bool current, maximum, last;
        std::vector<RewardState> states;
    };
    // One row per arena, in index order: arena 0 has two claimable rewards, arena 1 has one and
    // arena 2 has none. Being last and being the maximum coincide here only because 450 lies in
    // the last arena.
    const Expect expect[] = {{false, false, false, {RewardState::Available, RewardState::Available}},
                             {true, false, false, {RewardState::Available}},
                             {false, true, true, {}}};
    for (size_t i = 0; i < 3; ++i) {
        const auto& r = *records[i];
        ASSERT_TRUE(r.arena) << i;
        EXPECT_EQ(r.arena->index, static_cast<int32_t>(i));
        EXPECT_EQ(r.arena->isCurrent, expect[i].current) << i;
        EXPECT_EQ(r.arena->isMaximum, expect[i].maximum) << i;
        EXPECT_EQ(r.arena->isLastArena, expect[i].last) << i;
        EXPECT_EQ(r.progress->useLastArenaProgress, expect[i].last) << i;
        EXPECT_EQ(r.progress->rewardStates, expect[i].states) << i;
        EXPECT_EQ(r.arena->sprite, "loc" + std::to_string(i) + "ArenaPlaceholder");
        EXPECT_EQ(r.cards->availableCardsCode, std::vector<std::string>{"archer"});
        EXPECT_EQ(r.rating, 220);
        EXPECT_EQ(r.maxPoints, 450);
        // The arena records point at the same endless part as the fourth record, so a change to it
        // shows in all of them.
        EXPECT_EQ(r.endless, records[3]->endless);
        EXPECT_GT(mediator->GetCellViewSize(list, static_cast<int32_t>(i)), 0);
    }
    EXPECT_TRUE(records[3]->isEndless);
    EXPECT_FALSE(records[3]->arena);
    // The maximum of 450 is below the endless start of 1000, so there is no endless reward to
    // claim and the index is -1.
    EXPECT_EQ(records[3]->endless->availableRewardIndex, -1);
    // Arena 1's bar for 220 trophies (thresholds 200, 250, 400): a third of two gaps over 250 x 2, minus 8.
    EXPECT_NEAR(records[1]->progress->currentProgressLength, (0.4f * 0.5f) * 500 - 8, 1e-3);

    // Taken before the second update so that the pointers can be compared after it. The raw
    // pointer checks the record's identity and the shared one checks its arena part.
    const auto* first = records[0].get();
    const auto arenaPart = records[1]->arena;
    // 1050 is past the endless start of 1000, and all the arenas stay viewed, so only the trophies
    // and the maximum differ from the first update.
    Reached(1050, 1050, {0, 1, 2});
    mediator->UpdateTrophyRoadData();
    EXPECT_EQ(records[0].get(), first);
    EXPECT_EQ(records[1]->arena, arenaPart);
    EXPECT_FALSE(arenaPart->isCurrent);  // at the endless minimum no arena is current or maximum
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(records[i]->arena->isMaximum);
    EXPECT_TRUE(records[3]->endless->hasAvailableReward);  // the road offered an endless reward
}

// With no arena viewed, Show marks arenas 0 to 2 viewed in the model at once, while the record of
// the newest one stays locked on screen until the opening routine has played its animation.
TEST_F(TrophyRoadPanelTest, ANewlyReachedArenaIsMarkedViewedShownLockedThenUnlocked) {
    Reached(420, 420, {});
    auto mediator = Mediator();
    // Drops whatever the set-up fired, so that the signals collected below come from Show alone.
    rig.fired.clear();
    mediator->Show();
    // One reload, at scroll position 0: the opening starts from the beginning of the road.
    EXPECT_EQ(list.reloads, std::vector<float>{0});
    std::vector<SharedLogic::MetaModels::CommandArgs> shown;
    for (const auto& f : rig.fired)
        if (f.name == "ShowArenaSignal") shown.push_back(f.args);
    // One signal for each unviewed arena, in ascending order. The vector comparison also fails on
    // a repeated or an extra signal.
    EXPECT_EQ(shown, (std::vector<SharedLogic::MetaModels::CommandArgs>{SharedLogic::MetaModels::CommandArguments::Args(0),
                                                                        SharedLogic::MetaModels::CommandArguments::Args(1),
                                                                        SharedLogic::MetaModels::CommandArguments::Args(2)}));
    const auto arena = mediator->Records()[2]->arena;
    EXPECT_TRUE(arena->isViewed);
    EXPECT_TRUE(arena->isLocked);
    EXPECT_TRUE(mediator->OpeningRoutineRunning());
    // From here the opening only animates: the model (hashed, and checked against the server's) is
    // left to the commands.
    const SharedLogic::MetaModels::MetaModel before = *rig.model;
    // After 1.1 s the unlock animation has started, but the record is still locked. The next 1.3
    // s, 2.4 s in all, take the routine past the unlock and to its end.
    RunSeconds(1.1);
    EXPECT_EQ(view->_arenaUnclokAnimation->plays, 1);
    EXPECT_TRUE(arena->isLocked);
    RunSeconds(1.3);
    EXPECT_FALSE(arena->isLocked);
    EXPECT_TRUE(*rig.model == before);
    // The unlock seen above is a state of the record only. The model's own flag stays false.
    EXPECT_FALSE(trophyRoad.GetArenaByLevel(2).Model->IsUnlocked) << "the screen unlocks no arena in the model";
    EXPECT_FALSE(mediator->OpeningRoutineRunning());
    // A second Show of the same panel does not run the opening again.
    rig.fired.clear();
    mediator->Show();
    // The count is still 1 because the list was not reloaded by the second Show.
    EXPECT_EQ(list.reloads.size(), 1u);
    EXPECT_FALSE(mediator->OpeningRoutineRunning());
    EXPECT_EQ(journal.lines.front(), "music 3");
}

// When every reached arena is already viewed there is nothing to unlock, so Show goes straight to
// scrolling and the routine ends within the second that is run here.
TEST_F(TrophyRoadPanelTest, AViewedArenaScrollsToTheCurrentTrophies) {
    Reached(220, 450, {0, 1, 2});
    auto mediator = Mediator();
    mediator->Show();
    RunSeconds(1);
    const float target = mediator->GetTrophyPosition();
    const float cell0 = mediator->GetCellViewSize(list, 0);
    // The position is a sum along the road: the whole of cell 0, the x of arena 1's own item
    // length, then the filled part of its progress bar.
    EXPECT_NEAR(target, cell0 + arenaCell->GetItemLength(0, *mediator->Records()[1]->progress, *mediator->Records()[1]->cards, false, false).x +
                            mediator->Records()[1]->progress->currentProgressLength,
                1e-3);
    // Centred: position - half the screen; the content's x is at most 1.
    EXPECT_NEAR(view->ContentRect()->anchoredPosition().x, std::min(1.0f, -(target - 500)), 1e-3);
    EXPECT_FALSE(mediator->OpeningRoutineRunning());
}

// The first number of a reward id picks the path: an arena's index leads to the arena reward
// signal and -1 leads to the endless one. 1250 trophies make both kinds of reward claimable.
TEST_F(TrophyRoadPanelTest, ClaimsTakeTheArenaOrTheEndlessPath) {
    Reached(1250, 1250, {0, 1, 2});
    auto mediator = Mediator();
    mediator->UpdateTrophyRoadData();
    auto& item = world.CreateUIObject("TappedItem");
    // A position that is not the origin, so that the start of the flying reward can be told from a
    // default one.
    item.transform().SetPosition({40, 60, 0});
    rig.fired.clear();
    mediator->RewardButtonClicked({0, 0}, item.transform());
    ASSERT_EQ(rig.Names(), std::vector<std::string>{"IssueTrophyRoadRewardSignal"});
    ASSERT_EQ(gains->size(), 1u);  // the applied gold flies in from the tapped item
    EXPECT_EQ((*gains)[0].amount, 100);
    EXPECT_EQ((*gains)[0].startPos, (Mathf::Vector3{40, 60, 0}));
    // The record is already updated when the click returns; no frame has to run in between.
    EXPECT_EQ(mediator->Records()[0]->progress->rewardStates[0], RewardState::Obtained);

    rig.fired.clear();
    // Read before the click, because the click moves the obtained count and with it the index that
    // would be returned.
    const int32_t index = trophyRoad.GetEndlessRewardIndex();
    mediator->RewardButtonClicked({-1, index}, item.transform());
    // The obtained count moves before the issue; the rebuild after the applied reward offers the next one.
    ASSERT_GE(rig.fired.size(), 2u);
    EXPECT_EQ(rig.fired[0].name, "ChangeEndlessRewardsIndex");
    EXPECT_EQ(rig.fired[1].name, "IssueTrophyRoadEndlessRewardSignal");
    EXPECT_EQ(rig.fired[1].args[0], SharedLogic::MetaModels::CommandArguments::Args(index)[0]);

    rig.fired.clear();
    mediator->RewardButtonClicked({0, 0}, item.transform());  // already obtained
    // A repeated click on an obtained reward is dropped before any signal, so it cannot issue the
    // reward twice.
    EXPECT_TRUE(rig.fired.empty());
}

// The same callback is run twice, first with the view active and then with it inactive. The second
// run must add no flying gain.
TEST_F(TrophyRoadPanelTest, AppliedRewardsAnimateOnlyWhileThePanelIsShown) {
    Reached(220, 450, {0, 1, 2});
    auto mediator = Mediator();
    // Builds a group of a single reward, with the group's type equal to the reward's own type.
    auto group = [](RewardType type, int32_t value) {
        RewardGroup g;
        g.rewardType = type;
        g.Rewards = std::make_shared<RewardGroup::RewardArray>();
        g.Rewards->emplace_back(BaseReward(type, value));
        return g;
    };
    mediator->OnApplyRewardGroup({group(RewardType::Gem, 5), group(RewardType::AccessBattleMode, 0)}, 1);
    // Two groups but one gain: the gems fly in, while the battle mode access closes the panel and
    // opens the variants instead.
    ASSERT_EQ(gains->size(), 1u);
    EXPECT_EQ((*gains)[0].currencyType, SharedLogic::Shop::CurrencyType::Gems);
    EXPECT_EQ(journal.lines.back(), "variants");
    // The entry just before the last, so the panel closes first and the variants open after it.
    EXPECT_EQ(*(journal.lines.end() - 2), "close");
    EXPECT_TRUE(closes->empty());  // closed by the reward, not through the navigation
    EXPECT_FALSE(currency.views.empty());

    // Hiding the view's object is enough for the mediator to treat the panel as not shown; no call
    // to the mediator is needed.
    view->gameObject().SetActive(false);
    mediator->OnApplyRewardGroup({group(RewardType::Gold, 5)}, 2);
    // Still the one gain from the gems, as the gold applied to the hidden panel is not animated.
    EXPECT_EQ(gains->size(), 1u);
}

TEST_F(TrophyRoadPanelTest, NavigationLockedRewardsAndArenaInfo) {
    Reached(0, 0, {0});
    auto mediator = Mediator();
    mediator->UpdateTrophyRoadData();
    // Entries from the set-up would otherwise stand in front of the ones compared below.
    journal.lines.clear();
    for (auto a : {UINavigationAction::OnClickGold, UINavigationAction::OnClickGem, UINavigationAction::OnClickMenu,
                   UINavigationAction::OnClickConfirm, UINavigationAction::OnClickHome})
        mediator->ClickNavigationButton(a);
    // Five actions leave four lines, in the order of the clicks, and the close among them is also
    // recorded once as a navigation close.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"shop 2", "shop 0", "close", "music scene"}));
    EXPECT_EQ(closes->size(), 1u);
    mediator->OnClickLockedReward();
    // A locked reward answers with a message key and does nothing to the road's state here.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"TrophyRoad/OnClickLockedReward"});
}

// The view alone turns a road position into the content's x, keeps it within the road's ends and
// shows the highest rank only when it differs from the current one.
TEST_F(TrophyRoadPanelTest, ThePanelsViewScrollsWithinTheRoadAndTellsTheHighestRank) {
    auto mediator = Mediator();
    struct Case {
        float position;
        bool centred;
        float x;
    };
    // The screen is 1000 wide and the content 5000, so x stays between -4000 and 1. Centring first
    // takes off half a screen: 2500 gives -(2500 - 500) = -2000, while 200 gives 300, which is
    // limited to 1.
    const Case cases[] = {{200, false, -200}, {-300, false, 1}, {200, true, 1}, {9000, false, 1000 - 5000}, {2500, true, -2000}};
    for (const auto& c : cases) {
        view->GoToPosition(c.position, false, c.centred);
        EXPECT_EQ(view->ContentRect()->anchoredPosition().x, c.x) << c.position;
    }
    // With the second argument true the view moves over time, so frames have to run before the
    // position is checked. The cases above land at once.
    view->GoToPosition(1200, true, false);
    RunSeconds(0.6);
    EXPECT_NEAR(view->ContentRect()->anchoredPosition().x, -1200, 1e-3);

    // The current 100 is below the highest 300, so the block is shown with the date as day, month
    // and year. With 300 against 300 it is hidden again.
    view->UpdateHighestRankData(100, 300, Wire::DateTime(2024, 3, 5, 10, 0, 0, Wire::DateTimeKind::Utc));
    EXPECT_EQ(view->_highestRankDate->text, "05.03.2024");
    EXPECT_EQ(view->_highestRankTrophy->text, "300");
    EXPECT_TRUE(view->_highestRankRoot->gameObject().activeSelf());
    view->UpdateHighestRankData(300, 300, Wire::DateTime(2024, 3, 5, 10, 0, 0, Wire::DateTimeKind::Utc));
    EXPECT_FALSE(view->_highestRankRoot->gameObject().activeSelf());
    int32_t index = 0;
    // The index comes back through the reference: the first available reward, here 1 because 0 is
    // obtained, or -1 when there is none, which also overwrites the value left by the earlier
    // call.
    EXPECT_TRUE(TrophyRoadLobbyPanelMediatorUI::ContainsAvailableReward({RewardState::Obtained, RewardState::Available}, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(TrophyRoadLobbyPanelMediatorUI::ContainsAvailableReward({RewardState::Locked}, index));
    EXPECT_EQ(index, -1);
}

// Each themed arena gets a clone of its template, taken inactive from the pool root. Its animation
// does not play by itself: the scroll callback sets its time from where the arena stands on the
// screen.
TEST_F(TrophyRoadPanelTest, ThemedArenasGetFrozenArtWhoseTimeFollowsTheScreenPosition) {
    // Arenas 0 and 2 are themed, arena 1 is not; arena 2's art template is missing.
    themes.themed = {0, 2};
    auto& art = world.CreateUIObject("Art0");
    auto& artTemplate = art.AddComponent<TrophyRoadThemedArena>();
    // The animation sits on the template's own object, so a clone carries an animation of its own,
    // which the check on the lent arena's object relies on.
    artTemplate._animation = &art.AddComponent<Engine::Animation>();
    artTemplate._animation->clips = {{"Idle", 4}};
    arts[0] = &artTemplate;
    view->_arenasPoolRoot = &world.CreateUIObject("Pool").transform();
    // The centre at x 500 and the offset of 2 fix the bounds used by the cases at the end.
    view->_centreRectTransform->SetPosition({500, 0, 0});
    view->_animationOffset = 2;
    Reached(220, 450, {0, 1, 2});
    auto mediator = Mediator();
    auto* lent = mediator->GetArenaWithAnimation(0);
    ASSERT_NE(lent, nullptr);
    EXPECT_NE(lent, &artTemplate);
    EXPECT_FALSE(lent->gameObject().activeSelf());
    EXPECT_TRUE(lent->IsFrozen());
    EXPECT_EQ(&lent->_animation->gameObject(), &lent->gameObject());  // its own clip, not the template's
    EXPECT_EQ(lent->transform().parent(), view->_arenasPoolRoot);
    // Three ways to get null: arena 1 is not themed, arena 2 is themed but has no template, and
    // arena 9 does not exist on this road.
    EXPECT_EQ(mediator->GetArenaWithAnimation(1), nullptr);
    EXPECT_EQ(mediator->GetArenaWithAnimation(2), nullptr);
    EXPECT_EQ(mediator->GetArenaWithAnimation(9), nullptr);
    mediator->UpdateTrophyRoadData();
    // The update puts the instance lent before into the record and does not make a second clone.
    EXPECT_EQ(mediator->Records()[0]->arena->animationArena, lent);
    // Screen 1000 wide, centre 500, offset 2: the bounds are 250 and 750.
    struct Case {
        float x, time;
    };
    // Time runs against x over the 4 s clip: 0 at the right bound of 750, 4 at the left bound of
    // 250, and 2 halfway at 500. Positions beyond a bound keep that bound's time, as 2000 and -300
    // show.
    for (const Case c : {Case{750, 0}, Case{250, 4}, Case{500, 2}, Case{2000, 0}, Case{-300, 4}}) {
        lent->transform().SetPosition({c.x, 0, 0});
        mediator->OnScrollRectChanged();
        EXPECT_FLOAT_EQ(lent->AnimationTime(), c.time) << c.x;
    }
}

}  // namespace
}  // namespace Halvrek::Testing
