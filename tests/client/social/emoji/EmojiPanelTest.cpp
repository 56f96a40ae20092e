// The emoji panel over the emoji screens rig: showing, copy, paste and clear, the tutorial lock.
#include "tests/client/social/emoji/EmojiPanelRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace EmojiPanel;

// The saved counter is the running value and not the label: three clicks leave 4, and 4 shows
// RARITY just as the value after one click did.
TEST_F(EmojiPanelTest, ShowFillsCurrenciesStripAndGridAndTheSortCounterSurvivesInThePreferences) {
    auto& panel = Open();
    EXPECT_EQ(currencies.shown, (std::pair<int32_t, int32_t>{1234, 56}));
    EXPECT_EQ(view->_currencyText->text, "1234");
    EXPECT_NE(rig.SlotItem(0, 0), nullptr);
    EXPECT_NE(panel.ContentController().View("e"), nullptr);
    EXPECT_FALSE(header.interactable[Client::Collection::IDeckHeaderUI::ButtonType::Paste]);
    EXPECT_EQ(view->_sortText->text, "TYPE");
    panel.OnClickNavigationButton(EmojiAction::OnClickSort);
    EXPECT_EQ(view->_sortText->text, "RARITY");
    panel.OnClickNavigationButton(EmojiAction::OnClickSort);
    panel.OnClickNavigationButton(EmojiAction::OnClickSort);
    // Disposed before the preferences are read, so the check sees what a closed panel leaves
    // behind. The Open below then disposes the same mediator again.
    panel.Dispose();
    EXPECT_EQ(prefs.values[EmojiPanelMediatorUI::EmojiSortTypeKey], 4);
    Open();
    EXPECT_EQ(view->_sortText->text, "RARITY");
}

// Walks one copy from deck 0 to deck 1 and back to empty. The list of confirmations is never
// cleared, so its contents show which clicks asked and which did not.
TEST_F(EmojiPanelTest, CopyPasteAndClearGoThroughConfirmationsAndDoNothingWhenThereIsNothingToDo) {
    auto& panel = Open();
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPaste);  // empty buffer
    EXPECT_TRUE(conductor.confirmations.empty());
    // Opened by hand so that the later check can show that copying closes the menu.
    header.open = true;
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickCopy);
    // Empty slots are left out: deck 0 holds "a", "b", "-", "-" and the buffer holds two codes.
    EXPECT_EQ(rig.decks.CopyBuffer(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(header.interactable[Client::Collection::IDeckHeaderUI::ButtonType::Paste]);
    EXPECT_TRUE(rig.listView->List().IsNotificationRunning());
    EXPECT_FALSE(header.open);

    // Raises the list's own tab event, as a click on the tab would, which makes the empty deck 1
    // current.
    rig.listView->List().OnClickDeckTab.Invoke(1);
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickCopy);  // empty deck: nothing
    // Clearing an empty deck asks nothing. The copy just before it has not emptied the buffer
    // either, since the paste below still brings "a" and "b".
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickClear);
    EXPECT_TRUE(conductor.confirmations.empty());
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPaste);
    ASSERT_EQ(conductor.confirmations, std::vector<std::string>{"Paste/Paste"});
    // A refusal leaves the deck alone and keeps the buffer, so the same paste can be asked for
    // again.
    conductor.Answer(false);
    EXPECT_EQ(rig.Deck(1), (std::vector<std::string>{"-", "-", "-", "-"}));
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPaste);
    conductor.Answer(true);
    EXPECT_EQ(rig.Deck(1), (std::vector<std::string>{"a", "b", "-", "-"}));

    panel.OnClickHeaderButton(DeckHeaderAction::OnClickClear);
    // Only the last entry is compared because the two paste requests are still in the list.
    EXPECT_EQ(conductor.confirmations.back(), "Clear/Clear");
    conductor.Answer(true);
    EXPECT_EQ(rig.Deck(1), (std::vector<std::string>{"-", "-", "-", "-"}));
    // Deck 0 is unchanged, so paste and clear touched the current deck only.
    EXPECT_EQ(rig.Deck(0), (std::vector<std::string>{"a", "b", "-", "-"}));
}

TEST_F(EmojiPanelTest, TheBattleTutorialLockShowsItsMessageAndOpensNothing) {
    auto& panel = Open();
    // Fills the buffer while changes are still allowed, so that the lock, and not an empty buffer,
    // is what stops Paste.
    rig.decks.CopyDeck(rig.decks.GetCurrentSlots());
    rig.tutorial.can = false;
    for (auto action : {DeckHeaderAction::OnClickPreset, DeckHeaderAction::OnClickMenu, DeckHeaderAction::OnClickCopy,
                        DeckHeaderAction::OnClickPaste, DeckHeaderAction::OnClickClear}) {
        // Cleared for each action, so the text found afterwards must come from that click and not
        // from the one before.
        view->_notificationText->text.clear();
        panel.OnClickHeaderButton(action);
        EXPECT_EQ(view->_notificationText->text, "Finish the battle tutorial first");
    }
    EXPECT_TRUE(conductor.confirmations.empty());
    EXPECT_FALSE(header.open);
}

}  // namespace
}  // namespace Halvrek::Testing
