/*
 * Rebuilds the player's shop for the command's time from copies of the catalogue, the trophy-road
 * arena, the card collection and the purchase history. Execute first fixes amounts in the copies,
 * then generates card offers, then merges both into the daily pool, from which today's offers are
 * restored out of the saved records or newly picked. The filter steps pass pointers into the
 * copies and the pool and adjust the products in place; AddProducts then fills the shop's own
 * lists. Bought marks, first-purchase bonuses and drawn amounts come last because they work on
 * those finished lists.
 */
#include "meta/rules/commands/shop/UpdateShopStateCommand.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>

#include "meta/model/MetaModel.h"
#include "meta/model/common/GameTrigger.h"
#include "meta/model/helpers/DateTimeHelper.h"
#include "meta/model/helpers/IListExtensions.h"
#include "meta/model/helpers/MathExtensions.h"
#include "meta/rules/commands/rewards/RewardCodeParser.h"
#include "meta/rules/commands/shop/ShopPrices.h"
#include "meta/rules/commands/triggers/AddGameTriggerCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Shop {

namespace {
namespace ShopPrices = ::Halvrek::SharedLogic::MetaModels::Commands::ShopPrices;

using ::Halvrek::SharedLogic::Shop::CurrencyType;
using ::Halvrek::SharedLogic::Shop::PurchasedProduct;
using MetaModels::Shop::ShopItems;
using MetaModels::Shop::SupplyPackState;
using Source::GameSettings::CardsSettings::Rarity;
using Source::RewardData::RewardType;
using Wire::DateTime;
using Wire::TimeSpan;
using PurchasableProduct = ::Halvrek::SharedLogic::Shop::PurchasableProduct;
using ShopPrices::Items;

constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;

// Precondition: the product has a reward.
RewardType TypeOf(const PurchasableProduct& p) { return p.reward->RewardType; }

}  // namespace

// ---- prices ----------------------------------------------------------------------------------

int32_t UpdateShopStateCommand::GetCardAmountByRarity(Rarity rarity) {
    // Number of cards given for a card the player already owns: the rarer the card, the fewer. The
    // return after the switch covers a value outside the named rarities.
    switch (rarity) {
        case Rarity::Common: return 50;
        case Rarity::Rare: return 10;
        case Rarity::Epic: return 2;
        case Rarity::Legendary: return 1;
        case Rarity::Hero: return 1;
    }
    return 1;
}

// ---- helpers -----------------------------------------------------------------------------------

ShopItems& UpdateShopStateCommand::Products() const { return *metaModel().shop->products; }

// True when at least one purchase of the product is on record, whatever its date. Null records are
// skipped, and a missing list throws through Items.
bool UpdateShopStateCommand::HasPurchaseRecord(const NullableString& productId) const {
    for (const auto& record : Items(metaModel().shop->purchasedProducts, "purchase list"))
        if (record && record->productId == productId) return true;
    return false;
}

// Clones the catalogue because later steps overwrite amounts, prices, sale ends and active flags.
// The settings must stay as they are: SetFTPBonus reads the base amounts from them again. Without
// a catalogue the result is empty, and null entries are left out.
std::vector<PurchasableProduct> UpdateShopStateCommand::GetProductsSettings() const {
    std::vector<PurchasableProduct> copies;
    const auto& catalogue = gameSettings().shopProducts;
    if (!catalogue) return copies;
    for (const auto& entry : *catalogue)
        if (entry) copies.push_back(entry->Clone());
    return copies;
}

// Goes by the highest trophy count ever reached, so losing trophies doesn't lower the level. The
// settings turn the trophies into an arena and the player's model for that arena supplies the
// level; if either is absent, it throws instead of assuming a level.
int32_t UpdateShopStateCommand::GetArenaLevel() const {
    auto& road = *metaModel().gameProgression->TrophyRoadModel;
    const auto* arena = gameSettings().TrophyRoadSettings->GetArenaByTrophies(road.MaximumAchievedTrophies->Value);
    if (!arena) throw NullReferenceError("no arena in the trophy-road settings");
    const auto* model = road.GetArenaModel(arena->Level);
    if (!model) throw NullReferenceError("no arena model for level " + std::to_string(arena->Level));
    return model->Level;
}

