/*
 * Drives the auto-battle widget on a UI built in code and checks what the player would see: the
 * hint that invites a tap, the labels, the availability look and the bouncing button. The fixture
 * wires the widget's references by hand and starts with both hints hidden. Tests step the frames
 * themselves, so a delay or lifetime is checked by looking just before and just after it ends. An
 * invitation that has run out is spent, and showing it again does nothing until it has been
 * stopped.
 */
#include <gtest/gtest.h>

#include "client/battle/hud/AutoBattleControlViewUI.h"
#include "client/shell/util/LocalizationTable.h"
#include "tests/client/battle/hud/HandRig.h"

namespace Halvrek::Client::Battle::Hud::Testing {
namespace {

struct AutoBattleControl : ::testing::Test, HandRig {
    AutoBattleControlViewUI* widget = nullptr;
    Engine::GameObject* tip = nullptr;
    Engine::GameObject* empty = nullptr;
    void SetUp() override {
        auto& object = rig.world.CreateUIObject("AutoBattle");
        widget = &object.AddComponent<AutoBattleControlViewUI>();
        widget->CustomInject(&tweens);
        widget->_canvasGroup.Set(*widget, &object.AddComponent<Halvrek::UI::CanvasGroup>());
        auto& button = Child(object, "Button");
        widget->_botControlButton.Set(*widget, &button);
        widget->_autoBotControlImage.Set(*widget, &button.AddComponent<Halvrek::UI::Image>());
        widget->_autoBotControlText.Set(*widget, &Child(object, "Label").AddComponent<Halvrek::UI::Text>());
        widget->_battleSpeedText.Set(*widget, &Child(object, "Speed").AddComponent<Halvrek::UI::Text>());
        widget->_uiGrayscaleMaterial = "grey";
        tip = &Child(object, "Tip");
        tip->SetActive(false);
        widget->_clickAutoSoftTipTransform.Set(*widget, dynamic_cast<Engine::RectTransform*>(&tip->transform()));
        empty = &Child(object, "Empty");
        empty->SetActive(false);
        widget->_emptyCounterSoftTip.Set(*widget, empty);
    }
    // LocalizationTable::Current() outlives the fixture, so without this a text set by one test
    // would still be there for the next.
    void TearDown() override { LocalizationTable::Current().Clear(); }
};

TEST_F(AutoBattleControl, AnInvitationWithoutDelayShowsAtOnceAndGoesTenSecondsLater) {
    widget->ShowClickAutoSoftTip(0);
    EXPECT_TRUE(tip->activeSelf());
    // The counts fit frames of a tenth of a second: ten seconds are 100 frames, so 99 is just
    // short of the end and 101 just past it.
    rig.Frames(99);
    EXPECT_TRUE(tip->activeSelf());
    rig.Frames(2);
    EXPECT_FALSE(tip->activeSelf());
    widget->ShowClickAutoSoftTip(0);  // held until stopped: nothing
    rig.Frames(3);
    EXPECT_FALSE(tip->activeSelf());
    widget->StopClickAutoSoftTip();
    widget->ShowClickAutoSoftTip(0);
    EXPECT_TRUE(tip->activeSelf());
}

TEST_F(AutoBattleControl, TheInvitationWaitsItsDelayAndYieldsToTheNoTokenHint) {
    widget->ShowClickAutoSoftTip(2);
    rig.Frames(19);
    EXPECT_FALSE(tip->activeSelf());
    rig.Frames(2);
    EXPECT_TRUE(tip->activeSelf());
    widget->StopClickAutoSoftTip();
    EXPECT_FALSE(tip->activeSelf());
    widget->ShowClickAutoSoftTip(1);
    // The no-token hint comes up during the wait. Twelve frames go past the delay of one second,
    // and the invitation must still stay away.
    empty->SetActive(true);
    rig.Frames(12);
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(AutoBattleControl, LabelsSpeedAndAvailability) {
    LocalizationTable::Current().SetText("MainBattlePanel/AutoOn", "Auto: on");
    widget->UpdateBotControl(true);
    EXPECT_EQ(widget->_autoBotControlText.Get(*widget)->text, "Auto: on");
    widget->UpdateBattleSpeed(2);
    EXPECT_EQ(widget->_battleSpeedText.Get(*widget)->text, "2x");
    widget->ShowBotControl(true, false);
    EXPECT_FLOAT_EQ(widget->_canvasGroup.Get(*widget)->alpha, 0.7f);
    EXPECT_EQ(widget->_autoBotControlImage.Get(*widget)->material, "");
    widget->ShowBotControl(false, true);
    EXPECT_EQ(widget->_autoBotControlImage.Get(*widget)->material, "grey");
    EXPECT_FLOAT_EQ(widget->_canvasGroup.Get(*widget)->alpha, 0.7f);  // hidden: the alpha stays
}

TEST_F(AutoBattleControl, TheBounceRunsUntilStoppedThenSettlesAtFullSize) {
    auto& button = widget->_botControlButton.Get(*widget)->transform();
    widget->StartAutoBattleBounce();
    // The scale is sampled on each of 40 frames, two seconds in all, because the button may be
    // back at full size when the loop ends. Starting from 1 means that only a shrink counts.
    float smallest = 1;
    for (int i = 0; i < 40; ++i) {
        rig.Frame(0.05);
        smallest = std::min(smallest, button.localScale().x);
    }
    EXPECT_LT(smallest, 0.99f);
    EXPECT_TRUE(widget->IsBouncing());
    widget->StopAutoBattleBounce();
    rig.Frames(3);
    EXPECT_FLOAT_EQ(button.localScale().x, 1);
    EXPECT_FALSE(widget->IsBouncing());
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Hud::Testing
