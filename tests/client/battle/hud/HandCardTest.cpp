/*
 * Drives single hand cards through pointer events, state flags and animations, and reads the
 * outcome from recorded input calls and from the scene objects. The rig's MakeCard wires a card to
 * a RecordingInput, so a press shows up as strings such as "select 7". Time is advanced by hand:
 * an animation check calls Frame or Frames first and then reads the inner card's position, scale
 * or angle. Flags such as lock, selection and highlight are checked right after the call that sets
 * them.
 */
#include <gtest/gtest.h>

#include "client/ui/cards/SmallCardUI.h"
#include "tests/client/battle/hud/HandRig.h"

namespace Halvrek::Client::Battle::Hud::Testing {
namespace {

struct HandCard : ::testing::Test, HandRig {
    // Fills in just the vertical delta, so the tests tell the card how far the pointer went
    // without giving a position.
    Halvrek::UI::PointerEventData Move(float dy) {
        Halvrek::UI::PointerEventData e;
        e.delta = {0, dy};
        return e;
    }
};

// The card holds slots 3 and 7, and the calls carry 7, the last of them. The first press travels
// 20 + 5 = 25 px in two moves, so its release unselects with no drag in between. The second
// travels 26 px and then reports a drag on both frames, although no further move arrives.
TEST_F(HandCard, APressThatStaysUnderTheThresholdIsATap) {
    rig.world.screen.height = 1000;  // threshold 25 px
    HandCardUI& card = MakeCard(2, {3, 7});
    card.PointerDown({});
    card.PointerMove(Move(20));
    rig.Frame();
    card.PointerMove(Move(5));
    rig.Frame();  // 25 px: not more than the threshold
    card.PointerUp({});
    EXPECT_EQ(input->calls, (std::vector<std::string>{"select 7", "unselect 7"}));
    // Cleared so that the next expectation sees the calls of the second press alone.
    input->calls.clear();
    card.PointerDown({});
    card.PointerMove(Move(26));
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(input->calls, (std::vector<std::string>{"select 7", "drag 7", "drag 7"}));
}

// The release is sent too, so a lock that stopped the selection but let an unselect through would
// fail here.
TEST_F(HandCard, ALockedCardIgnoresThePointer) {
    HandCardUI& card = MakeCard(2, {1});
    card.LockActions(true);
    card.PointerDown({});
    card.PointerUp({});
    EXPECT_TRUE(input->calls.empty());
}

TEST_F(HandCard, EnoughManaDropsTheCoverAndBouncesOnlyAnIdleCard) {
    HandCardUI& idle = MakeCard(4, {0});
    HandCardUI& selected = MakeCard(4, {1});
    selected.Select(true);
    for (HandCardUI* card : {&idle, &selected}) {
        card->UpdateManaProgress(1);
        // The cover shows the share of the cost still missing: 1 - 1/4 = 0.75 for a cost of 4.
        EXPECT_NEAR(card->_manaProgressImage.Get(*card)->fillAmount, 0.75f, 1e-5);
        card->UpdateManaProgress(4);
        EXPECT_FALSE(card->ManaProgressActive());
        EXPECT_FALSE(card->_manaProgressImage.Get(*card)->gameObject().activeSelf());
    }
    // Both cards became affordable in the same way; the selection flag is what keeps the second
    // one from bouncing.
    EXPECT_EQ(idle.CurrentAnimation(), HandCardUI::StateAnimation::ManaBounce);
    EXPECT_EQ(selected.CurrentAnimation(), HandCardUI::StateAnimation::Selected);
}

TEST_F(HandCard, StateFlagsRankTutorialThenSelectionThenShake) {
    struct Step {
        const char* what;
        HandCardUI::StateAnimation expected;
    };
    HandCardUI& card = MakeCard(2, {0});
    using A = HandCardUI::StateAnimation;
    const auto run = [&](const std::string& what) {
        if (what == "shake") card.Shake(true);
        if (what == "select") card.Select(true);
        if (what == "unselect") card.Select(false);
        if (what == "tutorial") card.SelectTutorial(true);
        if (what == "untutorial") card.SelectTutorial(false);
        if (what == "unshake") card.Shake(false);
    };
    // One card carries its flags from step to step, so the order matters. Shake stays set beneath
    // the selection and the tutorial and returns when they are dropped. Selecting during the
    // tutorial changes nothing at first, yet the card shows Selected once the tutorial ends.
    for (const Step s : {Step{"shake", A::Shake}, Step{"select", A::Selected}, Step{"unselect", A::Shake}, Step{"tutorial", A::TutorialSelected},
                         Step{"select", A::TutorialSelected}, Step{"untutorial", A::Selected}, Step{"unselect", A::Shake},
                         Step{"unshake", A::Idle}}) {
        run(s.what);
        EXPECT_EQ(card.CurrentAnimation(), s.expected) << s.what;
    }
}

TEST_F(HandCard, TheSelectedAnimationDipsThenLifts) {
    HandCardUI& card = MakeCard(2, {0});
    // State animations move this inner child, while the strip places the card's root, so the two
    // do not disturb each other.
    auto* inner = card._cardTransform.Get(card);
    card.Select(true);
    rig.Frame(0.1);
    EXPECT_NEAR(inner->anchoredPosition().y, -6, 1e-3);
    EXPECT_NEAR(inner->localScale().x, 0.9f, 1e-3);
    // Three more frames bring the time to 0.4 s, when the lift has reached its end values. The z
    // scale is animated along with x and settles at 0.
    rig.Frames(3);
    EXPECT_NEAR(inner->anchoredPosition().y, 11, 1e-3);
    EXPECT_NEAR(inner->localScale().x, 1.2f, 1e-3);
    EXPECT_FLOAT_EQ(inner->localScale().z, 0);
}

TEST_F(HandCard, ShakingKeepsRockingUntilStopped) {
    HandCardUI& card = MakeCard(2, {0});
    auto* inner = card._cardTransform.Get(card);
    card.Shake(true);
    rig.Frames(4, 0.11);  // 0.44 s: past the lead-in
    float lowest = 0;
    for (int i = 0; i < 12; ++i) {
        rig.Frame(0.11);
        float z = inner->localEulerAngles().z;
        // A small negative tilt can read back as a large angle: 358.5 becomes -1.5. Without the
        // fold the minimum would never drop below zero.
        if (z > 180) z -= 360;
        lowest = std::min(lowest, z);
    }
    // The samples are 0.11 s apart and may miss the exact turning point, hence the wide tolerance.
    EXPECT_NEAR(lowest, -1.5f, 0.2f);
    card.Shake(false);
    rig.Frames(2);
    float z = inner->localEulerAngles().z;
    EXPECT_NEAR(z > 180 ? z - 360 : z, 0, 1e-3);
}

// The id list is empty by default, and -1 stands for "no slot". With {2, 5} the last element
// answers.
TEST_F(HandCard, ACardWithoutSlotsHasNoLastSlot) {
    HandCardUI& card = MakeCard(2);
    EXPECT_EQ(card.LastSlotID(), -1);
    card.UpdateSlotIDs({2, 5});
    EXPECT_EQ(card.LastSlotID(), 5);
}

// A handle may outlive its card, so code that needs the card itself has to check the result of Of
// for null.
TEST_F(HandCard, TheHandleForgetsADestroyedCard) {
    HandCardUI& card = MakeCard(2);
    auto handle = Handle(card);
    EXPECT_EQ(HandCardHandle::Of(handle), &card);
    handle->Destroy();
    EXPECT_EQ(HandCardHandle::Of(handle), nullptr);
    handle->SetCopies(3);  // harmless on a destroyed card
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Hud::Testing

namespace Halvrek::Client::Battle::Hud::Testing {
namespace {

TEST_F(HandCard, AnUnaffordableCardHasAGreyFaceAndAnInactiveCost) {
    HandCardUI& card = MakeCard(5, {0});
    auto& faceObject = Child(card.gameObject(), "Face");
    auto& face = faceObject.AddComponent<Halvrek::UI::SmallCardUI>();
    auto& icon = Child(faceObject, "Icon").AddComponent<Halvrek::UI::Image>();
    auto& cost = Child(faceObject, "Cost").AddComponent<Halvrek::UI::Text>();
    // MakeCard builds no face, so its links and the material name are set here, before Highlight
    // applies them. No frame runs in this test: the change happens inside the call.
    face._iconImage.Set(face, &icon);
    face._costText.Set(face, &cost);
    card._smallCardUI.Set(card, &face);
    card._grayscaleMaterial = "UI/Grayscale";
    card.Highlight(false);
    EXPECT_EQ(icon.material, "UI/Grayscale");
    EXPECT_EQ(cost.color, face._inactiveCostColor);
    card.Highlight(true);
    EXPECT_EQ(icon.material, "");
    EXPECT_EQ(cost.color, face._activeCostColor);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Hud::Testing