int32_t UpdateShopStateCommand::GetRandomRewardAmountFromRange(int32_t min, int32_t max,
                                                              const NullableString& /*productId*/) const {
    return random().Next(min, max);
}

// The amount is a draw from the reward's range plus a fixed step per arena level. With a draw of
// 20, arena level 3 and a step of 5 it is 20 + 3 * 5 = 35. Each call advances the command's
// generator, so the number and order of calls influence later draws.
void UpdateShopStateCommand::SetRandomAmountRewardFor(PurchasableProduct& product, int32_t arenaLevel) const {
    auto& reward = *product.reward;
    const int32_t drawn = random().Next(reward.MinValue, reward.MaxValue);
    reward.Value = ShopPrices::WrapAdd(drawn, ShopPrices::WrapMul(arenaLevel, reward.StepPerArena));
}

// ---- daily offers ------------------------------------------------------------------------------

void UpdateShopStateCommand::GenerateCardProductsByRarity(const std::vector<const PurchasableProduct*>& templates) {
    // Turns each rarity template into one offer per unlocked card of that rarity available at the
    // player's arena. The list is rebuilt on each run, so offers of an earlier run don't pile up.
    // Amounts are drawn here even when today's offers are later restored; RestoreDailyFrom then
    // puts the recorded amounts back.
    generatedCardProducts.clear();
    const int32_t arenaLevel = GetArenaLevel();
    const auto& road = *gameSettings().TrophyRoadSettings;
    const auto& cards = gameSettings().CardsSettings->Cards;
    const auto& collection = *metaModel().collection;
    for (const PurchasableProduct* card_template : templates) {
        // The template's reward code names a rarity, not a card. One that doesn't parse skips the
        // whole template and leaves the rest unaffected.
        Rarity rarity;
        try {
            rarity = RewardCodeParser::ParseEnum<Rarity>(card_template->reward->Code,
                                                         Source::GameSettings::CardsSettings::RarityNames);
        } catch (const RewardCodeError&) {
            continue;  // not a rarity: no offers and no draws
        }
        for (const auto* card : road.GetAvailableCardsWithRarity(arenaLevel, cards, rarity)) {
            // A card without a code or not yet unlocked is passed over before the draw, so it uses
            // no random number.
            if (!card->Code || !collection.IsCardUnlocked(*card->Code)) continue;
            PurchasableProduct offer = card_template->Clone();
            // The id is built from the template's id and the card code. The daily history stores
            // it, and RestoreDailyFrom looks it up in a newly built pool, so a change in how it is
            // formed would cut today's records off from their offers.
            offer.productId = GetGeneratedCardProductId(card_template->productId, card->Code);
            offer.reward->RewardType = RewardType::Card;
            offer.reward->Code = card->Code;
            // Must come before the price is scaled, as the price uses the drawn amount: 10 per
            // card and 35 cards give "350". A price that is not a whole number stays as the
            // catalogue has it.
            SetRandomAmountRewardFor(offer, arenaLevel);
            // The catalogue price of a card offer is per card.
            if (ShopPrices::IsGameCurrency(offer.currency))
                if (const auto perCard = ShopPrices::ParseWhole(offer.price))
                    offer.price = std::to_string(ShopPrices::WrapMul(*perCard, offer.reward->Value));
            generatedCardProducts.push_back(std::move(offer));
        }
    }
}

// Generated card offers go in first, then the catalogue's own daily products in catalogue order.
// The order matters, because the seeded shuffle in GenerateDailyOffers starts from it. Rarity
// templates are left out: the offers generated from them take their place.
void UpdateShopStateCommand::BuildDailyPool(const std::vector<PurchasableProduct>& copies) {
    defaultDailyProducts.clear();
    for (const auto& p : generatedCardProducts)
        if (p.category == ShopItemCategory::DailyOffers) defaultDailyProducts.push_back(p);
    for (const auto& p : copies)
        if (p.category == ShopItemCategory::DailyOffers && TypeOf(p) != RewardType::RandomCardByRarity)
            defaultDailyProducts.push_back(p);
}

