/*
 * Turns chest settings into the gold and card amounts shown to the player, with one calculation
 * per chest class. The provider finds the settings by code, picks the calculator registered for
 * their exact class and passes both the settings and the level on. Random chests read per-arena
 * tables and derive ranges from rarity factors, while static and wild chests ignore the level and
 * give exact numbers as ranges of equal ends. Missing lists and null entries count as zero instead
 * of failing.
 */
#include "client/services/ChestDataProvider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/chests/ChestSettings.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"

namespace Halvrek::Client::Services {

namespace {
namespace S = SharedLogic::GameSettingsModels;

// Common has to stay last: the random chest gives it what the rarer ones leave over.
constexpr ChestRarity RarestFirst[] = {ChestRarity::Hero, ChestRarity::Legendary, ChestRarity::Epic, ChestRarity::Rare,
                                       ChestRarity::Common};

// Picks the entry for a level, using the nearest end when the level is outside the list: with
// three entries, level 5 reads index 2 and level -1 reads index 0. The pointer refers into the
// list.
template <class List>
const auto* Clamped(const List& list, int32_t level) {
    using Element = std::remove_cvref_t<decltype((*list)[0])>;
    // Must come before the clamp, whose upper bound would be -1 for an empty list. The cast gives
    // both returns the same deduced type.
    if (!list || list->empty()) return static_cast<const Element*>(nullptr);
    return &(*list)[static_cast<size_t>(std::clamp<int64_t>(level, 0, static_cast<int64_t>(list->size()) - 1))];
}

// The first entry of a rarity wins; a missing list or rarity yields 0.
int32_t FirstValueOf(const SharedLogic::RecordArray<S::RarityData>& list, ChestRarity rarity) {
    if (!list) return 0;
    for (const auto& r : *list)
        if (r && r->_rarity == rarity) return r->_value;
    return 0;
}
}  // namespace

// The cast is unchecked and relies on DataFor having matched the class. A null entry in the table
// gives the zero range, as a missing table does.
MinMax RandomChestData::GetAmountGold(const S::BaseChestSettings& chest, int32_t level) const {
    const auto* range = Clamped(static_cast<const S::RandomChestSettings&>(chest)._goldPerArena, level);
    return range && *range ? MinMax{(*range)->_min, (*range)->_max} : MinMax::Zero();
}

int32_t RandomChestData::GetAmountCards(const S::BaseChestSettings& chest, int32_t level) const {
    const auto* cards = Clamped(static_cast<const S::RandomChestSettings&>(chest)._cardsPerArena, level);
    return cards ? *cards : 0;
}

// Each rarer rarity gets about total / factor cards, rounded both ways, and Common gets the rest.
// With a total of 10 and factors Legendary 100, Epic 20 and Rare 4, the ranges are 0-1, 0-1 and
// 2-3, Hero without a factor is 0-0, and Common is 5-8.
std::vector<RarityMinMaxData> RandomChestData::GetAmountCardsByRarity(const S::BaseChestSettings& chest,
                                                                      int32_t level) const {
    const auto& random = static_cast<const S::RandomChestSettings&>(chest);
    const int32_t total = GetAmountCards(chest, level);
    MinMax remaining{total, total};
    std::vector<RarityMinMaxData> out;
    for (const ChestRarity rarity : RarestFirst) {
        if (rarity == ChestRarity::Common) {
            // The high ends can add up to more than the total: with a total of 1 and three
            // rarities at 0-1, the minimum left is -2, shown as 0.
            out.push_back({rarity, {std::max(0, remaining.Min), std::max(0, remaining.Max)}});
            continue;
        }
        const int32_t factor = FirstValueOf(random._copyCardRarityFactors, rarity);
        int32_t low = 0, high = 0;
        // A factor below 1, including the 0 of an absent rarity, keeps 0-0 and avoids dividing by
        // zero.
        if (factor >= 1) {
            const float x = static_cast<float>(total) / static_cast<float>(factor);
            low = static_cast<int32_t>(x);
            // Any fraction widens the range by one: 10 / 4 gives 2-3, while 12 / 4 gives 3-3.
            high = x - static_cast<float>(low) > std::numeric_limits<float>::denorm_min() ? low + 1 : low;
        }
        out.push_back({rarity, {low, high}});
        // Crossed on purpose: Common is fewest when the others take their high ends, and most when
        // they take their low ends.
        remaining.Min -= high;
        remaining.Max -= low;
    }
    return out;
}

MinMax StaticChestData::GetAmountGold(const S::BaseChestSettings& chest, int32_t) const {
    const int32_t gold = static_cast<const S::StaticChestSettings&>(chest)._gold;
    return {gold, gold};
}

int32_t StaticChestData::GetAmountCards(const S::BaseChestSettings& chest, int32_t) const {
    const auto& cards = static_cast<const S::StaticChestSettings&>(chest)._staticCardsData;
    int32_t sum = 0;
    if (cards)
        for (const auto& c : *cards)
            if (c) sum += c->_amount;
    return sum;
}

// Makes one pass over the cards per rarity and sums the matches, so two rare entries of 10 and 5
// give Rare 15-15. A card whose rarity the lookup cannot tell appears under no rarity, though
// GetAmountCards still counts it.
std::vector<RarityMinMaxData> StaticChestData::GetAmountCardsByRarity(const S::BaseChestSettings& chest, int32_t) const {
    const auto& cards = static_cast<const S::StaticChestSettings&>(chest)._staticCardsData;
    std::vector<RarityMinMaxData> out;
    for (const ChestRarity rarity : RarestFirst) {
        int32_t sum = 0;
        if (cards)
            for (const auto& c : *cards) {
                ChestRarity cardRarity{};
                if (c && c->_code && cardsDirector_.TryGetCardRarity(*c->_code, cardRarity) && cardRarity == rarity)
                    sum += c->_amount;
            }
        out.push_back({rarity, {sum, sum}});
    }
    return out;
}

// Wild chests show no gold, whatever their settings.
MinMax WildCardChestData::GetAmountGold(const S::BaseChestSettings&, int32_t) const { return MinMax::Zero(); }

int32_t WildCardChestData::GetAmountCards(const S::BaseChestSettings& chest, int32_t) const {
    const auto& cards = static_cast<const S::WildChestSettings&>(chest)._cardsData;
    int32_t sum = 0;
    if (cards)
        for (const auto& c : *cards)
            if (c) sum += c->_value;
    return sum;
}

// Rarities the chest does not list still get an entry, with 0-0.
std::vector<RarityMinMaxData> WildCardChestData::GetAmountCardsByRarity(const S::BaseChestSettings& chest, int32_t) const {
    const auto& cards = static_cast<const S::WildChestSettings&>(chest)._cardsData;
    std::vector<RarityMinMaxData> out;
    for (const ChestRarity rarity : RarestFirst) {
        const int32_t value = FirstValueOf(cards, rarity);
        out.push_back({rarity, {value, value}});
    }
    return out;
}

// A chest class gets an estimate only if it is registered here, and each key must be the class its
// calculator casts to.
ChestDataProvider::ChestDataProvider(IGameSettingsSource& settingsProvider, const ICardRarityLookup& cardsDirector)
    : settingsProvider_(settingsProvider) {
    datas_.emplace(typeid(S::RandomChestSettings), std::make_unique<RandomChestData>());
    datas_.emplace(typeid(S::StaticChestSettings), std::make_unique<StaticChestData>(cardsDirector));
    datas_.emplace(typeid(S::WildChestSettings), std::make_unique<WildCardChestData>());
}

// Clears chest first, so on failure the caller is left with null and not an old pointer. The loop
// runs to the end so that a later entry can replace an earlier match.
bool ChestDataProvider::TryGetSettings(const std::string& code, const S::BaseChestSettings*& chest) const {
    chest = nullptr;
    const auto* settings = settingsProvider_.CurrentGameSettings();
    if (!settings || !settings->ChestSettings || !settings->ChestSettings->chestSettings) return false;
    for (const auto& entry : *settings->ChestSettings->chestSettings) {
        const auto* c = entry.Get();
        if (c && c->Code == code) chest = c;
    }
    return chest != nullptr;
}

const BaseChestData* ChestDataProvider::DataFor(const std::string& code, const S::BaseChestSettings*& chest) const {
    if (!TryGetSettings(code, chest)) return nullptr;
    // Dereferencing makes typeid look at the object's dynamic type. A class derived from a
    // registered one is not matched and ends up without an estimate.
    const auto it = datas_.find(typeid(*chest));  // by the exact class
    return it == datas_.end() ? nullptr : it->second.get();
}

std::optional<MinMax> ChestDataProvider::GetAmountGold(const std::string& code, int32_t trophyRoadLevel) const {
    const S::BaseChestSettings* chest = nullptr;
    const auto* data = DataFor(code, chest);
    if (!data) return std::nullopt;
    return data->GetAmountGold(*chest, trophyRoadLevel);
}

// A result of 0 can mean an unknown code, an unregistered class or a chest without cards; the two
// optional queries keep the first two cases apart from a zero amount.
int32_t ChestDataProvider::GetAmountCards(const std::string& code, int32_t trophyRoadLevel) const {
    const S::BaseChestSettings* chest = nullptr;
    const auto* data = DataFor(code, chest);
    return data ? data->GetAmountCards(*chest, trophyRoadLevel) : 0;
}

std::optional<std::vector<RarityMinMaxData>> ChestDataProvider::GetAmountCardsByRarity(const std::string& code,
                                                                                      int32_t trophyRoadLevel) const {
    const S::BaseChestSettings* chest = nullptr;
    const auto* data = DataFor(code, chest);
    if (!data) return std::nullopt;
    return data->GetAmountCardsByRarity(*chest, trophyRoadLevel);
}

}  // namespace Halvrek::Client::Services
