// The emoji deck strip and the drag copy over the real emoji commands.
#include "client/social/emoji/GeneralDeckController.h"

#include <gtest/gtest.h>

#include "platform/log/EngineLog.h"
#include "tests/client/social/emoji/EmojiScreenRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using Button = Client::Collection::IDeckHeaderUI::ButtonType;

// Runs a deck strip over the screen rig with deck 0 already built when a test starts. The strip
// uses parts of the rig, so rig has to be declared first and destroyed last.
class GeneralDeckControllerTest : public ::testing::Test {
protected:
    GeneralDeckControllerTest() {
        strip.Initialize();
        strip.Show();
        // Ten frames are more than the four slots need.
        rig.Frames(10);  // one slot a frame
    }
    // Some tests dispose the strip themselves, so a second Dispose has to do no harm.
    ~GeneralDeckControllerTest() override { strip.Dispose(); }

    // A press and a release with no drag between them, which the strip takes as a selection.
    void Tap(EmojiBaseUI& item) {
        item.OnPointerDown({});
        item.OnPointerUp({});
    }
    // Runs a whole drag from the origin; the point passed in is where it ends, and that decides
    // between a slot and the outside.
    void DragTo(EmojiBaseUI& item, Mathf::Vector2 to) {
        item.OnBeginDrag({{0, 0}, {1, 0}});
        item.OnDrag({to, {1, 0}});
        item.OnEndDrag({to, {0, 0}});
    }

    EmojiScreenRig rig;
    GeneralDeckController<EmojiBaseUI> strip{rig.listView->List(), rig.factory, rig.decks, rig.drag, rig.audio, rig.header,
                                             rig.widgets.rig.loop};
};

TEST_F(GeneralDeckControllerTest, TheFirstShowBuildsOneViewPerFilledSlotAndLaterShowsDoNotRebuild) {
    // "-" marks an empty slot, so four slots with two emojis give two views.
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "-", "-"}));
    ASSERT_NE(rig.SlotItem(0, 0), nullptr);
    EXPECT_EQ(rig.SlotItem(0, 0)->Code(), "a");
    EXPECT_EQ(rig.SlotItem(0, 1)->Code(), "b");
    EXPECT_EQ(rig.SlotItem(0, 2), nullptr);
    EXPECT_EQ(strip.EmojiDeck().size(), 2u);
    EXPECT_TRUE(rig.listView->List().DeckSelectorActive());
    EXPECT_TRUE(rig.header.interactable[Button::Copy]);

    EmojiBaseUI* first = rig.SlotItem(0, 0);
    strip.Show();
    rig.Frames(10);
    // The same pointer as before shows that the view was kept and not replaced by an equal one.
    EXPECT_EQ(rig.SlotItem(0, 0), first);
    EXPECT_EQ(strip.EmojiDeck().size(), 2u);
}

TEST_F(GeneralDeckControllerTest, AShowThatIsReplacedStopsBeforeItsNextSlotAndLeavesTheTabsHidden) {
    GeneralDeckController<EmojiBaseUI> fresh{rig.listView->List(), rig.factory, rig.decks, rig.drag, rig.audio, rig.header,
                                             rig.widgets.rig.loop};
    // Both controllers work on the same list view, so the first has to let go before the second is
    // initialized.
    strip.Dispose();
    fresh.Initialize();
    fresh.Show();
    // The tabs appear only once the whole deck is built, so they are still hidden after the first
    // slot.
    EXPECT_FALSE(rig.listView->List().DeckSelectorActive());
    EXPECT_EQ(fresh.EmojiDeck().size(), 1u);  // slot 0 built, then a frame's wait
    fresh.Dispose();
    // Enough frames for the remaining slots, so a build that had survived the Dispose would show
    // up here.
    rig.Frames(10);
    EXPECT_EQ(fresh.EmojiDeck().size(), 0u);
    EXPECT_FALSE(rig.listView->List().DeckSelectorActive());
    EXPECT_FALSE(fresh.Building());
}