// Day plus 31 times month plus the shop's offset: 5 March with offset 2 gives 5 + 93 + 2 = 100.
// Dates within a year don't collide under one offset, since 31 January gives 62 and 1 February 63.
// The year plays no part. A changed offset gives another seed on the same day.
int32_t UpdateShopStateCommand::GetCurrentRandomSeed(std::optional<int32_t> additionalHashCode) const {
    int32_t seed = ShopPrices::WrapAdd(time.Day(), ShopPrices::WrapMul(31, time.Month()));
    seed = ShopPrices::WrapAdd(seed, metaModel().shop->currentRandomOffset);
    if (additionalHashCode) seed = ShopPrices::WrapAdd(seed, *additionalHashCode);
    return seed;
}

// Keeps the targets that have no record in the history, in their given order. The history list
// must exist; GenerateDailyOffers checks that before calling.
std::vector<PurchasableProduct*> UpdateShopStateCommand::GetProductsExceptGenerated(
    const std::vector<PurchasableProduct*>& targets, const GeneratedRecords& records) {
    std::vector<PurchasableProduct*> out;
    for (PurchasableProduct* p : targets) {
        const bool recorded = std::any_of(records->begin(), records->end(),
                                          [&](const auto& r) { return r && r->productId == p->productId; });
        if (!recorded) out.push_back(p);
    }
    return out;
}

// Picks one free offer and up to MAX_NOTFREE_DAILY_PRODUCTS paid ones and records each pick in its
// history. The history does two jobs: it keeps offers from repeating until the candidates run
// short, and it lets later runs on the same day restore this pick.
std::vector<PurchasableProduct> UpdateShopStateCommand::GenerateDailyOffers() {
    auto& shop = *metaModel().shop;
    auto& freeRecords = Items(shop.generatedFreeDailyProducts, "free daily history");
    auto& paidRecords = Items(shop.generatedPaidDailyProducts, "paid daily history");
    const int32_t seed = GetCurrentRandomSeed();
    std::vector<PurchasableProduct> result;

    // These lists point into defaultDailyProducts, which must not grow or be rebuilt until the
    // picks have been copied into the result.
    std::vector<PurchasableProduct*> freeCandidates, paidCandidates;
    for (auto& p : defaultDailyProducts) (p.currency == CurrencyType::Free ? freeCandidates : paidCandidates).push_back(&p);

    std::vector<PurchasableProduct*> freeList = GetProductsExceptGenerated(freeCandidates, shop.generatedFreeDailyProducts);
    std::vector<PurchasableProduct*> paidList = GetProductsExceptGenerated(paidCandidates, shop.generatedPaidDailyProducts);
    // Each shuffle makes its own generator from the seed; the command's generator is not touched.
    IListExtensions::Shuffle(freeList, seed);
    IListExtensions::Shuffle(paidList, seed);

    // All free candidates have been offered already, so the history starts over and the full list
    // is open again, in pool order because the shuffle has already run.
    if (freeList.empty()) {
        freeRecords.clear();
        freeList = freeCandidates;
    }
    // Paid offers start over sooner: as soon as too few unseen ones are left to fill the places.
    // If two are left for three places, the history is cleared and those two are not given
    // preference.
    if (static_cast<int32_t>(paidList.size()) < MAX_NOTFREE_DAILY_PRODUCTS) {
        paidRecords.clear();
        paidList = paidCandidates;
    }

    if (freeList.empty()) {
        LogError("Free daily products empty!");
    } else {
        // A free offer is recorded with price 0, without reading its price text.
        const PurchasableProduct& offer = *freeList.front();
        result.push_back(offer);
        GeneratedDailyProduct record;
        record.productId = offer.productId;
        record.price = 0;
        record.amount = offer.reward->Value;
        record.time = time;
        freeRecords.emplace_back(std::move(record));
    }

    // An empty paid list isn't fatal: the shop still gets the free offer, if there is one.
    if (paidList.empty()) {
        LogError("Paid daily products empty!");
        return result;
    }
    // With fewer candidates than places, all of them are taken. The lower bound of 1 holds because
    // an empty list has returned above.
    const int32_t count = Source::Extensions::MathExtensions::Clamp(static_cast<int32_t>(paidList.size()), 1,
                                                                    MAX_NOTFREE_DAILY_PRODUCTS);
    for (int32_t i = 0; i < count; ++i) {
        const PurchasableProduct& offer = *paidList[static_cast<size_t>(i)];
        // Parsed before the offer is added, so an offer with an unreadable price gets neither a
        // place in the result nor a record.
        const auto price = ShopPrices::ParseWhole(offer.price);
        if (!price)
            throw DailyOfferPriceError("daily offer " + offer.productId.value_or("") +
                                       " has a price that is not a whole number: " + offer.price.value_or("(null)"));
        result.push_back(offer);
        GeneratedDailyProduct record;
        record.productId = offer.productId;
        record.price = *price;
        record.amount = offer.reward->Value;
        record.time = time;
        paidRecords.emplace_back(std::move(record));
    }
    return result;
}

