// Random decks: even and priority filling, spell places, redraws towards the cost target.
#include <gtest/gtest.h>

#include <deque>

#include "client/services/CardPresetGenerator.h"
#include "tests/client/services/CardWorld.h"
#include "tests/meta/rules/commands/cards/CardSettingsFixture.h"

namespace Halvrek::Testing {
namespace {

using Client::CardPresetGenerator;

// Checks deck generation on cards from a real cards director while the random input is scripted.
// Pool() writes the listed cards into the settings, builds the director and installs the model;
// the resulting cards go to a CardPresetGenerator together with ScriptedRandom. A test queues
// whole-number results beforehand and afterwards reads which float ranges and noise points were
// asked for. Those recorded calls show how many draws took place.
class ScriptedRandom final : public Client::IPresetRandom {
public:
    // Once the queue is empty the lower bound is returned, so a test scripts just the rolls it
    // cares about. A queued value outside the asked range fails the test but is still returned.
    int32_t Range(int32_t min, int32_t maxExclusive) override {
        if (ranges.empty()) return min;
        const int32_t v = ranges.front();
        ranges.pop_front();
        EXPECT_GE(v, min);
        EXPECT_LT(v, maxExclusive);
        return v;
    }
    float RangeF(float min, float max) override {
        rangeF.emplace_back(min, max);
        return min;
    }
    float PerlinNoise(float x, float y) override {
        noise.emplace_back(x, y);
        return 0.5f;
    }
    std::deque<int32_t> ranges;
    std::vector<std::pair<float, float>> rangeF;
    std::vector<std::pair<float, float>> noise;
};

struct Spec {
    std::string code;
    int32_t cost;
    bool spell = false;
};

// Every listed card is owned; spells carry the Spell card type.
class GeneratorWorld : public ::testing::Test, public CardWorld {
protected:
    // The settings must be filled and the director built before Install, because the director
    // makes its cards when the model update arrives. The returned pointers come from the current
    // director_, and a second call replaces it.
    std::vector<Cards::Card*> Pool(const std::vector<Spec>& specs) {
        std::vector<SharedLogic::Box<SharedLogic::Testing::CardSettings>> catalogue;
        std::vector<SharedLogic::NullableString> owned;
        groups.clear();
        for (const auto& s : specs) {
            catalogue.emplace_back(SharedLogic::Testing::Card(s.code, Cards::Rarity::Common, s.cost, Cards::Nation::Rome));
            owned.emplace_back(s.code);
            auto g = Group(s.code, s.spell ? Cards::CardPrototypeType::Spell : Cards::CardPrototypeType::Squad);
            g.View._container._cardType = s.spell ? Cards::CardType::Spell : Cards::CardType::Swordsman;
            groups.push_back(g);
        }
        models.settings.CardsSettings->Cards = catalogue;
        models.settings.CollectionSettings->AvailableOnStart = owned;
        director_ = std::make_unique<Cards::CardsDirector>(
            factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; });
        director.Install(*models.model);
        return director_->Cards();
    }
    static std::vector<Spec> Units(int n, int cost = 2) {
        std::vector<Spec> out;
        for (int i = 0; i < n; ++i) out.push_back({"u" + std::to_string(i), cost});
        return out;
    }
    static int Spells(const std::vector<Cards::Card*>& cards) {
        int n = 0;
        for (const auto* c : cards) n += c->View()._container._cardType == Cards::CardType::Spell;
        return n;
    }
    static std::vector<int32_t> Copies(const CardPresetGenerator::Preset& p) {
        std::vector<int32_t> out;
        for (const auto& [card, n] : p) out.push_back(n);
        return out;
    }

