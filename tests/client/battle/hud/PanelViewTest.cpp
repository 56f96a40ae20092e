/*
 * Tests the panel's view alone, without a mediator: the tests call its methods directly, let
 * frames run and read the text, colours, scales and active flags of the widgets. Where the view
 * reports something, a listener collects what it raises. Animated results need enough frames of a
 * tenth of a second to settle, and the tests about waiting check on both sides of the limit.
 */
#include <gtest/gtest.h>

#include "tests/client/battle/hud/PanelRig.h"

namespace Halvrek::Client::Battle::Hud::Testing {
namespace {

struct PanelView : ::testing::Test, PanelRig {};

// Euler angles are read back between 0 and 360, so a turn of -87 degrees arrives as 273.
// Subtracting 360 above 180 restores the sign.
float HandAngle(const MainBattlePanelViewUI& view) {
    const float z = view._timerData._progressTransform.Get(view)->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// The hand turns from 0 with all the time left to -174 with none, so half the time gives -87.
// Minutes are not padded and seconds always have two digits: 65 seconds read 1 and 05.
TEST_F(PanelView, TheTimerWritesMinutesAndTwoDigitSecondsAndTurnsItsHand) {
    struct Case {
        int32_t seconds;
        float left;
        const char* minutes;
        const char* secondsText;
        float angle;
    };
    MainBattlePanelViewUI& view = MakePanelView();
    for (const Case c : {Case{65, 1, "1", "05", 0}, Case{600, 0.5f, "10", "00", -87}, Case{59, 0, "0", "59", -174}}) {
        view.SetupTimer(c.seconds, c.left);
        EXPECT_EQ(view._timerData._minutesText.Get(view)->text, c.minutes);
        EXPECT_EQ(view._timerData._secondsText.Get(view)->text, c.secondsText);
        EXPECT_NEAR(HandAngle(view), c.angle, 1e-3) << c.seconds;
    }
    // The last case had no time fraction left but 59 seconds on the clock, so a low fraction alone
    // does not start the pulse.
    EXPECT_FALSE(view.IsAnimatingTimer());
    view.SetupTimer(10, 0.1f);  // the authored pulse start
    EXPECT_TRUE(view.IsAnimatingTimer());
    // Half a second into the pulse the timer's root has visibly grown.
    rig.Frames(5);
    EXPECT_GT(view._timerData._rootTransform.Get(view)->localScale().x, 1.05f);
}

TEST_F(PanelView, ABarPastItsMaximumIsFullAndShowsTheMaximum) {
    MainBattlePanelViewUI& view = MakePanelView();
    view.SetupPoints(0, 30, 0, 30, false);
    EXPECT_TRUE(view._pointsPanel._root.Get(view)->activeSelf());
    // The local player on the right: the left bar takes the opponent's look.
    EXPECT_EQ(view._pointsPanel._leftPart._barImage.Get(view)->color, (Mathf::Color{1, 0, 0, 1}));
    view.SetTargetPoints(0, 45);
    view.SetTargetPoints(1, 12.75f);
    rig.Frames(30);
    EXPECT_FLOAT_EQ(view._pointsPanel._leftPart._pointsSlider.Get(view)->value(), 1);
    EXPECT_EQ(view._pointsPanel._leftPart._valueText.Get(view)->text, "30");
    EXPECT_EQ(view._pointsPanel._leftPart._maxValueText.Get(view)->text, "30");
    EXPECT_NEAR(view._pointsPanel._rightPart._pointsSlider.Get(view)->value(), 12.75f / 30, 1e-3);
    EXPECT_EQ(view._pointsPanel._rightPart._valueText.Get(view)->text, "12");
}

// Labels drop fractions, so a bar that stopped at 4.99 would read 4. Seeing 5 after four seconds
// shows that it really arrives.
TEST_F(PanelView, TheBarCreepsOntoAWholeTarget) {
    MainBattlePanelViewUI& view = MakePanelView();
    view.SetupPoints(0, 30, 0, 30, true);
    view.SetTargetPoints(2, 5);  // any team but 0 is the right bar
    rig.Frames(40);
    EXPECT_EQ(view._pointsPanel._rightPart._valueText.Get(view)->text, "5");
    EXPECT_EQ(view._pointsPanel._leftPart._valueText.Get(view)->text, "0");
}

// The first bounce ends after 0.5 seconds. The second request comes at 0.3 and the check at 0.6;
// had it restarted the clip, that would run until 0.8. Passing true touches only the left
// animation.
TEST_F(PanelView, BouncingABarWhoseBounceStillPlaysDoesNothing) {
    MainBattlePanelViewUI& view = MakePanelView();
    auto* bounce = view._pointsPanel._teamAnimations[0].Get(view);
    view.SetupPoints(0, 30, 0, 30, true);
    view.BouncePointsBar(true);
    rig.Frames(3);  // 0.3 of 0.5 s
    view.BouncePointsBar(true);
    rig.Frames(3);
    EXPECT_FALSE(bounce->isPlaying());  // a restart would still be playing
    EXPECT_FALSE(view._pointsPanel._teamAnimations[1].Get(view)->isPlaying());
}

TEST_F(PanelView, TheConcedeButtonIsFullWhileThePopupIsOpenAndHalfOtherwise) {
    MainBattlePanelViewUI& view = MakePanelView();
    auto* group = view._concedeButtonCanvasGroup.Get(view);
    view.OpenConcedePopup(true);
    // Six frames give the fade time to finish; the popup itself is simply switched on or off.
    rig.Frames(6);
    EXPECT_TRUE(view._concedePopupGO.Get(view)->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1);
    view.OpenConcedePopup(false);
    rig.Frames(6);
    EXPECT_FALSE(view._concedePopupGO.Get(view)->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(PanelView, TheBattleOverOverlayFadesInAfterASecondOfRealTime) {
    MainBattlePanelViewUI& view = MakePanelView();
    auto* overlay = view._battleOverCanvasGroup.Get(view);
    rig.loop.SetTimeScale(3);  // the battle speed does not shorten the wait
    view.ShowBattleOverStatus();
    // 0.9 seconds of real time have passed. Measured in battle time at triple speed it would be
    // 2.7, and the overlay would already be showing.
    rig.Frames(9);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    rig.Frames(2);
    EXPECT_TRUE(overlay->gameObject().activeSelf());
    // At 1.1 seconds the overlay is active but still fading, so its alpha has not reached one.
    EXPECT_LT(overlay->alpha, 1);
}

// The order matters: the buttons are gathered, the listener is added, a frame lets the view start,
// and only then is the button switched on and pressed. Comparing the whole list also shows that
// one press raises one event and not two.
TEST_F(PanelView, ButtonsGatheredFromThePanelRaiseOnePanelEvent) {
    MainBattlePanelViewUI& view = MakePanelView();
    auto& buttonObject = Child(view.gameObject(), "ConcedeButton");
    buttonObject.SetActive(false);  // inactive buttons are gathered too
    auto& uiButton = buttonObject.AddComponent<Halvrek::UI::Button>();
    auto& button = buttonObject.AddComponent<Halvrek::UI::Common::Buttons::BattleMainPanelButton>();
    button._action = BattleMainPanelButtonAction::OpenConcedePopup;
    view.CollectButtonsOnPanel();
    std::vector<BattleMainPanelButtonAction> actions;
    view.OnClickBattleMainPanelAction.AddListener([&](BattleMainPanelButtonAction a) { actions.push_back(a); });
    rig.Frame();  // the view starts
    buttonObject.SetActive(true);
    rig.Frame();
    uiButton.Press();
    EXPECT_EQ(actions, std::vector<BattleMainPanelButtonAction>{BattleMainPanelButtonAction::OpenConcedePopup});
}

TEST_F(PanelView, TheShowAnimationRevealsTheHandsFirstLayoutCardByCardOnce) {
    MainBattlePanelViewUI& view = MakePanelView();
    HandViewUI& hand = *view.HandView();
    std::vector<int32_t> revealed;
    view.OnShowCardAnimation.AddListener([&](int32_t index) { revealed.push_back(index); });
    // Asked for before the hand has any cards, so the animation has to wait for the first layout.
    view.ShowBattleUIAnimation(true);
    rig.Frames(2);
    EXPECT_TRUE(revealed.empty());  // no cards yet
    std::vector<HandCardUI*> cards;
    std::vector<HandSlotData> row, next;
    for (int i = 0; i < 6; ++i) {
        // The first two cards go to the row and the other four to the queue.
        cards.push_back(&MakeCard(2));
        (i < 2 ? row : next).push_back(Slot(*cards.back(), {i}));
    }
    hand.UpdateVisibleSlots(row);
    hand.UpdateNextSlots(next, true);
    rig.Frames(2);
    // The row's two cards and the three shown of the queue's four.
    EXPECT_EQ(revealed, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    cards[0]->PlayCardAppearAnimation();
    EXPECT_TRUE(cards[0]->gameObject().activeSelf());
    // Index 1 was reported, yet its card stays hidden, because the view only announces a card and
    // the listener here merely notes it.
    EXPECT_FALSE(cards[1]->gameObject().activeSelf());  // the panel's own listener is the mediator's
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Hud::Testing