// Finds the pool entries for today's newest records and writes the recorded amounts and prices
// into them. It returns positions instead of copies because a later record may still change an
// entry already found. The history list must exist.
std::vector<size_t> UpdateShopStateCommand::RestoreDailyFrom(const GeneratedRecords& records, int32_t count) {
    std::vector<const GeneratedDailyProduct*> today;
    for (const auto& r : *records)
        if (r && r->time.Date() == time.Date()) today.push_back(r.Get());
    // Newest first, so that after a second pick on the same day the later one wins. Records of one
    // pick share the command's time, and the stable sort keeps them in the order they were stored.
    std::stable_sort(today.begin(), today.end(), [](const auto* a, const auto* b) { return a->time > b->time; });
    // The cut comes before the lookup in the pool, so a record whose product is gone leaves its
    // place empty; an older record doesn't move up.
    if (static_cast<int32_t>(today.size()) > count) today.resize(static_cast<size_t>(std::max(count, 0)));

    std::vector<size_t> restored;
    for (const GeneratedDailyProduct* record : today) {
        const auto it = std::find_if(defaultDailyProducts.begin(), defaultDailyProducts.end(),
                                     [&](const PurchasableProduct& p) { return p.productId == record->productId; });
        if (it == defaultDailyProducts.end()) {
            LogError("Can't find restored product in settings: " + record->productId.value_or(""));
            continue;
        }
        // The pool was rebuilt in this run, with new draws for the card offers. Writing the
        // recorded amount back keeps an offer the same all day.
        it->reward->Value = record->amount;
        // Only gem and gold prices are written back; offers in other currencies keep the price the
        // pool gave them. A free offer's recorded 0 is therefore not copied into its price text.
        if (it->currency == CurrencyType::Gems || it->currency == CurrencyType::Gold)
            it->price = std::to_string(record->price);
        restored.push_back(static_cast<size_t>(it - defaultDailyProducts.begin()));
    }
    return restored;
}

// True as soon as one record could be restored, and then no new pick is made, even if some places
// stay empty. False means that nothing recorded today matches the pool, and Execute turns to
// GenerateDailyOffers.
bool UpdateShopStateCommand::TryRestoreDailyProducts(std::vector<PurchasableProduct>& dailyProducts) {
    auto& shop = *metaModel().shop;
    (void)Items(shop.generatedFreeDailyProducts, "free daily history");
    (void)Items(shop.generatedPaidDailyProducts, "paid daily history");
    // The free offer comes first, then the paid ones, in the same order as a new pick.
    std::vector<size_t> positions = RestoreDailyFrom(shop.generatedFreeDailyProducts, 1);
    const std::vector<size_t> paid = RestoreDailyFrom(shop.generatedPaidDailyProducts, 3);
    positions.insert(positions.end(), paid.begin(), paid.end());
    // Copied once all records are applied: a pool entry restored twice shows its last record in
    // both places, as one shared offer would.
    dailyProducts.clear();
    for (size_t i : positions) dailyProducts.push_back(defaultDailyProducts[i]);
    return !dailyProducts.empty();
}

// Works on the offers already in the shop. Card offers are skipped, since their amount was drawn
// with their price or restored from the record. A bound of 0 at either end means there is no
// range, and the amount stays as it is.
void UpdateShopStateCommand::SetRandomAmountForDailyNonCardProducts() {
    const int32_t arenaLevel = GetArenaLevel();
    for (auto& p : Items(Products().dailyOffers, "daily offers")) {
        if (!p) continue;
        const auto& reward = *p->reward;
        if (reward.RewardType != RewardType::Card && reward.MinValue != 0 && reward.MaxValue != 0)
            SetRandomAmountRewardFor(*p, arenaLevel);
    }
}