TEST_F(GeneralDeckControllerTest, SlotChangesOfTheCurrentDeckRefreshOnlyThoseSlots) {
    EmojiBaseUI* a = rig.SlotItem(0, 0);
    rig.director.SetEmojiToCurrentDeckSlot("c", 2);
    // No frame runs after the director's call: a slot change refreshes at once, unlike the first
    // build.
    ASSERT_NE(rig.SlotItem(0, 2), nullptr);
    EXPECT_EQ(rig.SlotItem(0, 2)->Code(), "c");
    EXPECT_EQ(rig.SlotItem(0, 0), a);
    rig.director.SetEmojiToCurrentDeckSlot("d", 0);
    EXPECT_EQ(rig.SlotItem(0, 0)->Code(), "d");
    // The list holds a single empty code, yet all four slots end up empty, so slots beyond its end
    // are cleared too.
    rig.director.ReplaceEmojiAtDeck(0, {""});
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.SlotItem(0, s), nullptr);
    EXPECT_FALSE(rig.header.interactable[Button::Copy]);
    EXPECT_FALSE(rig.header.interactable[Button::Clear]);
}

TEST_F(GeneralDeckControllerTest, TappingSelectsTogglesAndMovesTheSelection) {
    EmojiBaseUI& a = *rig.SlotItem(0, 0);
    EmojiBaseUI& b = *rig.SlotItem(0, 1);
    int selects = 0;
    strip.OnDeckEmojiSelect.Subscribe([&] { ++selects; });
    Tap(a);
    EXPECT_EQ(strip.SelectedEmoji(), &a);
    // A selected item moves to the list view's _observableRoot and leaves it again when the
    // selection goes elsewhere.
    EXPECT_EQ(a.transform().parent(), rig.listView->_observableRoot.Get(*rig.listView));
    EXPECT_TRUE(a._removeButton.Get(a)->gameObject().activeSelf());
    EXPECT_TRUE(a.useAndDetailsIsActive);
    EXPECT_EQ(rig.audio.clicks, 1);
    Tap(b);
    EXPECT_EQ(strip.SelectedEmoji(), &b);
    EXPECT_FALSE(a._removeButton.Get(a)->gameObject().activeSelf());
    EXPECT_FALSE(a.useAndDetailsIsActive);
    EXPECT_NE(a.transform().parent(), rig.listView->_observableRoot.Get(*rig.listView));
    Tap(b);
    EXPECT_EQ(strip.SelectedEmoji(), nullptr);
    // Three taps but two events: selecting a and then b raises it, and the tap that deselects b
    // does not.
    EXPECT_EQ(selects, 2);
}

TEST_F(GeneralDeckControllerTest, TheRemoveButtonEmptiesTheSlotAndDropsTheSelection) {
    rig.Frames(1);
    EmojiBaseUI& a = *rig.SlotItem(0, 0);
    std::vector<std::string> changed;
    strip.OnDeckEmojiChanged.Subscribe([&](const std::string& code) { changed.push_back(code); });
    Tap(a);
    // Raises the item's button event directly, in place of a press on the remove button.
    a.OnDeckItemButton(EmojiAction::OnClickRemove);
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"-", "b", "-", "-"}));
    EXPECT_EQ(rig.SlotItem(0, 0), nullptr);
    EXPECT_EQ(strip.SelectedEmoji(), nullptr);
    // The event carries the code that left the slot, although the slot is empty by then.
    EXPECT_EQ(changed, std::vector<std::string>{"a"});
    EXPECT_EQ(rig.audio.puts, 1);
    EXPECT_FALSE(a.gameObject().activeSelf());  // back in the pool
    // A later selection change does not move the pooled view.
    Engine::Transform* parked = a.transform().parent();
    // Deselecting moves the former item out of _observableRoot, so a selection still pointing to
    // the pooled view would pull it out of its parking place.
    Tap(*rig.SlotItem(0, 1));
    EXPECT_EQ(a.transform().parent(), parked);
}

TEST_F(GeneralDeckControllerTest, DraggingOutOfTheDeckRemovesAndInsideChangesNothingEveryTime) {
    EmojiBaseUI& b = *rig.SlotItem(0, 1);
    int beginDrags = 0;
    strip.OnDeckEmojiBeginDrag.Subscribe([&] { ++beginDrags; });
    // The second round catches handlers left over from the first, which would make one drag count
    // twice. Slot 3 is empty but inside the deck, so b stays where it was.
    for (int round = 0; round < 2; ++round) {
        DragTo(b, EmojiScreenRig::SlotPoint(3));
        EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "-", "-"}));
        EXPECT_EQ(rig.drag.CurrentDragState(), EmojiDragController::DragState::None);
        EXPECT_EQ(b.OnDragHandler.GetListenerCount(), 0u);
        EXPECT_EQ(b.OnEndDragHandler.GetListenerCount(), 0u);
    }
    EXPECT_EQ(beginDrags, 2);
    EXPECT_EQ(rig.audio.drags, 2);
    // A press followed by a drag does not select on release.
    b.OnPointerDown({});
    DragTo(b, EmojiScreenRig::SlotPoint(0));
    b.OnPointerUp({});
    EXPECT_EQ(strip.SelectedEmoji(), nullptr);

    DragTo(b, EmojiScreenRig::Outside);
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "-", "-", "-"}));
    EXPECT_EQ(rig.SlotItem(0, 1), nullptr);
}

