// Chest estimates by kind, from the chest settings of the game settings.
#include "client/services/ChestDataProvider.h"

#include <gtest/gtest.h>

#include <map>

#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/chests/ChestSettings.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticCardSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Services;
namespace S = SharedLogic::GameSettingsModels;
using R = ChestRarity;

// Checks the estimates of cards and gold that ChestDataProvider gives for a chest code and an
// arena index. The fixture fills the settings with one chest of each kind, and the provider reads
// them through the small settings source and rarity lookup defined here. Tests can add further
// chests later, because the answers follow the current settings. Expected rarity splits are
// written as pairs from Hero down to Common.
struct Settings final : IGameSettingsSource {
    const GameSettingsModel* CurrentGameSettings() const override { return &settings; }
    GameSettingsModel settings;
};
struct Cards final : ICardRarityLookup {
    // A code that is not listed returns false and leaves the output untouched.
    bool TryGetCardRarity(const std::string& code, ChestRarity& rarity) const override {
        const auto it = rarities.find(code);
        if (it == rarities.end()) return false;
        rarity = it->second;
        return true;
    }
    std::map<std::string, ChestRarity> rarities{{"archer", R::Common}, {"knight", R::Rare}, {"druid", R::Rare}};
};

S::RarityData Factor(R rarity, int32_t value) {
    S::RarityData d;
    d._rarity = rarity;
    d._value = value;
    return d;
}

// Takes at most five pairs, one for each rarity in the order array; the provider's list must come
// in the same order to compare equal.
std::vector<RarityMinMaxData> Expect(std::initializer_list<std::pair<int, int>> hero_to_common) {
    std::vector<RarityMinMaxData> out;
    const R order[] = {R::Hero, R::Legendary, R::Epic, R::Rare, R::Common};
    size_t i = 0;
    for (auto [lo, hi] : hero_to_common) out.push_back({order[i++], {lo, hi}});
    return out;
}

class ChestDataProviderTest : public ::testing::Test {
protected:
    // The provider member is already constructed when this body runs, so it has to look into the
    // settings at each query rather than at construction.
    ChestDataProviderTest() {
        auto& chests = settings.settings.ChestSettings.Emplace().chestSettings.emplace();
        S::RandomChestSettings random;
        random.Code = "wooden";
        random._cardsPerArena = std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
        random._goldPerArena.emplace();
        // Gives 0 to 50, 100 to 150 and 200 to 250. Three gold entries against ten card entries
        // show that each list is clamped by its own length.
        for (int i = 0; i < 3; ++i) {
            S::Range r;
            r._min = 100 * i;
            r._max = 100 * i + 50;
            random._goldPerArena->emplace_back(r);
        }
        // Hero has no factor and so gets no cards; Common has none either and takes the remainder.
        random._copyCardRarityFactors = std::vector<SharedLogic::Box<S::RarityData>>{
            Factor(R::Rare, 5), Factor(R::Epic, 20), Factor(R::Legendary, 100)};
        chests.emplace_back(random);

        S::StaticChestSettings fixed;
        fixed.Code = "starter";
        fixed._gold = 75;
        fixed._staticCardsData.emplace();
        for (auto [code, amount] : {std::pair{"archer", 3}, {"knight", 2}, {"druid", 1}, {"unknown", 9}}) {
            S::StaticCardsData c;
            c._code = code;
            c._amount = amount;
            fixed._staticCardsData->emplace_back(c);
        }
        chests.emplace_back(fixed);

        S::WildChestSettings wild;
        wild.Code = "wild";
        wild._cardsData = std::vector<SharedLogic::Box<S::RarityData>>{Factor(R::Rare, 3), Factor(R::Epic, 1), Factor(R::Rare, 8)};
        chests.emplace_back(wild);

        S::StaticCardSettings card;
        card.Code = "single";
        chests.emplace_back(card);
    }
    void Add(S::RandomChestSettings chest) { settings.settings.ChestSettings->chestSettings->emplace_back(std::move(chest)); }

    Settings settings;
    Cards cards;
    // Declared last because members are initialised in order and it is built from the two above.
    ChestDataProvider provider{settings, cards};
};