void UpdateShopStateCommand::SetDailyProductBoughtState() {
    auto& records = Items(metaModel().shop->purchasedProducts, "purchase list");
    if (records.empty()) return;
    std::vector<const PurchasedProduct*> latestFirst;
    for (const auto& r : records)
        if (r) latestFirst.push_back(r.Get());
    std::stable_sort(latestFirst.begin(), latestFirst.end(),
                     [](const auto* a, const auto* b) { return a->created > b->created; });
    // Measured back from the next midnight. On the 5th, a purchase at 09:00 lies 15 hours before
    // it and counts; one at exactly 00:00 lies a full day before it and doesn't.
    const DateTime nextDay = time.Date().AddTicks(TicksPerDay);
    auto* daily = Products().GetItemsByCategory(ShopItemCategory::DailyOffers);
    for (auto& p : Items(*daily, "daily offers")) {
        if (!p) continue;
        // The list runs from newest to oldest, so the first match is the product's latest
        // purchase, and older ones can't hide it.
        const auto it = std::find_if(latestFirst.begin(), latestFirst.end(),
                                     [&](const auto* r) { return r->productId == p->productId; });
        // Bought strictly after 00:00 of the command's day.
        if (it != latestFirst.end() && (nextDay - (*it)->created) < TimeSpan(TicksPerDay) &&
            p->category == ShopItemCategory::DailyOffers)
            p->isBought = true;
    }
}

// ---- timed offers ------------------------------------------------------------------------------

void UpdateShopStateCommand::SetupRewardAmountForNewCardProductsThatAlreadyUnlocked(
    std::vector<PurchasableProduct>& products) const {
    // A card the player owns is sold as extra copies, so its catalogue amount gives way to the
    // amount for its rarity: 50 for a common card, 1 for a legendary one. Cards still locked, and
    // cards whose rarity isn't found, keep the catalogue amount.
    const auto& collection = *metaModel().collection;
    for (auto& p : products) {
        auto& reward = *p.reward;
        if (reward.RewardType != RewardType::Card || !reward.Code || !collection.IsCardUnlocked(*reward.Code)) continue;
        Rarity rarity = Rarity::Common;
        if (gameSettings().CardsSettings->TryGetCardRarity(reward.Code, rarity))
            reward.Value = GetCardAmountByRarity(rarity);
    }
}

// The pair says whether to show the pack and whether its claim days have run out. Both false on a
// bought pack means there is no usable claim state; GenerateOffers then goes on to check it like
// an ordinary offer.
std::pair<bool, bool> UpdateShopStateCommand::CheckSupplyProductState(PurchasableProduct& product) {
    if (TypeOf(product) != RewardType::SupplyPack) return {false, false};
    if (HasPurchaseRecord(product.productId)) {
        auto& states = Items(metaModel().shop->supplyPackStates, "supply pack list");
        const auto it = std::find_if(states.begin(), states.end(),
                                     [&](const auto& s) { return s && s->productId == product.productId; });
        if (it == states.end() || !(*it)->claimDays || (*it)->claimDays->empty()) return {false, false};
        product.endSale = DateTime::MinValue;
        const DateTime today = time.Date();
        auto& days = *(*it)->claimDays;
        // The last entry is taken as the last day, so the claim days must be kept in date order.
        const DateTime lastDay = (days.end() - 1)->first;
        if (today > lastDay) {
            product.isActive = false;
            // The erase ends the life of both the iterator and the days reference, so nothing may
            // read them after this point.
            states.erase(it);
            return {false, true};
        }
        // On a claim day the bought pack appears as a free item, marked bought once that day is
        // claimed. With days 3 to 5 and today the 4th still unclaimed, it is free and open; on the
        // 6th it has expired. A day without an entry changes neither currency nor mark.
        if (const bool* claimed = days.TryGet(today)) {
            product.currency = CurrencyType::Free;
            product.isBought = *claimed;
        }
        return {true, false};
    }
    if (time > product.endSale) {
        product.isActive = false;
        return {false, false};
    }
    product.isBought = false;
    return {true, false};
}

