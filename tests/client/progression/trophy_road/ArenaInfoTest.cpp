// The arena info panel: the arena, its locations and tab, its chests and the chest popup.
#include <gtest/gtest.h>

#include "tests/client/progression/trophy_road/ArenaWidgetsRig.h"

namespace Halvrek::Testing::ArenaWidgets {
namespace {

// Checks the arena info panel against a real road level and a lobby whose chest list each test
// fills. SetupArena writes the texts, maps, tabs and chest items; the tests then use the click
// handlers and read the widgets back. The chest popup is reached in two ways: through a click on a
// chest item, and through a direct Setup with a hand-made chest. The panel starts on its arena
// tab, and closing it empties the chest lists.
TEST_F(ArenaWidgetsTest, TheArenaInfoShowsTheArenaItsLocationsAndItsTab) {
    auto& info = Info();
    lobby.chests = {{"woodChest", ChestType::Static, "wood"}};
    info.SetupArena(road.GetArenaByLevel(0), 0, lobby, sprites);
    // The level passed in is 0, while the text counts from 1.
    EXPECT_EQ(info._arenaIDText->text, "ARENA 1");
    EXPECT_EQ(info._arenaNameText->text, "Meadow");
    EXPECT_EQ(info._arenaDescriptionText->text, "Arena/arena1/Description");  // no text: the key
    EXPECT_EQ(info._goldRewardText->text, "<sprite=1> 10-20");
    EXPECT_EQ(info._arenaImages[0]->sprite, "field_end0ArenaPlaceholder");
    EXPECT_TRUE(info._unlockedImage->activeSelf());
    EXPECT_FALSE(info._lockImage->activeSelf());
    // Slot 0: a known location; slot 1: unknown, hidden (not left with another arena's map); slot 2: known.
    EXPECT_TRUE(info._availableMaps[0]._availableMapRootGO->activeSelf());
    EXPECT_EQ(info._availableMaps[0]._availableMapNameText->text, "Green field");
    EXPECT_EQ(info._availableMaps[0]._availableMapNameText->color, (Mathf::Color{1, 0, 0, 1}));
    EXPECT_EQ(info._availableMaps[0]._availableMapImage->sprite, "field0_reward");
    EXPECT_EQ(info._availableMaps[0]._availableMapBgImage->sprite, "field0_bg");
    EXPECT_FALSE(info._availableMaps[1]._availableMapRootGO->activeSelf());
    EXPECT_EQ(info._availableMaps[1]._availableMapImage->sprite, "");
    EXPECT_TRUE(info._availableMaps[2]._availableMapRootGO->activeSelf());
    EXPECT_EQ(info._availableMaps[2]._availableMapImage->sprite, "field_end0_reward");
    EXPECT_TRUE(info._arenaGO->activeSelf());
    EXPECT_FALSE(info._rewardsGO->activeSelf());

    // Changing the tab swaps the two pages and restyles both tabs: image colour, text colour and
    // alpha, font size and offset.
    info.OnClickRewards();
    EXPECT_TRUE(info._rewardsGO->activeSelf());
    EXPECT_FALSE(info._arenaGO->activeSelf());
    EXPECT_EQ(info._rewardsTabImage->color, info._activeTabColor);
    EXPECT_EQ(info._arenaTabImage->color, info._inactiveTabColor);
    EXPECT_EQ(info._rewardTabText->color, (Mathf::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(info._arenaTabText->color.a, 0.5f);
    EXPECT_EQ(info._rewardTabText->fontSize, info._activeTabTextSize);
    EXPECT_EQ(info._arenaTabText->transform().localPosition().y, info._inactiveTabOffset);
    // The layout is rebuilt once for the change of tab; the same count further down shows that a
    // repeated click adds no rebuild.
    EXPECT_EQ(goldLayout->rebuilds(), 1);
    // The shown tab again: only the description goes back to its top.
    info._descriptionScrollRect->SetVerticalNormalizedPosition(0.3f);
    // A marker value: restyling the tabs would overwrite it, so finding 12 after the click shows
    // that the repeated click left them alone.
    info._arenaTabText->fontSize = 12;
    info.OnClickRewards();
    EXPECT_EQ(info._arenaTabText->fontSize, 12);
    EXPECT_EQ(goldLayout->rebuilds(), 1);
    EXPECT_EQ(faded.back(), 1.0f);
}

// Seven chests go in and five items come out: freeChest is dropped although its type is Random,
// and the static one is dropped too.
TEST_F(ArenaWidgetsTest, TheChestsOfAnArenaAndThePopupOfOne) {
    auto& info = Info();
    lobby.chests = {{"c0", ChestType::Random, "i0"}, {"freeChest", ChestType::Random, "free"},
                    {"c1", ChestType::Random, "i1"}, {"static", ChestType::Static, "s"},
                    {"c2", ChestType::Random, "i2"}, {"c3", ChestType::Random, "i3"},
                    {"c4", ChestType::Random, "i4"}};
    info.SetupArena(road.GetArenaByLevel(0), 0, lobby, sprites);
    // An ASSERT, because the loop and the click below index the items and must not run on a
    // shorter list.
    ASSERT_EQ(info.ChestItems().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        auto* item = info.ChestItems()[i]->GetComponent<TrophyRoadArenaRewardChestItemUI>();
        ASSERT_NE(item, nullptr);
        // The index counts the chests that are kept, not their places in the lobby's list: c2 is
        // the fifth entry there but gets index 2.
        EXPECT_EQ(item->IndexReward(), static_cast<int32_t>(i));
        EXPECT_EQ(item->_rewardImage->sprite, "i" + std::to_string(i));
        EXPECT_EQ(item->_countCardsText->text, "<size=40>x</size>0");
        EXPECT_EQ(&item->_rewardImage->gameObject().transform().parent()->gameObject(), info.ChestItems()[i]);
    }
    // Index 3 opens the popup with row 1 shown and x at 200; the next test passes 4 and gets row 2
    // and x at -200. Both agree with two chests to a row: 3 / 2 is 1 and 4 / 2 is 2, with the side
    // following the remainder.
    info.ChestItems()[3]->GetComponent<TrophyRoadArenaRewardChestItemUI>()->OnClickButton();
    auto& popup = *info._chestInfoPopup;
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_EQ(popup._popupRectTransform->localPosition(), (Engine::Vector3{200, 55, 0}));
    EXPECT_FALSE(popup._rowsGO[0]->activeSelf());
    EXPECT_TRUE(popup._rowsGO[1]->activeSelf());
    EXPECT_EQ(popup._chestNameText->text, "ChestName");
    popup.OnClickBG();
    EXPECT_FALSE(popup.gameObject().activeSelf());

    // Closing drops the chest data and the items as well as hiding the panel, so a later setup
    // does not add to old ones.
    info.OnClickCloseButton();
    EXPECT_TRUE(info.ChestRewards().empty());
    EXPECT_TRUE(info.ChestItems().empty());
    EXPECT_FALSE(info.gameObject().activeSelf());
}

// One popup is set up three times in a row, so every text has to be replaced, not just filled
// once.
TEST_F(ArenaWidgetsTest, ThePopupTellsTheChestsContents) {
    auto& info = Info();
    auto& popup = *info._chestInfoPopup;
    using Client::Services::ChestRarity;
    struct Case {
        Client::Services::MinMax gold;
        std::string text;
    };
    // A minimum of 0 gives "0" whatever the maximum is, equal ends give one number, and anything
    // else gives the range.
    const Case cases[] = {{{0, 50}, "0"}, {{20, 20}, "20"}, {{20, 50}, "20-50"}};
    for (const auto& c : cases) {
        ChestRewardItem chest{"woodChest", "wood", c.gold, 7,
                              {{ChestRarity::Common, {3, 5}}, {ChestRarity::Epic, {1, 1}}, {ChestRarity::Rare, {0, 2}}}};
        popup.Setup(chest, 4);
        EXPECT_EQ(popup._goldInChestText->text, c.text);
        EXPECT_EQ(popup._chestNameText->text, "Wooden chest");
        EXPECT_EQ(popup._amountCardsInChestText->text, "7");
        EXPECT_EQ(popup._popupRectTransform->localPosition().x, -200);
        EXPECT_TRUE(popup._rowsGO[2]->activeSelf());
        EXPECT_EQ(popup._chestCardByRarityPreview[0]._amountCardsByRarity->text, "3-5");
        EXPECT_TRUE(popup._chestCardByRarityPreview[0]._rootGO->activeSelf());
        // Comes from the Epic range {1, 1}, whose equal ends shrink to one number, while Common
        // {3, 5} keeps both in slot 0.
        EXPECT_EQ(popup._chestCardByRarityPreview[1]._amountCardsByRarity->text, "1");
        EXPECT_FALSE(popup._chestCardByRarityPreview[2]._rootGO->activeSelf());  // no legendary range
    }
}

}  // namespace
}  // namespace Halvrek::Testing::ArenaWidgets
