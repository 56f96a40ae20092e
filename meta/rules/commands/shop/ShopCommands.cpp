/*
 * Carries out purchases and keeps the shop lists in step with them. BuyProductCommand checks the
 * product and price, spends the currency, records the purchase, applies the reward and then runs
 * UpdateProductStateCommand, which removes the product or marks it bought.
 * UpdateDailyDealsByRewardCommand replaces the daily offers and clears today's purchase records
 * for them. They all work on the shop held by the meta model, so a product pointer into its lists
 * holds only until the product is removed.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/common/RewardSource.h"
#include "meta/model/shop/PaymentData.h"
#include "meta/model/shop/PurchaseStatus.h"
#include "meta/model/shop/PurchaseType.h"
#include "meta/rules/commands/resources/SpendGemsCommand.h"
#include "meta/rules/commands/resources/SpendGoldCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/commands/shop/BuyProductCommand.h"
#include "meta/rules/commands/shop/ShopPrices.h"
#include "meta/rules/commands/shop/UpdateDailyDealsByRewardCommand.h"
#include "meta/rules/commands/shop/UpdateProductStateCommand.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Shop {

namespace {

using ::Halvrek::SharedLogic::Shop::CurrencyType;
using ::Halvrek::SharedLogic::Shop::PurchasedProduct;
using MetaModels::Shop::SupplyPackState;
using Source::RewardData::RewardType;
using Wire::DateTime;
using PurchasableProduct = ::Halvrek::SharedLogic::Shop::PurchasableProduct;
using ProductList = MetaModels::Shop::ShopItems::ProductList;
using ShopPrices::Items;

// Length of a new claim calendar, counting the day of purchase.
constexpr int32_t SupplyPackDays = 7;

// Returns the shop's own object, so changes through the pointer change the shop, and the pointer
// must not be used once the product is erased.
PurchasableProduct* FindInShop(MetaModels::Shop::ShopItems& items, const std::string& id) {
    for (PurchasableProduct* p : items.GetAll())
        if (p && p->productId == id) return p;
    return nullptr;
}

// The first catalogue entry whose id starts the given id (a generated card offer names its
// template this way).
const PurchasableProduct* FindCatalogueEntry(const GameSettingsModels::GameSettings& settings, const std::string& id) {
    if (!settings.shopProducts) return nullptr;
    for (const auto& entry : *settings.shopProducts)
        if (entry && entry->productId && id.starts_with(*entry->productId)) return entry.Get();
    return nullptr;
}

// Takes the product out of the list when it stands there; returns whether it did, with its state.
bool RemoveFrom(ProductList& list, const PurchasableProduct* product, std::optional<PurchasableProduct>& removed) {
    auto& items = Items(list, "product list");
    // Compares addresses, not ids, so exactly the object the caller found is removed.
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& p) { return p.Get() == product; });
    if (it == items.end()) return false;
    // Copied before the erase, which ends the product's life; the caller must drop its pointer
    // when this returns true.
    removed = **it;
    items.erase(it);
    return true;
}

}  // namespace

// ---- BuyProductCommand -------------------------------------------------------------------------

void BuyProductCommand::Refuse(PurchaseRefusalReason reason) {
    // Kept for Refusal() as well as sent to the shop, so both the caller of the command and the
    // shop's listeners learn the reason.
    refusal_ = reason;
    LogError("Purchase refused: " + productId);
    metaModel().shop->InvokeOnPurchaseRefused(productId, reason);
}

// Only gold and gems are spent here; for any other currency type the call does nothing.
void BuyProductCommand::SpendCurrency(CurrencyType currencyType, int32_t amount) {
    if (currencyType == CurrencyType::Gold)
        executioner().ExecuteCommand(std::make_unique<SpendGoldCommand>(amount));
    else if (currencyType == CurrencyType::Gems)
        executioner().ExecuteCommand(std::make_unique<SpendGemsCommand>(amount));
}

// A first purchase adds a record and, for a supply pack, opens its calendar; a later one raises
// the count and, for a pack, marks today as claimed.
void BuyProductCommand::AddPurchasedProduct(PurchasableProduct& product) {
    auto& shop = *metaModel().shop;
    auto& records = Items(shop.purchasedProducts, "purchase list");
    auto& states = Items(shop.supplyPackStates, "supply pack list");
    const bool supplyPack = product.reward->RewardType == RewardType::SupplyPack;
    // The calendar is keyed by date, so the time of day is cut off before a day is looked up or
    // stored.
    const DateTime today = time.Date();
    const auto state = std::find_if(states.begin(), states.end(),
                                    [&](const auto& s) { return s && s->productId == productId; });

    const auto record = std::find_if(records.begin(), records.end(),
                                     [&](const auto& r) { return r && r->productId == productId; });
    if (record != records.end()) {
        (*record)->boughtCount = ShopPrices::WrapAdd((*record)->boughtCount, 1);
        (*record)->created = time;
        // From here on only a supply pack with an open calendar matters; for other products the
        // new count and time are all there is to record.
        if (!supplyPack || state == states.end() || !(*state)->claimDays) return;
        auto& days = *(*state)->claimDays;
        bool* claimed = days.TryGet(today);
        // Today lies outside the calendar, so no day is marked and the pack stays open.
        if (!claimed) return;
        *claimed = true;
        // Claiming on the last day closes the pack: in a seven-day calendar index 6 gives 6 + 1 ==
        // 7. The state is erased, which also ends the life of days, and the product can no longer
        // be bought.
        if ((*state)->GetCurrentDayIndex(time) + 1 == static_cast<int>(days.size())) {
            states.erase(state);
            product.isActive = false;
        }
        return;
    }

    PurchasedProduct bought;
    bought.productId = productId;
    bought.status = ::Halvrek::SharedLogic::Shop::PurchaseStatus::Success;
    bought.boughtCount = 1;
    bought.created = time;
    records.emplace_back(std::move(bought));
    if (!supplyPack) return;
    // A state can exist without a purchase record; its other days are kept and only today is
    // marked as claimed.
    if (state != states.end()) {
        if (!(*state)->claimDays) (*state)->claimDays.emplace();
        (*state)->claimDays->InsertOrAssign(today, true);
        return;
    }
    SupplyPackState pack;
    pack.productId = productId;
    pack.boughtDate = time;
    pack.claimDays.emplace();
    // Day 0 is today and counts as claimed by this purchase: bought on the 10th, the calendar
    // holds the 10th as true and the 11th to the 16th as false.
    for (int32_t day = 0; day < SupplyPackDays; ++day)
        pack.claimDays->InsertOrAssign(today.AddTicks(int64_t{day} * Wire::TimeSpan::TicksPerDay), day == 0);
    states.emplace_back(std::move(pack));
}

void BuyProductCommand::Execute() {
    // Cleared so that a second run does not report the reason of the first.
    refusal_.reset();
    auto& items = *metaModel().shop->products;
    PurchasableProduct* product = FindInShop(items, productId);
    // A free product the shop does not list is granted from its catalogue entry. The entry is
    // copied: the catalogue is shared by every player and a purchase never changes it.
    std::optional<PurchasableProduct> catalogueCopy;
    if (!product) {
        if (const PurchasableProduct* entry = FindCatalogueEntry(gameSettings(), productId)) {
            catalogueCopy = entry->Clone();
            product = &*catalogueCopy;
        }
    }
    if (!product) return Refuse(PurchaseRefusalReason::UnknownProduct);

    // Taken from the product found so far, which may be the catalogue copy. If that one has a
    // price in game currency, the second lookup fails and the purchase is refused as unknown.
    const bool paid = ShopPrices::IsGameCurrency(product->currency);
    // A product for a currency is sold only from the current shop state.
    if (paid && !(product = FindInShop(items, productId))) return Refuse(PurchaseRefusalReason::UnknownProduct);
    // The refusals, from here to the balance check, all come before the first change to the model,
    // so a refused purchase leaves nothing to undo.
    if (!product->isActive) return Refuse(PurchaseRefusalReason::InactiveProduct);
    if (product->isBought) return Refuse(PurchaseRefusalReason::AlreadyBought);

    if (paid) {
        const int32_t price = ShopPrices::ParseWhole(product->price).value_or(0);
        if (price < 0) return Refuse(PurchaseRefusalReason::InvalidPrice);
        // Checked before spending, so the spend command runs only when the balance covers the
        // price.
        if (!metaModel().gameResources->IsCurrencyEnough(product->currency, price))
            return Refuse(PurchaseRefusalReason::NotEnoughCurrency);
        SpendCurrency(product->currency, price);
        ::Halvrek::SharedLogic::Shop::PaymentData payment;
        // The payment event reports both sides of the trade: Price is what was paid, Amount is the
        // value of the reward received.
        payment.Price = price;
        payment.Amount = product->reward->Value;
        payment.ProductId = product->productId;
        payment.PurchaseType = ::Halvrek::SharedLogic::Shop::PurchaseType::BuyProductInShop;
        payment.CurrencyType = product->currency;
        metaModel().gameResources->InvokeOnCurrencyPaymentEvent(payment);
    }

    // Recorded before the state update below, because UpdateFtpBonus takes the bonus away only
    // when HasPurchaseRecord finds the purchase.
    AddPurchasedProduct(*product);
    // Cloned while the product is sure to exist; the state update may erase it from the shop, and
    // the notice needs the reward later still.
    auto reward = std::make_shared<const Source::RewardData::BaseReward>(product->reward->Clone());
    executioner().ExecuteCommand(std::make_unique<ApplyRewardCommand>(*reward, visualId, RewardSource::Shop));
    // Run by reference and not handed over, so that RemovedProduct() can be read afterwards.
    UpdateProductStateCommand update(productId, time);
    executioner().ExecuteCommand(update);

    // The notice keeps its own copies: the product may have left the shop by the time it runs.
    auto shown = std::make_shared<const PurchasableProduct>(update.RemovedProduct() ? *update.RemovedProduct() : *product);
    auto* shop = metaModel().shop.Get();
    const int32_t visual = visualId;
    // Captures the shop pointer, the shared copies and the id, but not this command, so the notice
    // does not need the command's fields.
    AddPostExecutionEvents([shop, reward, shown, visual] { shop->OnBuyProduct(reward.get(), shown.get(), visual); });
}

// ---- UpdateProductStateCommand -------------------------------------------------------------------

void UpdateProductStateCommand::UpdateFtpBonus(const std::string& id) {
    // The id may be a generated one, so the entry is found by its start and the shop product then
    // by the entry's own id.
    const PurchasableProduct* entry = FindCatalogueEntry(gameSettings(), id);
    if (!entry) {
        LogError("product settings for " + id + " not exists");
        return;
    }
    // Only a catalogue entry with a multiplier above 1 has a bonus to take away; written as a
    // negation, the test also stops on a value that is not a number.
    if (!(entry->ftpBonusMultiplier > 1.0f) || !entry->productId) return;
    PurchasableProduct* product = FindInShop(Products(), *entry->productId);
    if (!product || !HasPurchaseRecord(entry->productId)) return;
    // The bonus holds until the first purchase: afterwards the multiplier is 1 and the reward is
    // back to the catalogue amount.
    product->ftpBonusMultiplier = 1.0f;
    product->reward->Value = entry->reward->Value;
}

void UpdateProductStateCommand::Execute() {
    // Holds the removed product for RemovedProduct(); cleared so that it speaks only for this run.
    removed_.reset();
    auto& items = Products();
    PurchasableProduct* product = FindInShop(items, productId);
    // A product missing from the shop ends the run without the state notification.
    if (!product) {
        LogError("Product not exists: " + productId);
        return;
    }
    // Done while the product is still listed, since it looks the product up in the shop.
    UpdateFtpBonus(productId);
    // Category and supply pack flag are read now, because the product may be erased below.
    const ShopItemCategory category = product->category;
    const bool supplyPack = product->reward->RewardType == RewardType::SupplyPack;
    // A special offer leaves the shop after one purchase, except a supply pack, which must stay so
    // that its remaining days can be claimed.
    if (category == ShopItemCategory::SpecialOffers && !supplyPack) {
        if (RemoveFrom(items.specialOffers, product, removed_)) product = nullptr;
    } else if (category == ShopItemCategory::DailyOffers) {
        // A daily offer stays listed but marked, and BuyProductCommand then refuses it as already
        // bought.
        product->isBought = true;
    }
    // Skipped for a special offer erased above, whose pointer was set to null for this test.
    if (product) {
        (void)CheckSupplyProductState(*product);
        if (category == ShopItemCategory::Content && RemoveFrom(items.content, product, removed_)) product = nullptr;
    }
    // Raised also when the product has just been removed, so listeners get the id and cannot count
    // on finding it in the shop.
    metaModel().shop->InvokeOnProductStateUpdated(productId, true);
}

// ---- UpdateDailyDealsByRewardCommand -------------------------------------------------------------

void UpdateDailyDealsByRewardCommand::Execute() {
    auto& shop = *metaModel().shop;
    // Moved on before the offers are generated, so a step that reads it sees the new value.
    shop.currentRandomOffset = ShopPrices::WrapAdd(shop.currentRandomOffset, 1);

    const std::vector<PurchasableProduct> copies = GetProductsSettings();
    // These pointers lead into copies, which is const and so cannot move its elements while the
    // templates are in use.
    std::vector<const PurchasableProduct*> templates;
    for (const auto& p : copies)
        if (p.reward->RewardType == RewardType::RandomCardByRarity) templates.push_back(&p);
    GenerateCardProductsByRarity(templates);
    BuildDailyPool(copies);
    // The offers are held apart from the shop until the purchase records have been cleaned, so the
    // old daily list stays in place up to then.
    std::vector<PurchasableProduct> offers = GenerateDailyOffers();

    // None of the new offers shows as bought today.
    const DateTime dayStart = time.Date();
    auto& records = Items(shop.purchasedProducts, "purchase list");
    // Both conditions must hold: a record from an earlier day stays, and so does one made today
    // for a product not among the new offers.
    std::erase_if(records, [&](const Box<PurchasedProduct>& r) {
        return r && r->created > dayStart &&
               std::any_of(offers.begin(), offers.end(), [&](const auto& o) { return o.productId == r->productId; });
    });

    auto& daily = Items(Products().dailyOffers, "daily offers");
    daily.clear();
    // The offers are moved from here, so this must follow the record check above, which still
    // reads their ids.
    for (auto& offer : offers) daily.emplace_back(std::move(offer));
    // Called last, once the shop's daily list holds the new offers.
    SetRandomAmountForDailyNonCardProducts();
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Shop
