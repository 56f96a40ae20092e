// The emoji collection grid over the real emoji commands, beside the deck strip's deck list.
#include "tests/client/social/emoji/EmojiContentControllerRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace EmojiContent;
using Pointer = UI::PointerEventData;

// Two emojis are marked new, "a" in the deck and "c" outside it, to show that filling clears the
// badge of the deck emoji alone.
TEST_F(EmojiContentControllerTest, FillingShowsEveryEmojiTicksTheDeckAndClearsNewBadgesOfDeckEmojisOnce) {
    SetNew("a");
    SetNew("c");
    // Drops signals from the set-up, so the names compared below come from FillContent only.
    rig.meta.fired.clear();
    grid->FillContent();
    EXPECT_EQ(rig.meta.Names(), std::vector<std::string>{"ShowEmojiMetaSignal"});
    for (const char* code : {"a", "b", "c", "d", "e", "locked"}) ASSERT_NE(grid->View(code), nullptr) << code;
    EXPECT_TRUE(View("a")._chechMark.Get(View("a"))->gameObject().activeSelf());
    // "sel" is the background of an emoji in the current deck, "bg" that of one outside it.
    EXPECT_EQ(View("a")._typeSettings[0].baseImage.Get(View("a"))->sprite, "sel");
    EXPECT_EQ(View("c")._typeSettings[0].baseImage.Get(View("c"))->sprite, "bg");
    EXPECT_FALSE(View("c")._chechMark.Get(View("c"))->gameObject().activeSelf());
    EXPECT_TRUE(View("locked")._lock.Get(View("locked"))->gameObject().activeSelf());
    EXPECT_FALSE(View("a")._info.Get(View("a"))->gameObject().activeSelf());
    EXPECT_TRUE(View("c")._info.Get(View("c"))->gameObject().activeSelf());
    rig.meta.fired.clear();
    grid->FillContent();
    grid->UpdateSelectedContent();
    EXPECT_EQ(rig.meta.Names(), std::vector<std::string>{});  // "a" is viewed already; "c" untouched
    EXPECT_EQ(rig.pool->FreeCount("EmojiBaseUI"), 0u);        // a second fill made no views
}

TEST_F(EmojiContentControllerTest, TapsSelectToggleAndOpenTheTooltipOfLockedEmojis) {
    grid->FillContent();
    EmojiBaseUI& c = View("c");
    EmojiBaseUI& d = View("d");
    Tap(c);
    EXPECT_EQ(grid->SelectedEmoji(), &c);
    EXPECT_TRUE(c._useButton.Get(c)->gameObject().activeSelf());
    // The selected view leaves the grid for the list's observable root, and the placeholder moves
    // into the grid's content meanwhile. Selecting another emoji brings the first one back.
    EXPECT_EQ(c.transform().parent(), rig.listView->_observableRoot.Get(*rig.listView));
    EXPECT_EQ(fakeEmoji.fakeEmoji->parent(), gridView->Content());
    Tap(d);
    EXPECT_EQ(grid->SelectedEmoji(), &d);
    EXPECT_EQ(c.transform().parent(), gridView->Content());
    Tap(d);
    EXPECT_EQ(grid->SelectedEmoji(), nullptr);

    EmojiBaseUI& locked = View("locked");
    Tap(locked);
    EXPECT_EQ(grid->DisplayedEmoji(), &locked);
    EXPECT_TRUE(locked.TooltipShown());
    Tap(locked);
    EXPECT_EQ(grid->DisplayedEmoji(), nullptr);
    // Opens the tooltip again, so that the tap on "c" has one to close.
    Tap(locked);
    Tap(c);
    EXPECT_EQ(grid->DisplayedEmoji(), nullptr);
    EXPECT_EQ(grid->SelectedEmoji(), &c);

    // A press that begins while the grid still moves selects nothing.
    Tap(c);
    // The tap above let go of "c", so a null selection below means that the press on "d" was
    // ignored. On a still grid it would have selected "d".
    scroll->velocity = {0, 40};
    Tap(d);
    EXPECT_EQ(grid->SelectedEmoji(), nullptr);
}

TEST_F(EmojiContentControllerTest, TheUseButtonFillsAFreeSlotOrExplainsAndAFullDeckWaitsForASlotToReplace) {
    grid->FillContent();
    Tap(View("c"));
    View("c").OnDeckItemButton(EmojiAction::OnClickUse);
    // The deck starts as a, b and two free slots, so "c" lands in slot 2, the lowest free one.
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "c", "-"}));
    EXPECT_EQ(grid->SelectedEmoji(), nullptr);
    EXPECT_TRUE(View("c")._chechMark.Get(View("c"))->gameObject().activeSelf());

    // "a" is in the deck already, so using it only brings the message.
    Tap(View("a"));
    View("a").OnDeckItemButton(EmojiAction::OnClickUse);
    EXPECT_EQ(messages, std::vector<std::string>{"Already there"});

    // Takes the last free slot, leaving a, b, c, d, so the next use has to replace something.
    rig.director.SetEmojiToCurrentDeckSlot("d", 3);
    Tap(View("e"));
    View("e").OnDeckItemButton(EmojiAction::OnClickUse);
    EXPECT_EQ(messages.back(), "No slots");
    EXPECT_EQ(shakes, 1);
    // The request is still open: "e" stays selected until a slot is pointed at.
    EXPECT_EQ(grid->SelectedEmoji(), &View("e"));
    auto& list = rig.listView->List();
    list.Step(true, EmojiScreenRig::SlotPoint(1));  // the release of the tap itself is skipped
    EXPECT_EQ(rig.Deck(0)[1], "b");
    // This second step counts: it is over slot 1, so "e" takes the place of "b". That puts "b"
    // outside the deck, ready for the next request.
    list.Step(true, EmojiScreenRig::SlotPoint(1));
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "e", "c", "d"}));
    // Another request reported outside the deck area only stops the shaking.
    Tap(View("b"));
    View("b").OnDeckItemButton(EmojiAction::OnClickUse);
    // As before, the first step is skipped and the second one is judged. It lies outside the deck,
    // so the deck stays the same and the replace handler is dropped.
    list.Step(true, EmojiScreenRig::Outside);
    list.Step(true, EmojiScreenRig::Outside);
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "e", "c", "d"}));
    EXPECT_FALSE(list.OnReplaceCard.HasSubscribers());
}

}  // namespace
}  // namespace Halvrek::Testing