    ScriptedRandom random;
    // As a member of the derived class it is destroyed before the hub, road and factory of
    // CardWorld that it was built with.
    std::unique_ptr<Cards::CardsDirector> director_;
};

TEST_F(GeneratorWorld, EvenFillingAddsCopiesRoundByRoundWithinTheCost) {
    const auto pool = Pool({{"a", 3}, {"b", 4}, {"c", 5}});
    const auto preset = CardPresetGenerator::UniformDeckFilling(pool, 3, 20);
    // One copy of each costs 12; a second "a" makes 15 and a second "b" 19, while a second "c"
    // would reach 24 and is left out.
    EXPECT_EQ(Copies(preset), (std::vector<int32_t>{2, 2, 1}));
    EXPECT_EQ(CardPresetGenerator::GetCardsCost(preset), 19);

    // The first pass returns as soon as it crosses the limit; the crossing card stays.
    const auto crossed = CardPresetGenerator::UniformDeckFilling(pool, 3, 6);
    EXPECT_EQ(Copies(crossed), (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(CardPresetGenerator::GetCardsCost(crossed), 7);

    // Priority filling takes up to two copies per card and pass, the first cards first.
    EXPECT_EQ(Copies(CardPresetGenerator::FillingByPriority({pool[0], pool[1]}, 3, 20)),
              (std::vector<int32_t>{4, 2}));
}

TEST_F(GeneratorWorld, SpellPlacesAreTopUpWhenNonSpellsAreTooFew) {
    auto specs = Units(6);
    for (int i = 0; i < 3; ++i) specs.push_back({"s" + std::to_string(i), 2, true});
    const auto pool = Pool(specs);
    // Six units cannot fill eight places: a roll of 1 leaves seven non-spell places for six cards,
    // so a second spell takes the last one. A roll of 2 fits directly, and both end with two
    // spells.
    for (const int32_t wanted : {1, 2}) {
        SCOPED_TRACE(wanted);
        CardPresetGenerator generator(pool, random);
        random.ranges = {wanted};
        const auto cards = generator.GetPresetCards(8, 2);
        EXPECT_EQ(cards.size(), 8u);
        EXPECT_EQ(Spells(cards), 2);
    }
}

TEST_F(GeneratorWorld, AMissingSpellLeavesItsPlaceToANonSpell) {
    auto specs = Units(10);
    specs.push_back({"s0", 2, true});
    CardPresetGenerator generator(Pool(specs), random);
    random.ranges = {2};
    const auto cards = generator.GetPresetCards(8, 2);
    EXPECT_EQ(cards.size(), 8u);
    EXPECT_EQ(Spells(cards), 1);
    // Weights sample the noise 100 units apart on one line.
    ASSERT_EQ(random.noise.size(), 10u);
    // The scripted offset is its lower bound of -1000, so the fourth sample lies at -1000 + 3 *
    // 100 = -700.
    EXPECT_FLOAT_EQ(random.noise[0].first, -1000.0f);
    EXPECT_FLOAT_EQ(random.noise[3].first, -700.0f);
    EXPECT_FLOAT_EQ(random.noise[3].second, 0.5f);
    EXPECT_EQ(generator.LastUsedNormalArray().size(), 10u);
}

TEST_F(GeneratorWorld, APoolNoLargerThanTheDeckIsUsedWholeWithoutSpellLimit) {
    // Four cards for a deck of four: all three spells get in although the last argument is 1, and
    // a total cost of 4 against a target of 100 brings no redraw.
    const auto pool = Pool({{"a", 1}, {"s0", 1, true}, {"s1", 1, true}, {"s2", 1, true}});
    CardPresetGenerator generator(pool, random);
    const auto preset = generator.GetRandomDeckCode(4, 1, 40, 100, 1);
    EXPECT_EQ(preset.size(), 4u);
    EXPECT_TRUE(random.rangeF.empty()) << "no spell roll, no weights";
}

TEST_F(GeneratorWorld, AnUnreachableCostTargetEndsAfterTenRedrawsWithOneLogLine) {
    std::vector<std::string> logged;
    CardPresetGenerator generator(Pool(Units(6)), random, [&](const std::string& s) { logged.push_back(s); });
    const auto preset = generator.GetRandomDeckCode(3, 1, 40, 35, 2);
    EXPECT_EQ(CardPresetGenerator::GetCardsCost(preset), 6);
    int spellRolls = 0;
    for (const auto& [min, max] : random.rangeF) spellRolls += min == 0.0f && max == 100.0f;
    // The first draw plus ten redraws, with one roll between 0 and 100 each. Three cards of cost 2
    // give 6 every time, so 35 stays out of reach.
    EXPECT_EQ(spellRolls, 11);
    EXPECT_EQ(logged, std::vector<std::string>{"Some error in cards mana configure. Use deck with less than 35 mana"});

    logged.clear();
    random.rangeF.clear();
    const auto reached = generator.GetRandomDeckCode(3, 1, 40, 5, 2);
    EXPECT_EQ(random.rangeF.size(), 2u) << "one draw: its spell roll and its noise offset";
    EXPECT_GT(CardPresetGenerator::GetCardsCost(reached), 5);
    EXPECT_TRUE(logged.empty());
}

TEST_F(GeneratorWorld, PoolKeepsOwnedVisibleCardsAndTheConfigIsRequired) {
    const auto pool = Pool(Units(3));
    // A grade of -1 means the card is not owned. It is set after the pool was built, so the
    // generator has to read ownership from the model itself.
    models.model->collection->Cards->at(1)->Grade = -1;
    groups.clear();
    CardPresetGenerator generator(pool, random);
    EXPECT_EQ(generator.Pool().size(), 2u);
    EXPECT_THROW((void)generator.GetRandomDeckCode(), std::invalid_argument);
    CardPresetGenerator configured({2, 1, 10, 0, 1}, pool, random);
    EXPECT_EQ(configured.GetRandomDeckCode().size(), 2u);
}

}  // namespace
}  // namespace Halvrek::Testing