// Hides a pass offer once the premium pass of the current season is active. Returns true only when
// it has switched the product off, which tells GenerateOffers to drop it.
bool UpdateShopStateCommand::DeactivateWarpassProductIfWarpassActivated(PurchasableProduct& product) {
    const auto& reward = *product.reward;
    bool warPass = reward.RewardType == RewardType::Warpass;
    if (reward.RewardType == RewardType::Bundle && reward.Code) {
        // A bundle is recognised by "warpass" anywhere in its reward code, in upper or lower case.
        // The lowering is done on a copy, so the code itself keeps its spelling.
        std::string lower = *reward.Code;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        warPass = lower.find("warpass") != std::string::npos;
    }
    if (!warPass) return false;
    // Without a current season there is no premium pass to hide the offer for.
    const auto* season = metaModel().gameProgression->WarPassModel->GetCurrentSeason();
    if (!season || !season->PremiumPassIsActive) return false;
    product.isActive = false;
    return true;
}

// Shows the product on the listed days of the month and sets the end of sale to the end of the
// current run of days. On a day not listed, the product is switched off.
bool UpdateShopStateCommand::CheckMonthlyActivated(PurchasableProduct& product) const {
    if (!product.HaveDaysOfMonth()) return false;
    const auto& days = *product.daysInterval;
    const int32_t today = time.Day();
    const auto at = std::find(days.begin(), days.end(), today);
    if (at == days.end()) {
        product.isActive = false;
        return false;
    }
    // Steps along neighbouring entries while each is one higher. With days 5, 6, 7 and 20 and
    // today the 6th, the run ends on the 7th: two days are added to today's midnight and one
    // second taken off. This needs the days listed in ascending order; a 31 followed by a 1
    // doesn't join.
    auto last = at;
    while (last + 1 != days.end() && static_cast<int32_t>(*(last + 1)) == static_cast<int32_t>(*last) + 1) ++last;
    const int32_t endDay = *last;
    // 23:59:59 of the end day; an end day past the month's length runs into the next month.
    product.endSale = time.Date()
                          .AddTicks(static_cast<int64_t>(endDay - today + 1) * TicksPerDay)
                          .AddTicks(-TimeSpan::TicksPerSecond);
    return true;
}

// Repeats a sale each week, from the weekday of the start date to the weekday reached by adding
// the duration's whole days. A start on a Friday with two days runs to Sunday. A missing or
// unreadable duration counts as zero, so start and end fall on the same weekday.
bool UpdateShopStateCommand::CheckWeeklyActivated(PurchasableProduct& product) const {
    if (!product.HaveStartSaleDay()) return false;
    const TimeSpan span = product.duration ? TimeSpan::TryParse(*product.duration).value_or(TimeSpan::Zero)
                                           : TimeSpan::Zero;
    const Wire::DayOfWeek startDay = product.startSaleDay.DayOfWeek();
    const Wire::DayOfWeek endDay =
        product.startSaleDay.AddTicks(static_cast<int64_t>(span.Days()) * TicksPerDay).DayOfWeek();
    // Goes back to the latest start weekday, today included, in at most six steps. The end is then
    // sought from this week's start: on a Saturday, the Friday sale above is anchored one day
    // back.
    DateTime anchor = time;
    while (anchor.DayOfWeek() != startDay) anchor = anchor.AddTicks(-TicksPerDay);
    const DateTime end = DateTimeHelper::GetNextWeekdayEnd(anchor, endDay);
    // The weekday test alone would also pass in weeks before the first sale, hence the check
    // against the start date.
    if (time >= product.startSaleDay && DateTimeHelper::IsDayOfWeekBetween(time, startDay, end.DayOfWeek())) {
        product.endSale = end;
        return true;
    }
    product.isActive = false;
    return false;
}

