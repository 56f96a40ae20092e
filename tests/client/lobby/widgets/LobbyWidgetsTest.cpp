/*
 * Checks small lobby widgets one by one. Static calculations are called directly with numbers,
 * while widgets that animate or subscribe are built on UI objects in a loop rig and moved on by a
 * counted number of frames. A frame lasts a tenth of a second here, so the frame counts can be
 * read as times. The localization table is shared state, and the tests that rely on it or fill it
 * clear it.
 */
#include <gtest/gtest.h>

#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/widgets/LobbyWidgets.h"
#include "client/shell/util/LocalizationTable.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

TEST(BackgroundScaler, CoversTheScreenFromTheReferenceSize) {
    struct Case {
        float w, h, scale;
    };
    // The divisor is the smaller of the two ratios to 1624 by 750. At 2400x1080 the ratios are
    // 1.4778 and 1.44, giving 1.08 * 1.0263 = 1.1084. At 2436x1125 both are 1.5, which leaves
    // 1.08. At 1920x1080 they are 1.1823 and 1.44, so the two terms are 1 and 1.2180 and their
    // mean gives 1.08 * 1.1090 = 1.1977.
    for (const Case c : {Case{2400, 1080, 1.08f * 2400 / 1.44f / 1624}, Case{2436, 1125, 1.08f},
                         Case{1920, 1080, 1.08f * (1920 / 1.1822660f / 1624 + 1080 / 1.1822660f / 750) / 2}})
        EXPECT_NEAR(BackgroundImageScalerUI::ScaleFor(c.w, c.h), c.scale, 1e-4) << c.w << "x" << c.h;
    EXPECT_NEAR(BackgroundImageScalerUI::ScaleFor(2400, 1080), 1.1084f, 1e-3);
    EXPECT_NEAR(BackgroundImageScalerUI::ScaleFor(1920, 1080), 1.1977f, 1e-3);
}

struct WidgetsRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    Engine::TweenManager tweens{rig.loop};
    void SetUp() override { LocalizationTable::Current().Clear(); }
    void TearDown() override { LocalizationTable::Current().Clear(); }
};

TEST_F(WidgetsRig, TheSpinnerTurnsAFullTurnASecondAndIsUnrotatedWhenDisabled) {
    auto& object = rig.world.CreateUIObject("Dots");
    // Kept inactive while the tween manager and the swords transform are assigned, so both are in
    // place when the object is switched on and the turn starts.
    object.SetActive(false);
    auto& swords = rig.world.CreateUIObject("Swords");
    swords.transform().SetParent(&object.transform());
    auto& dots = object.AddComponent<LoadingDots>();
    dots.tweens = &tweens;
    dots._swordsRectTransform = &swords.transform();
    object.SetActive(true);
    rig.Frames(5);  // half a second
    // Half of a one-second turn is 180 degrees; the absolute value accepts a turn in either
    // direction.
    EXPECT_NEAR(std::abs(swords.transform().localEulerAngles().z), 180, 1.0);
    object.SetActive(false);
    EXPECT_NEAR(swords.transform().localEulerAngles().z, 0, 1e-4);
}

TEST_F(WidgetsRig, TheProgressBarReachesAScreenPosition) {
    auto& image = rig.world.CreateUIObject("Bar");
    image.transform().SetPosition({40, 0, 0});
    auto& bar = image.AddComponent<BackGroundProgressUI>();
    bar._currentProgressImage = dynamic_cast<Engine::RectTransform*>(&image.transform());
    bar.offset = 12;
    // The bar stands at x = 40, so the target at 100 is 60 away; scaled by 2 and with the offset
    // of 12 added, the width is 132.
    bar.SetLength(100, 2);
    EXPECT_FLOAT_EQ(bar._currentProgressImage->sizeDelta.x, 12 + 60 * 2);
}

struct Parameters final : ICardParametersView {
    std::vector<std::string> calls;
    void UpdateAfterGrade() override { calls.push_back("after grade"); }
    void UpdateSquadInfoPanel() override { calls.push_back("info"); }
};

