/*
 * Builds the settings records of a fixed test configuration from short argument lists. Each maker
 * takes the values that differ between rows, fills in the rest itself and returns a finished
 * record. The makers nest: a level or a season takes rewards already made by Reward, Season boxes
 * its levels through List, and Product calls Reward itself. Nothing is shared between calls, so
 * they may be made in any order.
 */
#pragma once
// Small makers for the settings written out in code.
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/chests/RandomChestSettings.h"
#include "meta/rules/settings/chests/StaticCardSettings.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"

namespace LoaderTests {

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::GameSettingsModels;
namespace CS = Source::GameSettings::CardsSettings;
namespace RD = Source::RewardData;
using Halvrek::Wire::DateTime;
using PlayerData::CardsData::BattleMode;

// Takes the vector by value so that each element can be moved into its own Box. The boxed vector
// turns into a RecordArray on return.
template <class T>
RecordArray<T> List(std::vector<T> items) {
    std::vector<Box<T>> out;
    for (auto& i : items) out.emplace_back(std::move(i));
    return out;
}
// The optional returned here holds a list even when `codes` is empty, so an empty list stays
// distinct from an absent one. Ints behaves the same way.
inline std::optional<std::vector<NullableString>> Codes(std::vector<std::string> codes) {
    std::vector<NullableString> out(codes.begin(), codes.end());
    return out;
}
inline std::optional<std::vector<int32_t>> Ints(std::vector<int32_t> v) { return v; }
inline Box<RD::BaseReward> Reward(RD::RewardType type, int32_t value, NullableString code = std::nullopt) {
    RD::BaseReward r;
    r.RewardType = type;
    r.Value = value;
    r.Code = std::move(code);
    return r;
}

inline CS::CardSettings Card(std::string code, CS::Rarity rarity, int32_t cost, CS::Nation nation, Source::CardData::CardType type) {
    CS::CardSettings c;
    c.Code = std::move(code);
    c.Rarity = rarity;
    c.Cost = cost;
    c.Nation = nation;
    c.Type = type;
    return c;
}

// MaxGrade is 14 for every rarity made here. The copies and gold lists are stored as given,
// without comparing their lengths with the grades.
inline CS::CardRaritySettings CardRarity(CS::Rarity r, std::vector<int32_t> copies, std::vector<int32_t> gold, int32_t start) {
    CS::CardRaritySettings s;
    s.Rarity = r;
    s.CopiesForUpgrade = copies;
    s.GoldForUpgrade = gold;
    s.StartGrade = start;
    s.MaxGrade = 14;
    return s;
}

// The three counts share one type, so a swapped pair still compiles. Ad(5, 2, 60, 1.5f) means 5
// repeats available a day, 2 to claim the reward and 60 seconds between views on average.
inline Source::GameSettings::Ads::BaseSettingsForAdsReward Ad(int32_t a, int32_t b, int32_t c, float d) {
    Source::GameSettings::Ads::BaseSettingsForAdsReward s;
    s.NumberOfRepeatsAvailablePerDay = a;
    s.NumberOfRepeatsToClaimRewardPerDay = b;
    s.AverageTimeBetweenAdsViewsPerDayInSeconds = c;
    s.QuantitativeMeasureOfRemuneration = d;
    return s;
}

// The skip price comes before the token threshold, and the free reward before the premium one.
// Both pairs have matching types, so only the order of the arguments tells them apart.
inline WarPass::WarPassLevelSettings PassLevel(int32_t level, int32_t price, int32_t tokens, Box<RD::BaseReward> free,
                                        Box<RD::BaseReward> premium) {
    WarPass::WarPassLevelSettings l;
    l.Level = level;
    l.SkipLevePrice = price;
    l.MinTokens = tokens;
    l.FreeRewardCode = std::move(free);
    l.PremiumRewardCode = std::move(premium);
    return l;
}

inline WarPass::SeasonSettings Season(int32_t id, DateTime start, std::vector<WarPass::WarPassLevelSettings> levels,
                               Box<RD::BaseReward> repeatable, int32_t minPoints) {
    WarPass::SeasonSettings s;
    s.SeasonId = id;
    s.StartDate = start;
    s.Duration = 28;
    s.LevelsSettings = List(std::move(levels));
    WarPass::RepeatableRewardSettings r;
    r.RewardCode = std::move(repeatable);
    r.MinPoints = minPoints;
    s.RepeatableRewardSettings = std::move(r);
    return s;
}

inline Shop::PurchasableProduct Product(std::string id, Shop::ShopItemCategory category, RD::RewardType type, int32_t amount,
                                 std::string price, Shop::CurrencyType currency, std::string templateKey) {
    Shop::PurchasableProduct p;
    p.productId = std::move(id);
    p.isActive = true;
    p.price = std::move(price);
    p.category = category;
    p.currency = currency;
    p.ftpBonusMultiplier = 1.0f;
    p.label = "";
    p.itemTemplateKey = std::move(templateKey);
    p.activationTrigger = "";
    p.duration = "0";
    p.reward = Reward(type, amount, "");
    return p;
}

// Q appears in no parameter, so the caller must name it. `type` is stored as passed and not
// derived from Q, so the two have to be chosen to match. Fields that only Q has keep their
// defaults.
template <class Q>
inline Quest::QuestSettingsRef QuestOf(std::string code, Quests::QuestType type, int32_t pool, int32_t tokens, int32_t count,
                                bool warpass = false) {
    Q q;
    q.Code = std::move(code);
    q.QuestType = type;
    q.CanBeWarpass = warpass;
    q.PoolType = pool;
    q.Tokens = tokens;
    q.Count = count;
    return Quest::QuestSettingsRef(std::move(q));
}

}  // namespace LoaderTests
