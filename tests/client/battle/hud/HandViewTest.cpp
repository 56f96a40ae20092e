/*
 * Checks the hand strip: mana bars, affordable cards, row and queue layout, the dragged copy, the
 * emoji fan and the shake at full mana. The tests pass the view slot lists built around real cards
 * and then read the cards' transforms and flags back. Layout takes effect within the update call,
 * while glides, mana gains and the closing of the fan need frames. Cards stay inactive after the
 * first layout and appear with the next one, which is why the layout tests update twice.
 */
#include <gtest/gtest.h>

#include "tests/client/battle/hud/HandRig.h"

namespace Halvrek::Client::Battle::Hud::Testing {
namespace {

struct HandView : ::testing::Test, HandRig {};

// The whole-point bar runs from 0.025 to 0.975, so with a maximum of 10 one point is worth 0.095.
// For 3.5 mana it counts 3 points, 0.025 + 3 * 0.095 = 0.31, and the other bar shows the remaining
// 0.5. Mana of 12 stops the bar at its full mark, but the text still says 12.
TEST_F(HandView, TheWholePointBarFillsInStepsOfTheMaximum) {
    struct Case {
        float mana;
        float wholeFill, fractionFill;
        const char* text;
    };
    for (const Case c : {Case{0, 0.025f, 0, "0"}, Case{10, 0.975f, 0, "10"}, Case{3.5f, 0.31f, 0.5f, "3"}, Case{12, 0.975f, 0, "12"}}) {
        // A new view for each case keeps the values of the previous one out of the result.
        HandViewUI& view = MakeView();
        view.SetupMana(c.mana, 10);
        EXPECT_NEAR(view._manaPointsBarImage.Get(view)->fillAmount, c.wholeFill, 1e-5) << c.mana;
        EXPECT_NEAR(view._manaBarImage.Get(view)->fillAmount, c.fractionFill, 1e-5) << c.mana;
        EXPECT_EQ(view._manaPointsText.Get(view)->text, c.text);
        EXPECT_EQ(view._maxManaPointsText.Get(view)->text, "10");
    }
}

TEST_F(HandView, SpentManaShowsAtOnceGainedManaEasesInAndSnapsAtTheMaximum) {
    HandViewUI& view = MakeView();
    view.SetupMana(5, 10);
    view.UpdateMana(3, false);  // spent 2
    EXPECT_FLOAT_EQ(view.CurrentManaPoints(), 3);
    EXPECT_EQ(view._manaPointsText.Get(view)->text, "3");
    // No frame has run since the loss, so the shown value is still 3; a gain by itself does not
    // move it.
    view.UpdateMana(3.4f, false);  // a gain of less than half a point keeps easing
    EXPECT_FLOAT_EQ(view.CurrentManaPoints(), 3);
    view.UpdateMana(4, false);
    // Each frame covers a tenth of the remaining gap: 3 + 0.1 * 1 = 3.1, then 3.1 + 0.1 * 0.9 =
    // 3.19.
    rig.Frame();
    EXPECT_NEAR(view.CurrentManaPoints(), 3.1f, 1e-5);
    rig.Frame();
    EXPECT_NEAR(view.CurrentManaPoints(), 3.19f, 1e-5);
    // The target is the maximum, so a single frame gets there; easing would have reached only
    // about 3.87.
    view.UpdateMana(10, false);
    rig.Frame();
    EXPECT_FLOAT_EQ(view.CurrentManaPoints(), 10);
    EXPECT_EQ(view.ManaInt(), 10);
}

TEST_F(HandView, CardsTheManaCannotPayForAreGreyWithTheirCover) {
    HandViewUI& view = MakeView();
    HandCardUI& cheap = MakeCard(3);
    HandCardUI& dear = MakeCard(6);
    std::vector<HandSlotData> row{Slot(cheap, {0}), Slot(dear, {1})};
    view.UpdateVisibleSlots(row);
    view.SetupMana(0, 10);
    // Applies the amount to the cards directly, with no easing and no frame. The card costing 6
    // lacks 2 of its points, so its cover fills to 1 - 4/6, about 0.33.
    view.UpdateManaViews(4);
    EXPECT_TRUE(cheap.IsHighlighted());
    EXPECT_FALSE(cheap.ManaProgressActive());
    EXPECT_FALSE(dear.IsHighlighted());
    EXPECT_TRUE(dear.ManaProgressActive());
    EXPECT_NEAR(dear._manaProgressImage.Get(dear)->fillAmount, 1 - 4.0f / 6, 1e-5);
    EXPECT_TRUE(dear._manaProgressImage.Get(dear)->gameObject().activeSelf());
}

TEST_F(HandView, TheRowIsRevealedByThePanelFirstAndPlacedAtItsOffsets) {
    HandViewUI& view = MakeView();
    HandCardUI& a = MakeCard(1);
    HandCardUI& b = MakeCard(2);
    std::vector<HandSlotData> row{Slot(a, {4}), Slot(b, {5, 6}, true)};
    view.UpdateVisibleSlots(row);
    EXPECT_FALSE(a.gameObject().activeSelf());
    // The view clears the flag in the caller's own list, so the list has to be a variable that can
    // be changed.
    EXPECT_FALSE(row[1].SetPositionHard);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 100);
    EXPECT_EQ(b.SlotIDs(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1u);  // k + 1 past the single earlier card
    // The queue's holder takes the place after the last card: two cards at 100 apart give 200.
    EXPECT_FLOAT_EQ(view._cardsSettings._nextHolder.Get(view)->transform().localPosition().x, 200);
    // New slots around the same two cards, this time without the hard flag, so b has to glide back
    // from 100 to 0.
    std::vector<HandSlotData> swapped{Slot(b, {5, 6}), Slot(a, {4})};
    view.UpdateVisibleSlots(swapped);
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(b.TargetLocalPosition().x, 0);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 100);  // glides, does not jump
    rig.Frames(10);
    EXPECT_NEAR(b.transform().localPosition().x, 0, 1);
    HandSlotData found;
    // Index 6 is the second id of b's slot; a match on any of a slot's ids finds the whole slot.
    EXPECT_TRUE(view.TryGetSlotByIndex(6, found));
    EXPECT_EQ(found.Indices, (std::vector<int32_t>{5, 6}));
    // The codes are "card1" and "card2", so slot 4 finds only itself. An index that no slot holds
    // gives an empty list.
    EXPECT_EQ(view.GetSlotIndicesWithSameCode(4), (std::vector<int32_t>{4}));
    EXPECT_TRUE(view.GetSlotIndicesWithSameCode(9).empty());
}

TEST_F(HandView, OnlyThreeNextCardsShowStackedAndLocked) {
    HandViewUI& view = MakeView();
    std::vector<HandSlotData> next;
    std::vector<HandCardUI*> cards;
    for (int i = 0; i < 4; ++i) {
        cards.push_back(&MakeCard(2));
        next.push_back(Slot(*cards.back(), {10 + i}));
    }
    view.UpdateNextSlots(next, true);
    for (HandCardUI* card : cards) EXPECT_FALSE(card->gameObject().activeSelf());  // the first layout waits for the panel
    view.UpdateNextSlots(next, true);
    // The fourth card is placed, scaled and locked like the others, at y = 30 and scale 0.7, but
    // stays inactive.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cards[i]->gameObject().activeSelf(), i < 3) << i;
        EXPECT_TRUE(cards[i]->IsLocked());
        EXPECT_NEAR(cards[i]->transform().localScale().x, 1 - 0.1f * i, 1e-5);
        EXPECT_FLOAT_EQ(cards[i]->transform().localPosition().y, 10.0f * i);
    }
    EXPECT_EQ(cards[3]->transform().GetSiblingIndex(), 0u);  // each later card goes behind
    EXPECT_TRUE(view.IsShowingNextSlot());
    // An empty queue switches the holder off as well, not just the cards.
    view.UpdateNextSlots({}, true);
    EXPECT_FALSE(view.IsShowingNextSlot());
    EXPECT_FALSE(view._cardsSettings._nextHolder.Get(view)->activeSelf());
}