// Returns the special offers to show now, as pointers to the same objects, with the end of sale
// set where a duration, weekday or month rule applies. The order of checks matters: purchases,
// fixed dates and an active pass rule an offer out before its activation trigger is looked at.
std::vector<PurchasableProduct*> UpdateShopStateCommand::GenerateOffers(
    const std::vector<PurchasableProduct*>& defaultOffers) {
    std::vector<PurchasableProduct*> offers;
    auto& triggers = Items(metaModel().metaGameTriggers->values, "trigger list");
    auto addTrigger = [&](std::string id) {
        executioner().ExecuteCommand(std::make_unique<SharedLogic::Common::AddGameTriggerCommand>(std::move(id), time));
    };
    for (PurchasableProduct* offer : defaultOffers) {
        PurchasableProduct& p = *offer;
        const bool supplyPack = TypeOf(p) == RewardType::SupplyPack;
        if (!p.isActive) continue;
        const bool bought = HasPurchaseRecord(p.productId);
        if (!supplyPack && bought) continue;  // a special offer is sold once
        if (p.endSaleTime != DateTime::MinValue && time > p.endSaleTime) {
            addTrigger(SharedLogic::Common::GameTrigger::GetNotBoughtProductTrigger(p.productId.value_or("")));
            continue;
        }
        if (p.HaveStartSaleDay() && time < p.startSaleDay) continue;
        if (DeactivateWarpassProductIfWarpassActivated(p)) continue;
        // A bought supply pack with claim days left is shown without regard to its trigger or
        // duration, because the player still has days to collect.
        if (supplyPack && bought) {
            const auto [show, expired] = CheckSupplyProductState(p);
            if (show) {
                offers.push_back(offer);
                continue;
            }
            if (expired) continue;
        }

        const auto trigger = std::find_if(triggers.begin(), triggers.end(),
                                          [&](const auto& t) { return t && t->triggerId == p.activationTrigger; });
        // An offer whose trigger is absent or has no activation date hasn't started yet, so it is
        // neither shown nor announced as unsold.
        if (trigger == triggers.end() || (*trigger)->activationDate == DateTime::MinValue) continue;
        const DateTime activated = (*trigger)->activationDate;

        const std::optional<TimeSpan> span = p.duration ? TimeSpan::TryParse(*p.duration) : std::nullopt;
        // The duration text selects the rule: a start date makes it weekly, otherwise it counts
        // from the activation. Activated at 10:00 with two hours, the offer shows until just
        // before 12:00. The text "0" leads to the days-of-month rule instead. A missing or
        // unreadable duration falls through to the expired case.
        if (span && *p.duration != "0") {
            if (p.HaveStartSaleDay()) {
                if (CheckWeeklyActivated(p)) offers.push_back(offer);
                continue;
            }
            p.endSale = activated + *span;
            if (time < p.endSale) {
                offers.push_back(offer);
                continue;
            }
        } else if (span) {
            if (p.HaveDaysOfMonth()) {
                if (CheckMonthlyActivated(p)) offers.push_back(offer);
                continue;
            }
        }

        // Expired: announce once that it ended unsold.
        const std::string notBought = GetNotBoughtTriggerId(p.productId);
        const bool announced = std::any_of(triggers.begin(), triggers.end(),
                                           [&](const auto& t) { return t && t->triggerId == notBought; });
        if (!announced) addTrigger(notBought);
    }
    return offers;
}

// Builds the shop's own entries from the objects pointed to, since the pointers lead into vectors
// that end with Execute.
void UpdateShopStateCommand::AddProducts(ShopItemCategory category, const std::vector<PurchasableProduct*>& products) {
    std::vector<Box<PurchasableProduct>> list;
    list.reserve(products.size());
    for (const PurchasableProduct* p : products) list.emplace_back(*p);
    Products().SetItemsByCategory(category, std::move(list));
}

// Drops cards and emojis the player already owns, however they were obtained; purchases are
// filtered by the caller. Other reward types, and rewards without a code, are kept.
std::vector<PurchasableProduct*> UpdateShopStateCommand::CheckIfPlayerAlreadyHaveContent(
    const std::vector<PurchasableProduct*>& contentProducts) const {
    std::vector<PurchasableProduct*> kept;
    const auto& collection = *metaModel().collection;
    const auto& emojis = *metaModel().emojiCollection;
    for (PurchasableProduct* p : contentProducts) {
        const auto& reward = *p->reward;
        const std::string_view code = reward.Code ? std::string_view(*reward.Code) : std::string_view{};
        if (reward.RewardType == RewardType::Card && reward.Code && collection.IsCardUnlocked(code)) continue;
        if (reward.RewardType == RewardType::Emoji && reward.Code && emojis.IsEmojiUnlocked(code)) continue;
        kept.push_back(p);
    }
    return kept;
}