TEST_F(ChestDataProviderTest, RandomChestSplitsItsCardsByRarity) {
    EXPECT_EQ(provider.GetAmountCards("wooden", 0), 10);
    // 10 / 5 divides exactly; the commons get what is left of the others' bounds.
    EXPECT_EQ(*provider.GetAmountCardsByRarity("wooden", 0), Expect({{0, 0}, {0, 1}, {0, 1}, {2, 2}, {6, 8}}));
    EXPECT_EQ(provider.GetAmountCards("wooden", 12), 19);  // clamped to the last entry
    EXPECT_EQ(provider.GetAmountCards("wooden", -1), 10);
    EXPECT_EQ(provider.GetAmountGold("wooden", 1), (MinMax{100, 150}));
    EXPECT_EQ(provider.GetAmountGold("wooden", 7), (MinMax{200, 250}));  // its own list's length
}

TEST_F(ChestDataProviderTest, CommonsNeverGoBelowZero) {
    S::RandomChestSettings greedy;
    greedy.Code = "greedy";
    greedy._cardsPerArena = std::vector<int32_t>{3};
    // 3 / 2 lies between 1 and 2, and the factor 0 gives no cards instead of a division. Commons
    // would be 3 - 4 = -1 at the least, held at 0, and 3 - 2 = 1 at the most.
    greedy._copyCardRarityFactors = std::vector<SharedLogic::Box<S::RarityData>>{Factor(R::Rare, 2), Factor(R::Epic, 2),
                                                                                 Factor(R::Legendary, 0)};
    Add(greedy);
    // Rare and Epic each {1, 2}: maxima 4 above the total of 3.
    EXPECT_EQ(*provider.GetAmountCardsByRarity("greedy", 0), Expect({{0, 0}, {0, 0}, {1, 2}, {1, 2}, {0, 1}}));
}

TEST_F(ChestDataProviderTest, TheLaterChestOfACodeAnswers) {
    S::RandomChestSettings later;
    later.Code = "wooden";
    later._cardsPerArena = std::vector<int32_t>{42};
    Add(later);
    EXPECT_EQ(provider.GetAmountCards("wooden", 0), 42);
}

TEST_F(ChestDataProviderTest, StaticChestCountsItsCardsByTheirRarity) {
    // A static chest has fixed gold, so arena 5 changes nothing and both bounds are equal.
    EXPECT_EQ(provider.GetAmountGold("starter", 5), (MinMax{75, 75}));
    // 3 + 2 + 1 + 9 = 15 includes the unknown card, so the total can exceed the sum of the rarity
    // counts, here 3 Common and 2 + 1 = 3 Rare.
    EXPECT_EQ(provider.GetAmountCards("starter", 0), 15);
    // The card the cards director does not know is left out of the rarity counts.
    EXPECT_EQ(*provider.GetAmountCardsByRarity("starter", 0), Expect({{0, 0}, {0, 0}, {0, 0}, {3, 3}, {3, 3}}));
}

TEST_F(ChestDataProviderTest, WildChestUsesTheFirstEntryOfEachRarity) {
    // A present range of zero, unlike the empty result for an unknown code.
    EXPECT_EQ(provider.GetAmountGold("wild", 0), MinMax::Zero());
    // The total adds all entries, 3 + 1 + 8 = 12, while the split below takes the first Rare entry
    // of 3 and passes over the 8.
    EXPECT_EQ(provider.GetAmountCards("wild", 0), 12);
    EXPECT_EQ(*provider.GetAmountCardsByRarity("wild", 0), Expect({{0, 0}, {0, 0}, {1, 1}, {3, 3}, {0, 0}}));
}

TEST_F(ChestDataProviderTest, UnknownCodesAndTheStaticCardKindGiveNoEstimate) {
    for (const char* code : {"nothing", "single"}) {
        EXPECT_FALSE(provider.GetAmountGold(code, 0)) << code;
        EXPECT_EQ(provider.GetAmountCards(code, 0), 0) << code;
        EXPECT_FALSE(provider.GetAmountCardsByRarity(code, 0)) << code;
    }
    const S::BaseChestSettings* chest = nullptr;
    // The settings of "single" are found even though it has no estimate, so an empty estimate does
    // not prove that a code is unknown.
    EXPECT_TRUE(provider.TryGetSettings("single", chest));
    EXPECT_FALSE(provider.TryGetSettings("nothing", chest));
}

}  // namespace
}  // namespace Halvrek::Testing
