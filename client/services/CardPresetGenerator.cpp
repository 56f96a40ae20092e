/*
 * Builds random decks by drawing some of the player's usable, visible cards and then adding copies
 * while the mana budget allows. Non-spell cards are sorted by their stats and picked through
 * smooth noise, so a draw tends to gather cards that resemble each other. A draw that costs too
 * little is repeated a limited number of times. The generator borrows its card pointers, so the
 * cards must outlive it or be replaced through SetupNewCards.
 */
#include "client/services/CardPresetGenerator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Halvrek::Client {

namespace {

// Ken Perlin's reference permutation.
constexpr std::array<uint8_t, 256> Permutation{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps any index into the table, so sums such as P(xi) + yi + 1, which can pass 255,
// need no check by the caller.
int P(int i) { return Permutation[static_cast<size_t>(i & 255)]; }
// The curve maps 0 to 0, 0.5 to 0.5 and 1 to 1 with no slope at either end, so neighbouring noise
// cells join without a visible crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Lerp(float a, float b, float t) { return a + t * (b - a); }
// The two low bits of the hash choose one of four diagonal gradients, and the result is its dot
// product with the offset from that corner.
float Grad(int hash, float x, float y) {
    switch (hash & 3) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        default: return -x - y;
    }
}

}  // namespace

// Seeding from the clock gives a different sequence on each run; repeatable decks need another
// IPresetRandom.
DefaultPresetRandom::DefaultPresetRandom()
    : engine_(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

int32_t DefaultPresetRandom::Range(int32_t min, int32_t maxExclusive) {
    // The distribution requires its lower bound not to exceed its upper one, so an empty range
    // returns min instead. Range(0, 4) gives 0 to 3.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int32_t>(min, maxExclusive - 1)(engine_);
}

float DefaultPresetRandom::RangeF(float min, float max) {
    return min + (max - min) * std::generate_canonical<float, 24>(engine_);
}

float DefaultPresetRandom::PerlinNoise(float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    // Masking the floored value also wraps negative coordinates: a floor of -1 becomes cell 255,
    // while xf is still measured from -1 and stays between 0 and 1.
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255), yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    const float xf = x - fx, yf = y - fy;
    const float u = Fade(xf), v = Fade(yf);
    const int aa = P(P(xi) + yi), ab = P(P(xi) + yi + 1), ba = P(P(xi + 1) + yi), bb = P(P(xi + 1) + yi + 1);
    const float n = Lerp(Lerp(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u),
                         Lerp(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u), v);
    // Shifts the signed noise to the 0 to 1 range; at a grid corner n is 0 and the result is 0.5.
    return std::clamp((n + 1) * 0.5f, 0.0f, 1.0f);
}

CardPresetGenerator::CardPresetGenerator(std::vector<Cards::Card*> cards, IPresetRandom& random, Log log)
    : random_(random), log_(std::move(log)) {
    SetupNewCards(cards);
}

CardPresetGenerator::CardPresetGenerator(PresetConfig config, std::vector<Cards::Card*> cards, IPresetRandom& random,
                                         Log log)
    : initiaalConfig_(config), random_(random), log_(std::move(log)) {
    SetupNewCards(cards);
}

void CardPresetGenerator::SetupNewCards(const std::vector<Cards::Card*>& cards) {
    cards_.clear();
    // Ownership is tested only here, so a card unlocked later joins the draws after the next call.
    for (Cards::Card* c : cards)
        if (c && c->CanUse() && !c->View()._isHidden) cards_.push_back(c);
}

CardPresetGenerator::Preset CardPresetGenerator::GetRandomDeckCode(int32_t countCardsInDeck, int32_t maxCardInSlot,
                                                                   int32_t maxMana, int32_t expectedMinMana,
                                                                   int32_t maxSpell) {
    return GetRandomDeckCode(PresetConfig{countCardsInDeck, maxCardInSlot, maxMana, expectedMinMana, maxSpell});
}

CardPresetGenerator::Preset CardPresetGenerator::GetRandomDeckCode() {
    // Only the constructor that takes a PresetConfig fills initiaalConfig_; after the other one
    // this overload throws.
    if (!initiaalConfig_)
        throw std::invalid_argument(
            "Trying to get preset without initialization. Use another constructor or GetRandomDeckCode() operator "
            "overloading");
    return GetRandomDeckCode(*initiaalConfig_);
}

CardPresetGenerator::Preset CardPresetGenerator::GetRandomDeckCode(const PresetConfig& config) {
    // With no more cards than places there is nothing to choose, so the whole collection is used
    // in random order, and neither the spell limit nor the minimum cost is applied. The shuffle
    // reorders cards_ itself.
    if (config.CountCardsInDeck >= static_cast<int32_t>(cards_.size())) {
        ShuffleArray(cards_);
        return UniformDeckFilling(cards_, config.MaxCardInSlot, config.MaxMana);
    }
    auto draw = [&] {
        return UniformDeckFilling(GetPresetCards(config.CountCardsInDeck, config.MaxSpell), config.MaxCardInSlot,
                                  config.MaxMana);
    };
    Preset preset = draw();
    // The comparison is strict: with ExpectedMinMana at 20, a deck costing 20 is drawn again.
    // After the first draw and ten more, the last deck is returned whatever it costs.
    if (GetCardsCost(preset) > config.ExpectedMinMana) return preset;
    for (int redraw = 1; redraw <= 10; ++redraw) {
        preset = draw();
        if (GetCardsCost(preset) > config.ExpectedMinMana) return preset;
    }
    if (log_)
        log_("Some error in cards mana configure. Use deck with less than " + std::to_string(config.ExpectedMinMana) +
             " mana");
    return preset;
}

std::vector<Cards::Card*> CardPresetGenerator::GetPresetCards(int32_t countCardsInDeck, int32_t maxSpell) {
    const int32_t count = std::max(0, countCardsInDeck);
    std::vector<Cards::Card*> places(static_cast<size_t>(count), nullptr);
    std::vector<Cards::Card*> nonSpells;
    for (Cards::Card* c : cards_)
        if (!IsSpell(*c)) nonSpells.push_back(c);

    int32_t spellsPlaced = 0;
    if (random_.RangeF(0, 100) <= static_cast<float>(SpellProbability)) {
        const int32_t wanted = random_.Range(1, maxSpell + 1);
        // Extra spells make up for a lack of other cards. With 8 places, 5 non-spells and 1 wanted
        // spell, extra is 2, so 3 spells are tried.
        const int32_t extra = std::max(0, count - static_cast<int32_t>(nonSpells.size()) - wanted);
        std::vector<Cards::Card*> chosen;
        for (int32_t k = 0; k < wanted + extra; ++k) {
            // Spells fill the places from the end and the other cards from the front, so the two
            // groups can't overwrite each other.
            const int32_t place = count - 1 - k;
            if (place < 0) break;
            std::vector<Cards::Card*> candidates;
            for (Cards::Card* c : cards_)
                if (IsSpell(*c) && std::find(chosen.begin(), chosen.end(), c) == chosen.end()) candidates.push_back(c);
            // When the spells run out, the place stays null and isn't counted in spellsPlaced, so
            // a non-spell can still take it below.
            if (candidates.empty()) continue;
            Cards::Card* pick = candidates[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(candidates.size())))];
            places[static_cast<size_t>(place)] = pick;
            chosen.push_back(pick);
            ++spellsPlaced;
        }
    }

    // Stable sorts applied in turn: the last key (offense) ends up the primary one.
    auto sortBy = [&](auto key) {
        std::stable_sort(nonSpells.begin(), nonSpells.end(),
                         [&](const Cards::Card* a, const Cards::Card* b) { return key(*a) < key(*b); });
    };
    // The order of these calls matters: each later key outranks the earlier ones, and rarity only
    // separates cards that are equal in everything else.
    sortBy([](const Cards::Card& c) { return static_cast<int32_t>(c.View()._container._rarity); });
    sortBy([](const Cards::Card& c) { return static_cast<int32_t>(c.View()._container._cardRoleType); });
    sortBy([](const Cards::Card& c) { return static_cast<int32_t>(c.View()._container._cardType); });
    sortBy([](const Cards::Card& c) { return c.View()._container._squadParameters._speed; });
    sortBy([](const Cards::Card& c) { return c.View()._container._squadParameters._defense; });
    sortBy([](const Cards::Card& c) { return c.View()._container._squadParameters._offense; });

    const auto weights = GetRandomNormalArray(static_cast<int32_t>(nonSpells.size()));
    std::vector<size_t> order(nonSpells.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices rather than cards, and the lowest weights are picked first: weights 0.6, 0.4,
    // 0.5 give the order 1, 2, 0. As neighbours in the stat order get close weights, they tend to
    // be picked together.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return weights[a] < weights[b]; });

    size_t next = 0;
    for (int32_t i = 0; i < count - spellsPlaced && next < order.size(); ++i)
        places[static_cast<size_t>(i)] = nonSpells[order[next++]];

    // Places that neither group could fill are dropped, so the result may hold fewer cards than
    // asked for. The shuffle then hides which end the spells came from and decides which cards get
    // copies first.
    std::vector<Cards::Card*> out;
    for (Cards::Card* c : places)
        if (c) out.push_back(c);
    ShuffleArray(out);
    return out;
}