TEST(AnimationEventHolder, ForwardsToThePresentViewsAndGradesOnlyWhenAsked) {
    AnimationEventHolderParameterUI holder;
    Parameters squad;
    // Only the squad view is assigned, so the holder has to pass over the views that are absent.
    // The first UpdateValueParameter leaves no entry because _isUpdate is not yet set.
    holder._squadParameters = &squad;
    holder.UpdateValueParameter();
    holder.UpdateSquadInfo();
    holder._isUpdate = true;
    holder.UpdateValueParameter();
    EXPECT_EQ(squad.calls, (std::vector<std::string>{"info", "after grade"}));
}

TEST(IncompleteArmy, ShortOfCardsComesBeforeShortOfCost) {
    LocalizationTable::Current().SetText("ClickPlayIncompleteArmyMessageByMinCards", "Add cards");
    LocalizationTable::Current().SetText("ClickPlayIncompleteArmyMessageByMinCost", "Army cost must reach {0} ({0})");
    // With 7 of 8 cards the card message wins; with 8 of 8 the cost is the remaining reason, and
    // 30 fills both places of {0}.
    EXPECT_EQ(PopoutLobbyPanelMediatorUI::IncompleteArmyMessage(7, 8, 30), "Add cards");
    EXPECT_EQ(PopoutLobbyPanelMediatorUI::IncompleteArmyMessage(8, 8, 30), "Army cost must reach 30 (30)");
    // This test does not use the rig, so it has to empty the shared table itself or its texts
    // would stay for later tests.
    LocalizationTable::Current().Clear();
}

TEST(RewardNotification, AmountsInTheirShortestForm) {
    EXPECT_EQ(NotificationPopUpUI::AmountText(3), "+3");
    EXPECT_EQ(NotificationPopUpUI::AmountText(2.5f), "+2.5");
}

TEST_F(WidgetsRig, AFloatingMessageShownAgainRestartsFromNothing) {
    auto& display = rig.world.CreateUIObject("Messages");
    auto& label = rig.world.CreateUIObject("_MessageText");
    label.transform().SetParent(&display.transform());
    label.AddComponent<Halvrek::UI::Text>();
    auto& messages = display.AddComponent<MessageDisplayUI>();
    messages.Awake();
    messages.tweens = &tweens;
    messages.ShowMessage("first");
    // One second in, the first message is past its 0.2 s opening and still within the 1.5 s that
    // follow, so a scale of 0 after the second call can only come from a restart.
    rig.Frames(10);
    messages.ShowMessage("second");
    EXPECT_EQ(label.GetComponent<Halvrek::UI::Text>()->text, "second");
    EXPECT_FLOAT_EQ(label.transform().localScale().x, 0);
    // This is 2.1 s after the second message, just short of its 2.2 s. Had the first message's
    // sequence kept running, it would have switched the label off after 12 of these frames.
    rig.Frames(21);
    EXPECT_TRUE(label.activeSelf());
    rig.Frames(2);  // 0.2 + 1.5 + 0.5 s after the second message: faded out and switched off
    EXPECT_FALSE(label.activeSelf());
}

TEST_F(WidgetsRig, ActionButtonsRaiseTheirActionThroughTheirView) {
    auto& root = rig.world.CreateUIObject("Popout");
    auto& child = rig.world.CreateUIObject("Continue");
    child.transform().SetParent(&root.transform());
    auto& button = child.AddComponent<Halvrek::UI::Button>();
    child.AddComponent<PopoutButton>()._action = PopoutAction::OnClickContinueBuildingArmy;
    auto& view = root.AddComponent<PopoutLobbyPanelViewUI>();
    rig.Frame();  // the view starts and subscribes
    std::vector<PopoutAction> seen;
    // The listener sits on the view, not the button: the press has to pass from the Button through
    // the PopoutButton beside it to the view on the parent object.
    view.OnAction.AddListener([&](PopoutAction a) { seen.push_back(a); });
    button.Press();
    EXPECT_EQ(seen, (std::vector<PopoutAction>{PopoutAction::OnClickContinueBuildingArmy}));
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