TEST_F(GeneralDeckControllerTest, ShakesNeedAFullDeckAndSwitchingDecksDeselectsFirst) {
    EmojiBaseUI& a = *rig.SlotItem(0, 0);
    // Only the view in slot 0 gets an animator, which is enough to count the plays.
    auto& animator = a.gameObject().AddComponent<Engine::Animator>();
    a._shakeAnimation.Set(a, &animator);
    strip.EnableAllSlotsShake();
    // Two of the four slots are filled, so the call does nothing yet.
    EXPECT_EQ(animator.plays(), 0);
    // Filling slots 2 and 3 leaves the view in slot 0 alone, so its animator stays linked.
    rig.director.SetEmojiToCurrentDeckSlot("c", 2);
    rig.director.SetEmojiToCurrentDeckSlot("d", 3);
    strip.EnableAllSlotsShake();
    EXPECT_EQ(animator.currentState(), "ShakeState");
    strip.EnableAllSlotsShake();
    EXPECT_EQ(animator.plays(), 1);  // fired only when not already in that state
    strip.DisableAllSlotsShake();
    EXPECT_EQ(animator.currentState(), "BaseState");

    Tap(a);
    int deckChanges = 0;
    strip.OnDeckChanged.Subscribe([&] { ++deckChanges; });
    // Goes through the list's tab event. The tap above made a selection, so there is something to
    // drop on the switch.
    rig.listView->List().OnClickDeckTab.Invoke(1);
    EXPECT_EQ(rig.decks.IdCurrentDeck(), 1);
    EXPECT_EQ(strip.SelectedEmoji(), nullptr);
    EXPECT_FALSE(rig.listView->_decks[0].Get(*rig.listView)->gameObject().activeSelf());
    EXPECT_TRUE(rig.listView->_decks[1].Get(*rig.listView)->gameObject().activeSelf());
    // At least one, as the number of notifications for one switch is not fixed here.
    EXPECT_GE(deckChanges, 1);
    EXPECT_FALSE(rig.header.interactable[Button::Copy]);  // deck 1 is empty
}

TEST(EmojiDragControllerTest, OneDragAtATimeAndAFinishNeedsACopy) {
    EmojiScreenRig rig;
    Log::ScopedLogCapture logs;
    // Searches all entries captured so far, so each message is looked up right after the call that
    // should cause it.
    auto logged = [&](const std::string& text) {
        for (const auto& e : logs.Entries())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    };
    // Finishing with nothing under way only logs and leaves the controller ready for the drags
    // below.
    rig.drag.FinishDrag();
    EXPECT_TRUE(logged("Drag finished and current emoji is null"));
    rig.drag.StartDrag("nothing", {5, 5, 0});
    // An unknown code gives no copy to carry, so the state stays None and the next start is
    // accepted.
    EXPECT_EQ(rig.drag.CurrentDragState(), EmojiDragController::DragState::None);
    rig.drag.StartDrag("a", {5, 6, 0});
    ASSERT_EQ(rig.drag.CurrentDragState(), EmojiDragController::DragState::Drag);
    EXPECT_EQ(rig.dragRoot->position().y, 6);
    rig.drag.StartDrag("b", {0, 0, 0});
    EXPECT_TRUE(logged("Something is dragging right now. Can't drag two things simultaneously."));
    // The refused second start leaves the first copy in place instead of replacing it.
    EXPECT_EQ(rig.drag.CurrentEmojiUI()->Code(), "a");
    std::vector<Mathf::Vector2> moves;
    rig.drag.OnDrag.Subscribe([&](Mathf::Vector2 p) { moves.push_back(p); });
    rig.drag.Drag({{30, 40}, {}});
    EXPECT_EQ(rig.dragRoot->position().x, 30);
    ASSERT_EQ(moves.size(), 1u);
    // The pointer is taken before the finish, which ends the controller's hold on the copy; the
    // view itself lives on, switched off.
    EmojiBaseUI* copy = rig.drag.CurrentEmojiUI();
    rig.drag.FinishDrag();
    EXPECT_EQ(rig.drag.CurrentDragState(), EmojiDragController::DragState::None);
    EXPECT_FALSE(copy->gameObject().activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing
