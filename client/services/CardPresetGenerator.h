#pragma once
// Draws a random deck from the player's cards: which cards fill the slots and how many copies of
// each, within the slot count, the copies-per-slot limit and the cost limit, with one or two spells,
// redrawing (at most ten times) until the total cost exceeds a minimum. The draw stays on the client;
// its result goes to the server as a deck replacement.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "client/services/Card.h"

namespace Halvrek::Client {

// The random sources of a draw.
class IPresetRandom {
public:
    virtual ~IPresetRandom() = default;
    // Uniform integer in [min, maxExclusive).
    virtual int32_t Range(int32_t min, int32_t maxExclusive) = 0;
    // Uniform float in [min, max].
    virtual float RangeF(float min, float max) = 0;
    // 2D Perlin noise, about [0, 1].
    virtual float PerlinNoise(float x, float y) = 0;
};

// A clock-seeded generator and a classic gradient noise.
class DefaultPresetRandom final : public IPresetRandom {
public:
    DefaultPresetRandom();
    int32_t Range(int32_t min, int32_t maxExclusive) override;
    float RangeF(float min, float max) override;
    float PerlinNoise(float x, float y) override;

private:
    std::mt19937 engine_;
};

class CardPresetGenerator {
public:
    static constexpr float Scale = 0.01f;
    static constexpr int32_t SpellProbability = 100;

    struct PresetConfig {
        int32_t CountCardsInDeck = 0;
        int32_t MaxCardInSlot = 0;
        int32_t MaxMana = 0;
        int32_t ExpectedMinMana = 0;
        int32_t MaxSpell = 0;
    };
    // Card -> copies, in insertion order.
    using Preset = std::vector<std::pair<Cards::Card*, int32_t>>;
    using Log = std::function<void(const std::string&)>;

    CardPresetGenerator(std::vector<Cards::Card*> cards, IPresetRandom& random, Log log = {});
    CardPresetGenerator(PresetConfig config, std::vector<Cards::Card*> cards, IPresetRandom& random, Log log = {});

    // Keeps the owned, visible cards, in order.
    void SetupNewCards(const std::vector<Cards::Card*>& cards);
    [[nodiscard]] Preset GetRandomDeckCode(int32_t countCardsInDeck, int32_t maxCardInSlot, int32_t maxMana,
                                           int32_t expectedMinMana, int32_t maxSpell);
    // With the configuration given at construction; std::invalid_argument without one.
    [[nodiscard]] Preset GetRandomDeckCode();
    [[nodiscard]] Preset GetRandomDeckCode(const PresetConfig& config);
    // The distinct cards of a draw, in random order.
    [[nodiscard]] std::vector<Cards::Card*> GetPresetCards(int32_t countCardsInDeck, int32_t maxSpell);

    [[nodiscard]] static Preset UniformDeckFilling(const std::vector<Cards::Card*>& deckCards, int32_t maxCardInSlot,
                                                   int32_t maxMana);
    [[nodiscard]] static Preset FillingByPriority(const std::vector<Cards::Card*>& deckCards, int32_t maxCardInSlot,
                                                  int32_t maxMana);
    [[nodiscard]] static int32_t GetCardsCost(const Preset& preset);
    [[nodiscard]] std::vector<float> GetRandomNormalArray(int32_t size);
    [[nodiscard]] const std::vector<float>& LastUsedNormalArray() const { return lastUsedNormalArray_; }
    [[nodiscard]] const std::vector<Cards::Card*>& Pool() const { return cards_; }

    template <class T>
    void ShuffleArray(std::vector<T>& array) {
        for (size_t i = array.size(); i-- > 1;) {
            const auto j = static_cast<size_t>(random_.Range(0, static_cast<int32_t>(i) + 1));
            std::swap(array[i], array[j]);
        }
    }

private:
    [[nodiscard]] static bool IsSpell(const Cards::Card& card) {
        return card.View()._container._cardType == Cards::CardType::Spell;
    }

    std::vector<Cards::Card*> cards_;
    std::optional<PresetConfig> initiaalConfig_;
    std::vector<float> lastUsedNormalArray_;
    IPresetRandom& random_;
    Log log_;
};

}  // namespace Halvrek::Client
