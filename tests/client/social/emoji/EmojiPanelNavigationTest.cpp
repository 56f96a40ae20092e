// The emoji panel's presets, navigation, tabs and switcher, narrow screens and notifications.
#include "tests/client/social/emoji/EmojiPanelRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using namespace EmojiPanel;

// Follows a preset from click to deck. The click only asks; the deck is written when the answer is
// yes. The fixture's single pattern has three positions, so three of the four slots are filled and
// slot 3 stays "-".
TEST_F(EmojiPanelTest, AConfirmedPresetWritesTheProposalIntoTheCurrentDeck) {
    auto& panel = Open();
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPreset);
    ASSERT_EQ(conductor.confirmations, std::vector<std::string>{"Presets/Generate"});
    conductor.Answer(true);
    const auto deck = rig.Deck(0);
    EXPECT_EQ(deck[3], "-");
    // A set drops duplicates, so a size of three shows that the three filled slots hold different
    // codes.
    std::set<std::string> chosen(deck.begin(), deck.begin() + 3);
    EXPECT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen.count("-"), 0u);
    EXPECT_EQ(chosen.count("locked"), 0u);

    // The open panel sees the change because its services hold a pointer to this asset.
    presets._presets.clear();  // nothing to propose: the deck stays
    panel.OnClickHeaderButton(DeckHeaderAction::OnClickPreset);
    // Answer does nothing when no callback is pending, so the check below holds whether or not the
    // second click asked for confirmation.
    conductor.Answer(true);
    EXPECT_EQ(rig.Deck(0), deck);
}

TEST_F(EmojiPanelTest, NavigationTabsAndTheSwitcher) {
    auto& panel = Open();
    // Back and Home account for the two closes, and Gold and Gems for the two shop entries, in
    // click order.
    panel.OnClickNavigationButton(EmojiAction::OnClickBack);
    panel.OnClickNavigationButton(EmojiAction::OnClickHome);
    panel.OnClickNavigationButton(EmojiAction::OnClickGold);
    panel.OnClickNavigationButton(EmojiAction::OnClickGems);
    // These actions run before the checks on purpose: a stray close or shop opening would upset
    // the exact values below.
    for (auto nothing : {EmojiAction::OnClickUse, EmojiAction::OnClickRemove, EmojiAction::OnClickShowEmojisInBattle,
                         EmojiAction::OnClickHideEmojisInBattle})
        panel.OnClickNavigationButton(nothing);
    EXPECT_EQ(conductor.closes, 2);
    EXPECT_EQ(conductor.shops, (std::vector<Category>{Category::Gold, Category::Gems}));

    panel.OnClickTabButton(CollectionTabType::Emoji);
    // The emoji tab asks for no collection, so the optional is still empty here.
    EXPECT_FALSE(conductor.collection);
    panel.OnClickTabButton(CollectionTabType::Collection);
    // An assertion that stops the test, since the next lines dereference the optional.
    ASSERT_TRUE(conductor.collection);
    EXPECT_EQ(conductor.collection->OldCollectionTab, CollectionTabType::Emoji);
    EXPECT_EQ(conductor.collection->NewCollectionTab, CollectionTabType::Collection);

    // A startup makes the switcher slide between two tabs, while nullopt opens one directly. The
    // digits in the log are the tabs' enum values. The exact list also shows that Open itself
    // moved no tab.
    panel.SetCollectionSwitcher(Client::Collection::TabStartup<CollectionTabType>{CollectionTabType::Collection, CollectionTabType::Emoji});
    panel.SetCollectionSwitcher(std::nullopt);
    EXPECT_EQ(switcher.opened, (std::vector<std::string>{"smooth:01", "open:1"}));
}

TEST_F(EmojiPanelTest, TheBottomPartShrinksOnNarrowScreensAndNotificationsRestart) {
    Open(1920, 1080);
    EXPECT_EQ(view->_bottomPartRectTransform->sizeDelta.y, 300);
    // Opening again replaces the view, so the numbers start afresh from BuildView's height of 300
    // and y of 100. The narrow layout takes 40 off the height and lowers y by half of that, 20.
    Open(1600, 1200);
    EXPECT_EQ(view->_bottomPartRectTransform->sizeDelta.y, 260);
    EXPECT_EQ(view->_bottomPartRectTransform->localPosition().y, 80);

    view->ShowNotification("one");
    rig.Frames(3);
    view->ShowNotification("two");
    EXPECT_EQ(view->_notificationText->text, "two");
    EXPECT_TRUE(view->_notificationGO->activeSelf());
    // Nine frames have now passed since the first text but only six since the second.
    rig.Frames(6);
    EXPECT_TRUE(view->_notificationGO->activeSelf());  // restarted: one full second from the second text
    rig.Frames(6);
    // With no clip to play, the object must be inactive as soon as ShowNotification returns; no
    // frame runs in between.
    view->_notificationAnimation->clips.clear();
    view->ShowNotification("three");
    EXPECT_FALSE(view->_notificationGO->activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing
