/*
 * Checks card lookup by code and deck presets by id. The card tests share a small catalogue with a
 * null row, a repeated code and a card without a code, and most start their out-parameters at a
 * value that a miss must overwrite. The deck test tells a preset that is null from one that is
 * present but empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/settings/cards/CardsSettings.h"
#include "meta/rules/settings/decks/DeckBuildingSettings.h"

using namespace Halvrek::SharedLogic;
using Source::GameSettings::CardsSettings::CardSettings;
using Source::GameSettings::CardsSettings::CardsSettings;
using Source::GameSettings::CardsSettings::Rarity;
using Source::GameSettings::DeckBuildingsSettings::DeckBuildingSettings;
using Source::GameSettings::DeckBuildingsSettings::DeckCommanderSlotSettings;
using Source::GameSettings::DeckBuildingsSettings::DeckSlotSettings;

namespace {

CardSettings Card(NullableString code, Rarity rarity, int32_t cost) {
    CardSettings card;
    card.Code = std::move(code);
    card.Rarity = rarity;
    card.Cost = cost;
    return card;
}

CardsSettings Catalogue() {
    CardsSettings settings;
    settings.Cards.emplace();
    settings.Cards->emplace_back(Card("archer", Rarity::Rare, 3));
    // A null row in the middle: a lookup of "knight" has to step over it.
    settings.Cards->emplace_back(nullptr);
    settings.Cards->emplace_back(Card("knight", Rarity::Epic, 5));
    // Repeats "archer" with another rarity and cost, so a test can tell which of the two rows was
    // found.
    settings.Cards->emplace_back(Card("archer", Rarity::Hero, 9));
    settings.Cards->emplace_back(Card(std::nullopt, Rarity::Legendary, 1));
    return settings;
}

}  // namespace

TEST(CardsSettingsTest, TryGetCardGivesTheEarlierOfTwoEqualCodes) {
    const CardsSettings settings = Catalogue();
    const CardSettings* card = nullptr;
    ASSERT_TRUE(settings.TryGetCard("archer", card));
    EXPECT_EQ(card->Cost, 3);
    ASSERT_TRUE(settings.TryGetCard("knight", card));
    EXPECT_EQ(card->Cost, 5);

    // Starts as the rarity of the later "archer" row, so Rare can only come from the first one.
    Rarity rarity = Rarity::Hero;
    EXPECT_TRUE(settings.TryGetCardRarity("archer", rarity));
    EXPECT_EQ(rarity, Rarity::Rare);
}

TEST(CardsSettingsTest, CodesCompareExactly) {
    const CardsSettings settings = Catalogue();
    // Starts at a real card, so the null after the failed lookup must have been written by it.
    const CardSettings* card = &*(*settings.Cards)[0];
    EXPECT_FALSE(settings.TryGetCard("Archer", card));
    EXPECT_EQ(card, nullptr);
    EXPECT_FALSE(settings.TryGetCard("archer ", card));
    // An empty code is not a null one, so the card without a code is not found.
    EXPECT_FALSE(settings.TryGetCard("", card));
    // A null code finds only the card whose code is null.
    ASSERT_TRUE(settings.TryGetCard(std::nullopt, card));
    EXPECT_EQ(card->Rarity, Rarity::Legendary);

    Rarity rarity = Rarity::Hero;
    EXPECT_FALSE(settings.TryGetCardRarity("dragon", rarity));
    // A miss overwrites the caller's value with Common, so the result alone cannot tell a miss
    // from a common card; the return value must be tested.
    EXPECT_EQ(rarity, Rarity::Common);
}

TEST(CardsSettingsTest, MissingOrEmptyCatalogueFindsNothing) {
    CardsSettings missing;
    CardsSettings empty;
    empty.Cards.emplace();
    for (CardsSettings* settings : {&missing, &empty}) {
        const CardSettings* card = nullptr;
        // The object is not const here, so as_const picks the overload that hands out a const
        // pointer.
        EXPECT_FALSE(std::as_const(*settings).TryGetCard("archer", card));
        EXPECT_EQ(card, nullptr);
        Rarity rarity = Rarity::Epic;
        EXPECT_FALSE(settings->TryGetCardRarity("archer", rarity));
        EXPECT_EQ(rarity, Rarity::Common);
    }
}

TEST(CardsSettingsTest, MutableLookupWritesIntoTheCatalogue) {
    // A non-const catalogue gives a pointer to the stored row, not to a copy.
    CardsSettings settings = Catalogue();
    CardSettings* card = nullptr;
    ASSERT_TRUE(settings.TryGetCard("knight", card));
    card->Cost = 6;
    // Index 2, because the null row takes index 1.
    EXPECT_EQ((*settings.Cards)[2]->Cost, 6);
}

TEST(DeckBuildingSettingsTest, PresetsByDeckId) {
    DeckBuildingSettings deck;
    deck.Deck0.emplace();
    deck.Deck0->emplace_back(DeckSlotSettings{"archer", 2});
    // Callers get a non-null pointer to an empty list for this deck, and null for deck 2, which is
    // not set.
    deck.Deck1.emplace();  // empty but present
    deck.CommanderSlot0 = DeckCommanderSlotSettings{"caesar"};
    deck.CommanderSlot2 = DeckCommanderSlotSettings{"attila"};

    ASSERT_NE(deck.GetDeckSlots(0), nullptr);
    EXPECT_EQ(deck.GetDeckSlots(0)->size(), 1u);
    EXPECT_EQ((*deck.GetDeckSlots(0))[0]->Amount, 2);
    ASSERT_NE(deck.GetDeckSlots(1), nullptr);
    EXPECT_TRUE(deck.GetDeckSlots(1)->empty());
    EXPECT_EQ(deck.GetDeckSlots(2), nullptr);  // null preset

    EXPECT_EQ(deck.GetDeckCommanderSlot(0)->Code, "caesar");
    // Slots and commander are separate: deck 1 has a slot list but no commander, deck 2 the
    // reverse.
    EXPECT_EQ(deck.GetDeckCommanderSlot(1), nullptr);
    EXPECT_EQ(deck.GetDeckCommanderSlot(2)->Code, "attila");

    // Deck ids run from 0 to 2. Ids just past either end, or far away, give null and are not
    // clamped.
    for (int32_t id : {3, -1, 100}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(deck.GetDeckSlots(id), nullptr);
        EXPECT_EQ(deck.GetDeckCommanderSlot(id), nullptr);
    }
}
