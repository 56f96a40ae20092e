// The deck card view over real cards: its faces, buttons, markers and opacity.
#include "client/collection/DeckCardUI.h"

#include "tests/client/collection/CollectionViews.h"

namespace Halvrek::Testing {
namespace {

// Exercises one deck card view by calling its methods and reading back its sprites, texts, colours
// and transforms. The view is built in the initializer list from the rig base, which is complete
// by then. Cards and gold come from the rig, and tests of fades and scaling move time on with
// RunFor before they check the end state.
class DeckCardUITest : public ::testing::Test, public CollectionRig {
protected:
    DeckCardUITest() : CollectionRig(true), view(BuildDeckCard(*this, nullptr)) {
        Client::LocalizationTable::Current().SetText("Level", "Level");
    }
    Col::DeckCardUI& view;
};

TEST_F(DeckCardUITest, SetupFillsBothFacesAndCopiesPickTheBackground) {
    view.Setup(&Card("archer"), 1);
    EXPECT_EQ(view.smallIconImage->sprite, "small:archer");
    EXPECT_EQ(view.bigIconImage->sprite, "large:archer");
    EXPECT_EQ(view.smallCostText->text, "3");
    EXPECT_EQ(view.levelText->text, "level 2");
    EXPECT_EQ(view.bigBackgroundImage->sprite, "content-1");
    EXPECT_EQ(view.smallCopiesText->text, "<size=20>x</size>1");
    struct Case {
        int32_t copies;
        const char* sprite;
    };
    // One, two and three copies each have a background of their own, and larger counts share one.
    // Four is the first shared count and 7 shows that the rule goes on above it.
    for (const Case c : {Case{1, "deck-1"}, Case{2, "deck-2"}, Case{3, "deck-3"}, Case{4, "deck-n"}, Case{7, "deck-n"}}) {
        view.SetCardCopies(c.copies);
        EXPECT_EQ(view.smallBackgroundImage->sprite, c.sprite) << c.copies;
        EXPECT_EQ(view.bigCopiesText->text, std::to_string(c.copies));
    }
}

TEST_F(DeckCardUITest, UpgradeButtonAndArrowFollowCopiesAndGold) {
    view.Setup(&Card("archer"), 1);
    view.ShowUseAndDetail(true);
    EXPECT_TRUE(view.detailsButtonGO->activeSelf()) << "too few copies";
    EXPECT_FALSE(view.upgradeButtonGO->activeSelf());
    EXPECT_FALSE(view.upgradeArrowGO->activeSelf());

    // Copies alone bring up the arrow and swap the details button for the upgrade button, even
    // with no gold. Gold decides the arrow's trigger and the colour of the cost.
    Card("archer").AddCopies(2);  // exactly what grade 2 needs
    SetGold(0);
    view.UpdateUpgradeStatus(Card("archer"));
    EXPECT_TRUE(view.upgradeArrowGO->activeSelf());
    EXPECT_EQ(view.upgradeArrowAnimator->triggers.back(), "IsNotUpgrade");
    view.ShowUseAndDetail(true);
    EXPECT_TRUE(view.upgradeButtonGO->activeSelf());
    EXPECT_FALSE(view.detailsButtonGO->activeSelf());
    EXPECT_EQ(view.upgradeCostText->text, "<sprite=1> 20");
    EXPECT_EQ(view.upgradeCostText->color, view._inactiveCostColor);
    // Exactly the price of 20, so the check covers the boundary: equal gold counts as enough.
    SetGold(20);
    view.UpdateUpgradeStatus(Card("archer"));
    EXPECT_EQ(view.upgradeArrowAnimator->triggers.back(), "IsUpgrade");
    view.ShowUseAndDetail(true);
    EXPECT_EQ(view.upgradeCostText->color, view._activeCostColor);
}

TEST_F(DeckCardUITest, PerkMarkerMovesBelowTheSecondAbilityOutsideTheLayout) {
    view.Setup(&Card("archer"), 1);
    view.SetAbilityCard("circle", "main", "");
    view.UpdateStatusPerksUpgrade();
    Engine::Transform& abilities = *view.smallPerkUpgradeGO->transform().parent();
    EXPECT_EQ(abilities.GetChild(0), &view.smallPerkUpgradeGO->transform());
    EXPECT_FALSE(view.smallPerkMarkerIgnoresLayout);
    // The marker takes its place among the abilities even while it is hidden.
    EXPECT_FALSE(view.smallPerkUpgradeGO->activeSelf()) << "no perk can be raised";

    // With a second ability the marker becomes the last child, leaves the layout and sits at a
    // fixed offset, so the layout must not move it.
    view.SetAbilityCard("circle", "main", "second");
    EXPECT_EQ(view.smallSecondAbilityImage->sprite, "second");
    view.UpdateStatusPerksUpgrade();
    EXPECT_EQ(abilities.GetChild(abilities.childCount() - 1), &view.smallPerkUpgradeGO->transform());
    EXPECT_TRUE(view.smallPerkMarkerIgnoresLayout);
    EXPECT_EQ(view.smallPerkUpgradeGO->transform().localPosition(), (Engine::Vector3{0, -67, 0}));
}

TEST_F(DeckCardUITest, OpacityMovesTowardItsTargetAtTwoPerSecond) {
    view.Obscure(true, true);
    EXPECT_TRUE(view.IsObscured);
    EXPECT_FLOAT_EQ(view.targetTValue, 1.0f) << "the current item keeps full opacity";
    view.Obscure(true, false);
    // From full opacity, 0.1 s at two per second takes off 0.2 and leaves 0.8.
    RunFor(0.1f);
    auto* group = view.gameObject().GetComponent<UI::CanvasGroup>();
    EXPECT_NEAR(group->alpha, 0.8f, 1e-3f);
    // A total of 0.3 s would take off 0.6 and reach 0.4, but the value stops at its target of 0.5.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(DeckCardUITest, SelectingShowsTheBigFaceAndDeselectingHidesItAfterItsFade) {
    view.Setup(&Card("archer"), 1);
    std::vector<Col::CardAction> actions;
    view.OnCardButton.Subscribe([&](Col::CardAction a) { actions.push_back(a); });
    view.OnCardScaleUp();
    EXPECT_TRUE(view.bigRect->gameObject().activeSelf());
    RunFor(0.25f);
    EXPECT_NEAR(view.bigRect->localScale().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(view.smallCanvasGroup->alpha, 0.0f);
    view.cardButtons[1]->_button->Press();
    EXPECT_EQ(actions, std::vector<Col::CardAction>{Col::CardAction::OnClickRemove});
    // The big face has to stay active while it fades, so it is still on right after the call and
    // goes off once the time has run.
    view.OnCardScaleDown();
    EXPECT_TRUE(view.bigRect->gameObject().activeSelf());
    RunFor(0.25f);
    EXPECT_FALSE(view.bigRect->gameObject().activeSelf());
    EXPECT_FALSE(view.useAndDetailsIsActive);
}

}  // namespace
}  // namespace Halvrek::Testing
