/*
 * Exercises the smaller battle widgets: marks for destroyed buildings and their popup, the
 * cards-left counter, the flag statuses and the side highlight. The tests build a widget's objects
 * in the rig's world, set its links by hand and, where time matters, advance frames of 0.1 s.
 * Results are read from the scene objects, such as active marks, icon colours or the playing clip,
 * and from the widget's own counters and phase. The mark count and the team conversion are plain
 * calculations and are tested without a rig.
 */
#include <gtest/gtest.h>

#include "tests/client/battle/hud/HandRig.h"
#include "client/battle/hud/HudWidgets.h"

namespace Halvrek::Client::Battle::Hud::Testing {
namespace {

struct HudWidgets : ::testing::Test, HandRig {
    BattlePortalDisplayUI& MakeMarks() {
        auto& object = rig.world.CreateUIObject("Marks");
        auto& marks = object.AddComponent<BattlePortalDisplayUI>();
        marks.tweens = &tweens;
        // Sprite 0 belongs to the player's side and sprite 1 to the opponent's; SetupPortalDisplay
        // decides which row gets which.
        marks._portalSprites = {"mine", "theirs"};
        // Both rows get three marks, the same limit that AddedBuildingMarks keeps to.
        for (auto& row : marks._displayPartsData)
            for (size_t i = 0; i < 3; ++i) {
                auto& mark = Child(object, "Mark");
                row._portalsGO[i].Set(marks, &mark);
                row._portalsImage[i].Set(marks, &mark.AddComponent<Halvrek::UI::Image>());
            }
        return marks;
    }
    // Counts the marks whose objects are active; row 0 is the left one and row 1 the right one.
    static int Shown(const BattlePortalDisplayUI& marks, size_t row) {
        int n = 0;
        for (auto& link : marks._displayPartsData[row]._portalsGO) n += link.Get(marks)->activeSelf() ? 1 : 0;
        return n;
    }
};

// The result is cut to the room left in a row of three: 2 + 3 leaves room for 1, and 3 + 1 for
// none. A negative amount adds nothing.
TEST(BuildingMarks, APortalFillsTheRowAndNothingPassesThree) {
    struct Case {
        int32_t previous, amount, added;
    };
    for (const Case c : {Case{0, 3, 3}, Case{3, 1, 0}, Case{2, 3, 1}, Case{1, 1, 1}, Case{0, -1, 0}})
        EXPECT_EQ(AddedBuildingMarks(c.previous, c.amount), c.added) << c.previous << "+" << c.amount;
}

TEST_F(HudWidgets, ADestroyedPortalFillsTheOtherRowOneMarkEveryHalfSecond) {
    BattlePortalDisplayUI& marks = MakeMarks();
    // With false the left row takes sprite 1 and the right row sprite 0.
    marks.SetupPortalDisplay(false);
    EXPECT_EQ(marks._displayPartsData[0]._portalsImage[0].Get(marks)->sprite, "theirs");
    EXPECT_EQ(marks._displayPartsData[1]._portalsImage[2].Get(marks)->sprite, "mine");
    marks.OnBuildingDestroyed(Troops::TroopType::Portal, 0);  // team 0's portal: the right row fills
    // The count is complete at once, while the marks appear one after another over the following
    // frames.
    EXPECT_EQ(marks.AmountRightBuildings(), 3);
    // Pairs of a frame number and the marks visible by then: none after 0.3 s, one after 0.5 s,
    // two after 0.9 s and all three after 1.4 s.
    const std::vector<std::pair<int, int>> expected{{3, 0}, {5, 1}, {9, 2}, {14, 3}};  // frames of 0.1 s
    int frame = 0;
    for (const auto& [at, shown] : expected) {
        while (frame < at) {
            rig.Frame();
            ++frame;
        }
        EXPECT_EQ(Shown(marks, 1), shown) << at;
    }
    EXPECT_EQ(Shown(marks, 0), 0);
    // The right row is already full, so the tower changes nothing.
    marks.OnBuildingDestroyed(Troops::TroopType::Tower, 0);
    EXPECT_EQ(marks.AmountRightBuildings(), 3);
}

TEST_F(HudWidgets, ThePopupShowsEarlierMarksSmallPopsTheNewAndHidesItself) {
    auto& object = rig.world.CreateUIObject("Popup");
    auto& popup = object.AddComponent<PopupBattlePortalDisplayUI>();
    popup.tweens = &tweens;
    auto& player = Child(object, "Player");
    auto& enemy = Child(object, "Enemy");
    popup._playerPortalDisplayGO.Set(popup, &player);
    popup._enemyPortalDisplayGO.Set(popup, &enemy);
    popup._playerPortalDisplayCanvasGroup.Set(popup, &player.AddComponent<Halvrek::UI::CanvasGroup>());
    for (auto& link : popup._playerPortalsTransforms) link.Set(popup, &Child(player, "Mark").transform());
    // This first run puts one mark on record. The 25 frames, 2.5 s, let it finish and hide the
    // popup, so the second run begins with an earlier mark to show.
    popup.StartAddDestroyedPortalAnimation(true, 1);
    rig.Frames(25);
    EXPECT_FALSE(popup.RoutineRunning());
    EXPECT_FALSE(player.activeSelf());
    // The number is a total, not an increase: after 1 and then 3 the count is 3, not 4. Mark 0 is
    // therefore shown at once at the smaller scale, while marks 1 and 2 wait for their turn.
    popup.StartAddDestroyedPortalAnimation(true, 3);
    EXPECT_TRUE(player.activeSelf());
    EXPECT_FALSE(enemy.activeSelf());
    EXPECT_EQ(popup.AmountDestroyedPortalsByPlayer(), 3);
    auto* first = popup._playerPortalsTransforms[0].Get(popup);
    EXPECT_FLOAT_EQ(first->localScale().x, 0.8f);
    EXPECT_FALSE(popup._playerPortalsTransforms[1].Get(popup)->gameObject().activeSelf());
    rig.Frames(10);  // 1 s: both new marks popped
    EXPECT_TRUE(popup._playerPortalsTransforms[2].Get(popup)->gameObject().activeSelf());
    // The marks are done, but the routine goes on until the popup has hidden itself.
    EXPECT_TRUE(popup.RoutineRunning());
}

TEST_F(HudWidgets, TheFirstCardsLeftValueOfZeroHidesTheCounterALaterZeroPlaysTheLastCard) {
    auto& object = rig.world.CreateUIObject("CardsLeft");
    auto& counter = object.AddComponent<CardsLeftControllerUI>();
    counter._cardsLeft._rootGO.Set(counter, &object);
    counter._cardsLeft._amountCardsLeftText.Set(counter, &Child(object, "Left").AddComponent<Halvrek::UI::Text>());
    counter._cardsLeft._amountCardsAfterApplyText.Set(counter, &Child(object, "After").AddComponent<Halvrek::UI::Text>());
    auto& clips = Child(object, "Clips").AddComponent<Engine::Animation>();
    clips.clips = {{"left", 1}, {"one", 1}, {"last", 1}};
    counter._cardsLeft._cardsLeftAnimation.Set(counter, &clips);
    counter._leftCardAnimationName = "left";
    counter._oneCardAnimationName = "one";
    counter._lastCardAnimationName = "last";
    // The very first value is treated on its own: zero here means there is nothing to count, and
    // the whole object goes off.
    counter.SetupNumberOfRemainingCards(0);
    EXPECT_FALSE(object.activeSelf());
    // Switched back on by hand so that the later values have an active object to play their clips
    // on.
    object.SetActive(true);
    struct Case {
        int32_t n;
        const char* clip;
    };
    // More than one card left plays "left", exactly one plays "one", and a zero that is not the
    // first value plays "last".
    for (const Case c : {Case{5, "left"}, Case{1, "one"}, Case{0, "last"}}) {
        counter.SetupNumberOfRemainingCards(c.n);
        EXPECT_EQ(clips.playingClip(), c.clip);
    }
    // The clips here have just a name and a length, so the test calls the animation events itself.
    // The texts then show the last value and that value minus one, "0" and "-1".
    counter.ChangeBottomValueAnimationEvent();
    counter.ChangeTopValueAnimationEvent();
    EXPECT_EQ(counter._cardsLeft._amountCardsLeftText.Get(counter)->text, "0");
    EXPECT_EQ(counter._cardsLeft._amountCardsAfterApplyText.Get(counter)->text, "-1");
}

struct FlagStatuses : HudWidgets {
    FlagStatusesViewUI* view = nullptr;
    int32_t localTeam = 1;
    // The lambda reads localTeam when it is called, so a test may change the team after
    // construction.
    FlagStatusesController controller{[this] { return localTeam; }};
    void SetUp() override {
        auto& object = rig.world.CreateUIObject("Flags");
        view = &object.AddComponent<FlagStatusesViewUI>();
        view->tweens = &tweens;
        view->_neutralItemColor = {0.5f, 0.5f, 0.5f, 1};
        // Indexed by the team in local terms: entry 0 is the player's own colour and entry 1 the
        // opponent's.
        view->_teamItemColors = {Mathf::Color{0, 0, 1, 1}, Mathf::Color{1, 0, 0, 1}};
        for (auto& item : view->_itemDatas) {
            auto& root = Child(object, "Item");
            // Starts off, so an active root proves that a status update reached this item.
            root.SetActive(false);
            item._root.Set(*view, &root);
            item._iconImage.Set(*view, &root.AddComponent<Halvrek::UI::Image>());
        }
        controller.Initialize(*view);
    }
    // The items follow the flag positions: the test below finds Mid at index 1 and Far at index 2.
    Halvrek::UI::Image& Icon(int i) { return *view->_itemDatas[static_cast<size_t>(i)]._iconImage.Get(*view); }
};

TEST_F(FlagStatuses, OwnersColourTheIconAndInvasionsOrContestsBlinkIt) {
    using P = Systems::FlagPositionType;
    // The arguments after the position are the owner, the invading team and whether the flag is
    // contested, with -1 for no team. An invasion alone is enough to start the blink, and no other
    // item is switched on.
    controller.UpdateStatus(P::Mid, -1, 0, false);  // nobody's, invaded by the opponent (team 0 here)
    EXPECT_TRUE(view->_itemDatas[1]._root.Get(*view)->activeSelf());
    EXPECT_FALSE(view->_itemDatas[0]._root.Get(*view)->activeSelf());
    EXPECT_EQ(Icon(1).color, view->_neutralItemColor);
    EXPECT_TRUE(view->Items.at(P::Mid)->IsFadeSequencePlaying());
    // Team 1 is the local team and becomes 0 in local terms, so the icon takes the first team
    // colour. It has no invader here; the contest makes it blink.
    controller.UpdateStatus(P::Far, 1, -1, true);  // the player's and contested
    EXPECT_EQ(Icon(2).color, (Mathf::Color{0, 0, 1, 1}));
    EXPECT_TRUE(view->Items.at(P::Far)->IsFadeSequencePlaying());
    rig.Frames(5);
    EXPECT_NEAR(Icon(2).color.a, 0.5f, 1e-3);
    // The owner's own team as invader does not count as an invasion, so the blinking stops.
    controller.UpdateStatus(P::Far, 1, 1, false);
    EXPECT_FALSE(view->Items.at(P::Far)->IsFadeSequencePlaying());
    // The alpha climbs back instead of jumping: still short of 1 after 0.5 s, and at 1 after 1.1
    // s.
    rig.Frames(5);
    EXPECT_GT(Icon(2).color.a, 0.5f);
    EXPECT_LT(Icon(2).color.a, 1);
    rig.Frames(6);
    EXPECT_FLOAT_EQ(Icon(2).color.a, 1);
}

// The local team becomes 0 and the other one 1, whichever number the server side uses, while -1
// for "nobody" passes through unchanged.
TEST(FlagTeams, TeamsInLocalTerms) {
    EXPECT_EQ(FlagStatusesController::ToLocal(-1, 1), -1);
    EXPECT_EQ(FlagStatusesController::ToLocal(1, 1), 0);
    EXPECT_EQ(FlagStatusesController::ToLocal(0, 1), 1);
    EXPECT_EQ(FlagStatusesController::ToLocal(0, 0), 0);
}

struct SideHighlight : HudWidgets {
    LocalPlayerSideUI* side = nullptr;
    Engine::Animation* clips = nullptr;
    void SetUp() override {
        auto& object = rig.world.CreateUIObject("Side");
        side = &object.AddComponent<LocalPlayerSideUI>();
        clips = &object.AddComponent<Engine::Animation>();
        // Clips of 0.3 s end within four frames, and the l and r names tell which side's settings
        // were picked.
        clips->clips = {{"lstart", 0.3f}, {"lwait", 0.3f}, {"lblink", 0.3f}, {"lend", 0.3f}, {"rstart", 0.3f}, {"rwait", 0.3f}, {"rblink", 0.3f}, {"rend", 0.3f}};
        side->_animation.Set(*side, clips);
        side->_leftSideSettings = {"lstart", "lwait", "lblink", "lend"};
        side->_rightSideSettings = {"rstart", "rwait", "rblink", "rend"};
        side->_waitTimeBeforeBlink = 1;
    }
};

TEST_F(SideHighlight, PlaysInWaitsBlinksUntilToldAndPlaysOut) {
    // Side 1 uses the right settings and side 0 the left ones.
    side->ShowHighlight(1);
    EXPECT_EQ(clips->playingClip(), "rstart");
    // 0.4 s outlasts the start clip, and the next 12 frames, 1.2 s, outlast the wait of 1 s.
    rig.Frames(4);
    EXPECT_EQ(side->CurrentPhase(), LocalPlayerSideUI::Phase::Wait);
    rig.Frames(12);
    EXPECT_EQ(side->CurrentPhase(), LocalPlayerSideUI::Phase::Blink);
    EXPECT_EQ(clips->playingClip(), "rblink");
    // 0.6 s is twice the length of the blink clip, so a blink played just once would be over by
    // now.
    rig.Frames(6);
    EXPECT_EQ(side->CurrentPhase(), LocalPlayerSideUI::Phase::Blink);  // the blink repeats
    side->HideHighlight();
    rig.Frame();
    EXPECT_EQ(clips->playingClip(), "rend");
    // 0.5 s covers the end clip, after which the object switches itself off.
    rig.Frames(5);
    EXPECT_FALSE(side->gameObject().activeSelf());
}

TEST_F(SideHighlight, AHideDuringTheWaitSkipsTheBlink) {
    side->ShowHighlight(0);
    rig.Frames(4);
    ASSERT_EQ(side->CurrentPhase(), LocalPlayerSideUI::Phase::Wait);
    // About a second of waiting would still remain; the hide cuts it short and goes straight to
    // the end clip on the next frame.
    side->HideHighlight();
    rig.Frame();
    EXPECT_EQ(side->CurrentPhase(), LocalPlayerSideUI::Phase::End);
    EXPECT_EQ(clips->playingClip(), "lend");
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Hud::Testing
