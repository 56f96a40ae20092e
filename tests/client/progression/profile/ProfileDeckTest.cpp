// The profile panel: renames, the deck strip, deck copies and the avatar popup.
#include <gtest/gtest.h>

#include "tests/client/progression/profile/ProfilePanelRig.h"

namespace Halvrek::Testing::Profile {
namespace {

// Length is not measured in bytes: two accented letters take four bytes and are still refused,
// while ABC passes. At most 20 units of 16 bits are sent, and the cut does not split a pair: 19
// letters plus the two-unit character make 21, so that character goes as a whole and 19 letters
// remain.
TEST_F(ProfilePanelTest, NamesAreCheckedAndCutBeforeTheyAreSent) {
    struct Case {
        std::string typed;
        std::optional<std::string> sent;
    };
    const std::string pair = "\xF0\x9F\x98\x80";  // one character, two 16-bit units
    for (const Case& c : {Case{"AB", std::nullopt}, Case{"ABC", "ABC"}, Case{std::string(25, 'x'), std::string(20, 'x')},
                          Case{"\xC3\xA9\xC3\xA9", std::nullopt}, Case{std::string(19, 'y') + pair, std::string(19, 'y')}})
        EXPECT_EQ(ProfileLobbyPanelMediatorUI::NameToSend(c.typed), c.sent) << c.typed;
    rig.loop.RunFrame(0.1);  // the view wires its controls when it starts
    view->_nicknameField->SetTextWithoutNotify(std::string(25, 'z'));
    view->_nicknameField->EndEdit();
    EXPECT_EQ(playerData.Name, std::string(20, 'z'));
    EXPECT_EQ(hub->saves, 1);
    EXPECT_EQ(view->_nicknameField->text(), std::string(25, 'z'));  // the field keeps what was typed
}

// The five deck slots hold three cards, so archer and mage move up over the empty codes to strip
// slots 1 and 2. Only knight is among the card models, so only knight carries a grade.
TEST_F(ProfilePanelTest, TheDeckStripTakesTheDefaultModeOrWinPointsDeckWithoutGaps) {
    ProfileData data;
    data.cardModels.emplace();
    CardModel knight;
    knight.Code = "knight";
    knight.Grade = 4;
    data.cardModels->emplace_back(knight);
    data.deckSetModels.emplace();
    data.deckSetModels->emplace_back(DeckSet(1, {{"knight", 2}, {"", 0}, {"archer", 1}, {"", 0}, {"mage", 3}}));
    mediator->UpdatePanel(data);  // no deck set of mode 2: the WinPoints one
    // Five deck slots still give a strip of six; the ten-slot deck below gives eight.
    EXPECT_EQ(strip.slots, 6);
    EXPECT_EQ(strip.cards, (std::vector<std::string>{"knight:4", "archer", "mage", "", "", ""}));
    // The average is the 3.5 that Decks returns for any deck. The whole part keeps its size, while
    // the fraction is shrunk and raised.
    EXPECT_EQ(view->_averageCostText->text, "3<voffset=9><size=20>.5</size></voffset>");
    // Mode 2 is the default mode in Decks, so this set, though added last, now takes the place of
    // the mode 1 set.
    data.deckSetModels->emplace_back(DeckSet(2, std::vector<std::pair<std::string, int32_t>>(10, {"mage", 1})));
    mediator->UpdatePanel(data);
    EXPECT_EQ(strip.slots, 8);
    EXPECT_EQ(strip.cards[7], "mage");
    data.cardModels->clear();
    mediator->UpdatePanel(data);
    EXPECT_FALSE(view->_armyCostRoot->activeSelf());
}

TEST_F(ProfilePanelTest, CopyingADeckIsRefusedDuringTheTutorialAndNotifiedOtherwise) {
    ProfileData data;
    data.cardModels.emplace();
    data.cardModels->emplace_back(CardModel{});
    data.deckSetModels.emplace();
    data.deckSetModels->emplace_back(DeckSet(2, {{"knight", 1}}));
    mediator->UpdatePanel(data);
    decks.canChange = false;
    view->OnClickCopyDeck.Invoke();
    EXPECT_TRUE(decks.copies.empty());
    EXPECT_EQ(view->_notificationText->text, "LockedInBattleTutorial");
    decks.canChange = true;
    view->OnClickCopyDeck.Invoke();
    EXPECT_EQ(decks.copies, std::vector<int32_t>{2});
    EXPECT_TRUE(view->NotificationRunning());
    EXPECT_TRUE(strip.obscured[0]);
    // Twenty frames of 0.1 make two seconds, long enough for the notification to end, uncover the
    // card and fade to zero.
    for (int i = 0; i < 20; ++i) rig.loop.RunFrame(0.1);
    EXPECT_FALSE(view->NotificationRunning());
    EXPECT_FALSE(strip.obscured[0]);
    EXPECT_FLOAT_EQ(view->_copyNotification->alpha, 0);
}

// An avatar id is an index into the popup's list: the fixture's id 1 puts the selection under the
// second object.
TEST_F(ProfilePanelTest, TheAvatarPopupConfirmsRefreshesAndCloses) {
    auto& root = world.CreateUIObject("Avatars");
    auto& popup = root.AddComponent<ChangeAvatarLobbyPanelViewUI>();
    for (int i = 0; i < 4; ++i) popup._availableAvatars.push_back(&world.CreateUIObject("Avatar"));
    popup._selectionGO = &world.CreateUIObject("Selection").transform();
    int refreshes = 0;
    ChangeAvatarLobbyPanelMediatorUI avatars(popup, director, playerData, navigation, [&] { ++refreshes; });
    avatars.Initialize();
    avatars.Show();
    EXPECT_EQ(popup._selectionGO->parent(), &popup._availableAvatars[1]->transform());
    // Selecting changes the pending id; the player's own id waits for a confirm.
    popup.SelectAvatar(3);
    EXPECT_EQ(avatars.TemporaryId(), 3);
    avatars.OnNavigation(UINavigationAction::OnClickCancel);
    EXPECT_EQ(playerData.IdAvatar, 1);
    // Cancel left the pending 3 in place, so this confirm still stores it. The refresh and the
    // save happen once, but both actions close the panel, hence two lines.
    avatars.OnNavigation(UINavigationAction::OnClickConfirm);
    EXPECT_EQ(playerData.IdAvatar, 3);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(hub->saves, 1);
    EXPECT_EQ(navigation.lines, (std::vector<std::string>{"close", "close"}));
}

}  // namespace
}  // namespace Halvrek::Testing::Profile