TEST_F(HandView, TheAimedCopyShowsOverTheCardsAreaAndShrinksOverTheField) {
    HandViewUI& view = MakeView();
    HandCardUI& copy = MakeCard(2);
    // From here the view holds the card: it sets its scale, locks it and destroys it on release.
    view.SetDraggableCard(Handle(copy), false);
    EXPECT_FLOAT_EQ(copy.transform().localScale().x, 1.2f);
    EXPECT_TRUE(copy.IsLocked());
    view.MoveDraggableCard({500, 100, 0});  // inside the area
    EXPECT_FLOAT_EQ(copy.transform().localScale().x, 1.2f);
    view.MoveDraggableCard({500, 900, 0});
    // The shrink from 1.2 to 0 spans two frames, so after the first the scale must lie strictly
    // between the two.
    rig.Frame();
    const float halfway = copy.transform().localScale().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1.2f);
    rig.Frame();
    EXPECT_FLOAT_EQ(copy.transform().localScale().x, 0);
    // The card follows the pointer even when it has shrunk to nothing.
    EXPECT_FLOAT_EQ(copy.transform().position().y, 900);
    view.ReleaseDraggableCard();
    EXPECT_TRUE(copy.gameObject().IsDestroyed());
    EXPECT_EQ(view.DraggableCard(), nullptr);
}

