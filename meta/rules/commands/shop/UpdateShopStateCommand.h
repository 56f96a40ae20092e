#pragma once
// Rebuilds the player's shop from the catalogue at a moment: the special offers on sale then
// (activation triggers, durations, fixed ends, weekly and monthly sale days, supply packs, the
// war-pass offer), the day's daily offers, the plain categories, content the player does not own
// yet, and the first-purchase bonus.
//
// The daily offers are one free offer and up to MAX_NOTFREE_DAILY_PRODUCTS offers for a currency,
// drawn from the daily pool by a shuffle seeded with the date and the player's offset, never
// repeating a product until its pool is used up. The picks are recorded in the shop model; a later
// run on the same day restores them instead of drawing again. Card offers made from rarity
// templates and daily offers with an amount range take their amounts from the command's generator.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/shop/GeneratedDailyProduct.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/model/shop/ShopItemCategory.h"
#include "meta/model/shop/ShopItems.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Shop {

// A daily offer for a currency whose price text is not a whole number: the run fails.
class DailyOfferPriceError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class UpdateShopStateCommand : public BaseMetaCommand {
public:
    using PurchasableProduct = ::Halvrek::SharedLogic::Shop::PurchasableProduct;
    using ShopItemCategory = ::Halvrek::SharedLogic::Shop::ShopItemCategory;
    using GeneratedDailyProduct = ::Halvrek::SharedLogic::MetaModels::Shop::GeneratedDailyProduct;
    using GeneratedRecords = RecordArray<GeneratedDailyProduct>;

    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Shop.UpdateShopStateCommand";
    // Run first, by name: its area decides which class answers.
    static constexpr std::string_view CheckTrophyRoadArenaAndRewardUnlockCommandName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.CheckTrophyRoadArenaAndRewardUnlockCommand";

    const Wire::DateTime time;

    explicit UpdateShopStateCommand(Wire::DateTime time_) : time(time_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

    // The amount of a card offer of that rarity.
    [[nodiscard]] static int32_t GetCardAmountByRarity(Source::GameSettings::CardsSettings::Rarity rarity);
    [[nodiscard]] static std::string GetGeneratedCardProductId(const NullableString& productId,
                                                              const NullableString& cardCode) {
        return productId.value_or("") + "_" + cardCode.value_or("");
    }
    [[nodiscard]] static std::string GetNotBoughtTriggerId(const NullableString& productId) {
        return "Shop_" + productId.value_or("") + "_notBought";
    }

protected:
    int32_t MAX_NOTFREE_DAILY_PRODUCTS = 3;
    // The day's candidate pool and the card offers of this run; each rebuilt by every run.
    std::vector<PurchasableProduct> defaultDailyProducts;
    std::vector<PurchasableProduct> generatedCardProducts;

    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(time); }

    // Deep copies of the catalogue, in catalogue order.
    [[nodiscard]] std::vector<PurchasableProduct> GetProductsSettings() const;
    // The level of the arena of the best trophy count ever reached.
    [[nodiscard]] int32_t GetArenaLevel() const;
    // One draw in [min, max); the product id plays no part.
    [[nodiscard]] int32_t GetRandomRewardAmountFromRange(int32_t min, int32_t max, const NullableString& productId) const;
    // One draw in [MinValue, MaxValue), plus the arena bonus.
    void SetRandomAmountRewardFor(PurchasableProduct& product, int32_t arenaLevel) const;
    // One card offer per available, unlocked card of each template's rarity.
    void GenerateCardProductsByRarity(const std::vector<const PurchasableProduct*>& templates);
    // The card offers of the daily category, then the plain daily offers.
    void BuildDailyPool(const std::vector<PurchasableProduct>& copies);
    [[nodiscard]] int32_t GetCurrentRandomSeed(std::optional<int32_t> additionalHashCode = std::nullopt) const;
    // Picks and records the day's offers: the free offer first, then the currency offers.
    std::vector<PurchasableProduct> GenerateDailyOffers();
    [[nodiscard]] static std::vector<PurchasableProduct*> GetProductsExceptGenerated(
        const std::vector<PurchasableProduct*>& targets, const GeneratedRecords& records);
    bool TryRestoreDailyProducts(std::vector<PurchasableProduct>& dailyProducts);
    // Pool positions of the day's latest `count` records, in that order; the pool entries take the
    // recorded amounts and prices.
    std::vector<size_t> RestoreDailyFrom(const GeneratedRecords& records, int32_t count);
    void SetRandomAmountForDailyNonCardProducts();
    void SetDailyProductBoughtState();

    void SetupRewardAmountForNewCardProductsThatAlreadyUnlocked(std::vector<PurchasableProduct>& products) const;
    [[nodiscard]] std::vector<PurchasableProduct*> GenerateOffers(const std::vector<PurchasableProduct*>& defaultOffers);
    // (show, expired) of a supply pack at the command's moment.
    std::pair<bool, bool> CheckSupplyProductState(PurchasableProduct& product);
    bool DeactivateWarpassProductIfWarpassActivated(PurchasableProduct& product);
    bool CheckMonthlyActivated(PurchasableProduct& product) const;
    bool CheckWeeklyActivated(PurchasableProduct& product) const;
    void AddProducts(ShopItemCategory category, const std::vector<PurchasableProduct*>& products);
    [[nodiscard]] std::vector<PurchasableProduct*> CheckIfPlayerAlreadyHaveContent(
        const std::vector<PurchasableProduct*>& contentProducts) const;
    void SetFTPBonus();

    [[nodiscard]] bool HasPurchaseRecord(const NullableString& productId) const;
    [[nodiscard]] ::Halvrek::SharedLogic::MetaModels::Shop::ShopItems& Products() const;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Shop