// Multiplies the amount of products not yet bought, and puts the plain amount back for bought
// ones, with the multiplier at 1 so that no bonus shows.
void UpdateShopStateCommand::SetFTPBonus() {
    const auto& catalogue = gameSettings().shopProducts;
    if (!catalogue) return;
    for (const auto& entry : *catalogue) {
        // Written as a negated comparison so that a multiplier that is not a number is skipped
        // too.
        if (!entry || !(entry->ftpBonusMultiplier > 1.0f)) continue;
        const std::vector<PurchasableProduct*> all = Products().GetAll();
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&](const PurchasableProduct* p) { return p && p->productId == entry->productId; });
        if (it == all.end()) continue;
        PurchasableProduct& product = **it;
        if (!HasPurchaseRecord(entry->productId)) {
            // Calculated from the catalogue amount, not from the one in the shop, so the bonus
            // can't be applied twice. A multiplier of 1.5 on 25 gives 37.5, cut to 37.
            product.reward->Value = ShopPrices::TruncateToInt32(entry->ftpBonusMultiplier *
                                                                static_cast<float>(entry->reward->Value));
        } else {
            product.ftpBonusMultiplier = 1.0f;
            product.reward->Value = entry->reward->Value;
        }
    }
}

// ---- the run -----------------------------------------------------------------------------------

void UpdateShopStateCommand::Execute() {
    // Runs before the arena level and the collection are read, so that what it unlocks already
    // counts in this run.
    executioner().ExecuteCommand(CheckTrophyRoadArenaAndRewardUnlockCommandName, CommandArguments::Args(time));

    // The templates and category lists below point into this vector, so it must not be resized
    // while they are in use.
    std::vector<PurchasableProduct> copies = GetProductsSettings();
    metaModel().shop->products = ShopItems{};
    // Has to precede BuildDailyPool, which copies products out of this vector together with their
    // amounts.
    SetupRewardAmountForNewCardProductsThatAlreadyUnlocked(copies);

    std::vector<const PurchasableProduct*> templates;
    for (const auto& p : copies)
        if (TypeOf(p) == RewardType::RandomCardByRarity) templates.push_back(&p);
    GenerateCardProductsByRarity(templates);
    BuildDailyPool(copies);

    std::vector<PurchasableProduct> daily;
    // Restoring comes first so that a second run on the same day shows the same offers; a new pick
    // is only made when nothing can be restored.
    if (!TryRestoreDailyProducts(daily)) daily = GenerateDailyOffers();

    auto ofCategory = [&](ShopItemCategory category) {
        std::vector<PurchasableProduct*> out;
        for (auto& p : copies)
            if (p.category == category) out.push_back(&p);
        return out;
    };
    AddProducts(ShopItemCategory::SpecialOffers, GenerateOffers(ofCategory(ShopItemCategory::SpecialOffers)));
    std::vector<PurchasableProduct*> dailyOffers;
    for (auto& p : daily) dailyOffers.push_back(&p);
    AddProducts(ShopItemCategory::DailyOffers, dailyOffers);
    for (ShopItemCategory category : {ShopItemCategory::Chests, ShopItemCategory::Resources, ShopItemCategory::Gems,
                                      ShopItemCategory::Gold, ShopItemCategory::WarPass})
        AddProducts(category, ofCategory(category));
    std::vector<PurchasableProduct*> content;
    // Content is sold once, so products with a purchase record are left out before the check for
    // owned items.
    for (PurchasableProduct* p : ofCategory(ShopItemCategory::Content))
        if (!HasPurchaseRecord(p->productId)) content.push_back(p);
    AddProducts(ShopItemCategory::Content, CheckIfPlayerAlreadyHaveContent(content));

    SetDailyProductBoughtState();
    SetFTPBonus();
    SetRandomAmountForDailyNonCardProducts();
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Shop