CardPresetGenerator::Preset CardPresetGenerator::UniformDeckFilling(const std::vector<Cards::Card*>& deckCards,
                                                                    int32_t maxCardInSlot, int32_t maxMana) {
    Preset preset;
    int32_t total = 0;
    for (Cards::Card* c : deckCards) {
        preset.emplace_back(c, 1);
        total += c->Mana();
        // Going past maxMana ends the filling at once, with the card that crossed it still
        // included.
        if (total > maxMana) return preset;
    }
    // Each pass offers every card one more copy, which spreads the copies evenly. With maxMana 20,
    // maxCardInSlot 3 and costs 4, 5 and 3, the first copies cost 12; the next pass adds the 4 and
    // the 3 but not the 5, ending at 19 with 2, 1 and 2 copies.
    for (int32_t pass = 1; pass < maxCardInSlot && total < maxMana; ++pass)
        for (auto& [card, copies] : preset)
            if (total + card->Mana() <= maxMana) {
                ++copies;
                total += card->Mana();
            }
    return preset;
}

CardPresetGenerator::Preset CardPresetGenerator::FillingByPriority(const std::vector<Cards::Card*>& deckCards,
                                                                   int32_t maxCardInSlot, int32_t maxMana) {
    Preset preset;
    int32_t total = 0;
    for (Cards::Card* c : deckCards) {
        preset.emplace_back(c, 1);
        total += c->Mana();
        if (total > maxMana) return preset;
    }
    for (int32_t pass = 1; pass < maxCardInSlot && total < 60; ++pass)
        for (auto& [card, copies] : preset)
            for (int twice = 0; twice < 2; ++twice)
                if (total + card->Mana() <= maxMana) {
                    ++copies;
                    total += card->Mana();
                }
    return preset;
}

int32_t CardPresetGenerator::GetCardsCost(const Preset& preset) {
    int32_t total = 0;
    // Copies count in full: two of a card costing 4 and one costing 5 make 13.
    for (const auto& [card, copies] : preset) total += card->Mana() * copies;
    return total;
}

std::vector<float> CardPresetGenerator::GetRandomNormalArray(int32_t size) {
    // One offset serves the whole array, so the weights are neighbouring samples of a single noise
    // line, not independent draws. Each call moves to another stretch of that line, which is what
    // makes the draws differ.
    const float offset = random_.RangeF(-1000, 1000);
    std::vector<float> weights;
    for (int32_t i = 0; i < size; ++i)
        weights.push_back(random_.PerlinNoise(offset + static_cast<float>(i) / Scale, 0.5f));
    lastUsedNormalArray_ = weights;
    return weights;
}

}  // namespace Halvrek::Client