TEST_F(HandView, TheEmojiFanOpensOnlyWhileEmojisMayBeOpened) {
    HandViewUI& view = MakeView();
    auto& fan = Child(view.gameObject(), "Fan");
    fan.SetActive(false);
    view._emojiSettings._slotRoot.Set(view, &fan);
    auto& slot = Child(fan, "Slot0");
    view._emojiSettings._slots.resize(1);
    view._emojiSettings._slots[0].Set(view, &slot.transform());
    auto& button = Child(view.gameObject(), "EmojiButton").AddComponent<EmojiButton>();
    button.action = EmojiAction::OnClickShowEmojisInBattle;
    // The button has to be linked before the frame below, because that is when the view subscribes
    // to it.
    view._emojiSettings._buttons.resize(1);
    view._emojiSettings._buttons[0].Set(view, &button);
    rig.Frame();  // Start subscribes the buttons
    // Changed after the subscription, so the click itself must look at the flag.
    view.CanOpenEmojis = false;
    button.Click();
    EXPECT_FALSE(fan.activeSelf());
    view.CanOpenEmojis = true;
    button.Click();
    EXPECT_TRUE(fan.activeSelf());
    EXPECT_EQ(view.GetEmojiParent(0), &slot.transform());
    // One slot is set up, and an index past it gives null.
    EXPECT_EQ(view.GetEmojiParent(1), nullptr);
    view.OnClickEmojiContent(EmojiAction::OnClickHideEmojisInBattle);
    // Closing takes time, so the fan is checked after three frames.
    rig.Frames(3);
    EXPECT_FALSE(fan.activeSelf());
}

TEST_F(HandView, FullManaShakesTheRowUntilManaIsSpent) {
    HandViewUI& view = MakeView();
    HandCardUI& card = MakeCard(3, {0});
    std::vector<HandSlotData> row{Slot(card, {0})};
    // The view has to know the row before the mana fills up, or there would be no card for it to
    // shake.
    view.UpdateVisibleSlots(row);
    view.SetupMana(9, 10);
    view.UpdateMana(10, false);
    rig.Frame();
    EXPECT_EQ(card.CurrentAnimation(), HandCardUI::StateAnimation::Shake);
    // A loss shows at once, so the shake ends inside this call with no frame in between.
    view.UpdateMana(7, false);
    EXPECT_EQ(card.CurrentAnimation(), HandCardUI::StateAnimation::Idle);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Hud::Testing
