/*
 * Answers questions about the shop from the current model and sends purchases to it as meta
 * signals. No shop data is cached here: reads go through the model feed, so a newly installed
 * model takes effect at the next call. Model() is the strict way in and throws before the first
 * model, while the special offers and the free daily product are read with a null check instead.
 * BuyProduct ties the parts together: CanBuy, the signal, then analytics, the bought signal and
 * the confirmation.
 */
#include "client/services/ShopDirector.h"

#include <charconv>
#include <stdexcept>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/Logger.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/commands/rewards/RewardUtils.h"

namespace Halvrek::Client::Services {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::Shop::CurrencyType;

// A whole 32-bit number and nothing else.
std::optional<int32_t> ParsePrice(const SharedLogic::NullableString& text) {
    if (!text || text->empty()) return std::nullopt;
    int32_t value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    // from_chars takes a minus sign but no plus, so a leading plus is stepped over here.
    if (*begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Both tests are needed: 3000000000 sets ec as out of range, while 9.99 parses as 9 without an
    // error and is caught because ptr stops at the dot.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
}  // namespace

ShopDirector::ShopDirector(Signals::SignalHub& signalBus, IMetaModelFeed& metaModelDirector, IMetaClock& timeDirector,
                           IMetaSignalPort& metaSignals, IShopServices& services)
    : signalBus_(signalBus),
      metaModelDirector_(metaModelDirector),
      timeDirector_(timeDirector),
      metaSignals_(metaSignals),
      services_(services) {}

MetaModel& ShopDirector::Model() const {
    MetaModel* model = metaModelDirector_.CurrentMetaModel();
    if (!model) throw std::logic_error("shop read before the first model");
    return *model;
}

SharedLogic::MetaModels::Shop::ShopItems& ShopDirector::GetProducts() const { return *Model().shop->products; }
SharedLogic::MetaModels::Shop::ShopItems::ProductList& ShopDirector::GetDailyProducts() const {
    return GetProducts().dailyOffers;
}

SharedLogic::MetaModels::Shop::ShopItems::ProductList* ShopDirector::GetSpecialOfferProducts() const {
    MetaModel* model = metaModelDirector_.CurrentMetaModel();
    // The pointer tells whether there is a model; the list it points to can still be unset, so a
    // caller has two things to check.
    return model ? &model->shop->products->specialOffers : nullptr;
}

ShopDirector::PurchasableProduct* ShopDirector::GetCurrentFreeDailyProduct() const {
    MetaModel* model = metaModelDirector_.CurrentMetaModel();
    if (!model) return nullptr;
    auto& daily = model->shop->products->dailyOffers;
    if (!daily) return nullptr;
    for (auto& p : *daily)
        if (p && p->currency == CurrencyType::Free) return p.Get();
    return nullptr;
}

bool ShopDirector::IsFreeProductAvailable() const {
    // Only the first free product of the daily list counts: once it is bought the answer is false,
    // even if a second free one follows.
    const auto* free = GetCurrentFreeDailyProduct();
    return free && !free->isBought;
}

const SharedLogic::MetaModels::Shop::SupplyPackState* ShopDirector::GetSupplyPackState(const std::string& productId) const {
    const auto& packs = Model().shop->supplyPackStates;
    if (packs)
        for (const auto& p : *packs)
            if (p && p->productId == productId) return p.Get();
    return nullptr;
}

bool ShopDirector::IsCanObtainDailyReward() const {
    const auto& packs = Model().shop->supplyPackStates;
    // One time reading serves all packs, so they are judged at the same moment.
    const Wire::DateTime now = timeDirector_.GetNow();
    bool any = false;
    if (packs)
        for (const auto& p : *packs) any = (p && p->IsClaimAvailableToday(now)) || any;  // every pack is tested
    return any;
}

const SharedLogic::Common::GameTrigger* ShopDirector::GetMetaGameTrigger(const std::string& triggerId) const {
    const auto& values = Model().metaGameTriggers->values;
    if (values)
        for (const auto& t : *values)
            if (t && t->triggerId == triggerId) return t.Get();
    return nullptr;
}

bool ShopDirector::IsMetaGameTriggerExist(const std::string& triggerId) const {
    return GetMetaGameTrigger(triggerId) != nullptr;
}

bool ShopDirector::IsProductNew(const PurchasableProduct& product) const {
    if (!product.activationTrigger || product.activationTrigger->empty()) return false;
    const auto* trigger = GetMetaGameTrigger(*product.activationTrigger);
    if (!trigger) return false;
    // New means activated less than a day ago: 12 hours give 0.5 and true, exactly 24 hours give
    // 1.0 and false.
    return (timeDirector_.GetNow() - trigger->activationDate).TotalDays() < 1.0;
}

bool ShopDirector::TryGetProductWithEmoji(const std::string& emojiCode) const {
    // The reward type is compared as well as the code, so a reward of another kind with the same
    // code does not match.
    for (const auto* p : GetProducts().GetAll())
        if (p && p->reward.HasValue() && p->reward->RewardType == SharedLogic::Source::RewardData::RewardType::Emoji &&
            p->reward->Code == emojiCode)
            return true;
    return false;
}

bool ShopDirector::CanBuy(const PurchasableProduct* product) const {
    if (!product) return false;
    // A free product passes before its price is parsed, so it may carry no price at all. For the
    // others an unreadable price means no.
    if (product->currency == CurrencyType::Free) return true;
    const auto price = ParsePrice(product->price);
    if (!price) return false;
    return Model().gameResources->IsCurrencyEnough(product->currency, *price);
}

void ShopDirector::UpdateShopState() {
    metaSignals_.FireMetaSignal("UpdateShopStateMetaSignal", Args(timeDirector_.GetNow()));
}

bool ShopDirector::BuyProduct(const PurchasableProduct& product) {
    if (!CanBuy(&product)) return false;
    const int32_t visualId = SharedLogic::MetaModels::Commands::RewardUtils::GetVisualRewardId();
    // The command may replace the product's record: keep what the reports need.
    const PurchasableProduct bought = product.Clone();
    const std::string productId = bought.productId.value_or("");
    // The command refuses what the model no longer allows (bought meanwhile, gone inactive): nothing
    // is then reported, announced or confirmed.
    auto& shop = *Model().shop;
    bool refused = false;
    // The handler lives only around the signal below, so it sees a refusal raised while
    // FireMetaSignal runs. It holds references to two locals, which is why it must be unsubscribed
    // before this method returns. Comparing ids keeps a refusal of another product from counting.
    const auto token = shop.OnPurchaseRefused.Subscribe(
        [&refused, &productId](const SharedLogic::MetaModels::Shop::PurchaseRefusal& r) {
            if (r.productId == productId) refused = true;
        });
    metaSignals_.FireMetaSignal("BuyProductMetaSignal", Args(productId, timeDirector_.GetNow(), visualId));
    shop.OnPurchaseRefused.Unsubscribe(token);
    if (refused) return false;
    services_.PurchaseProduct(bought);
    signalBus_.Fire(ProductBoughtSignal{bought.Clone()});
    services_.ConfirmPurchase(productId);
    return true;
}

void ShopDirector::Warm(const std::map<std::string, int32_t>&) {
    for (const auto* p : GetProducts().GetAll()) {
        if (!p || !p->isActive) continue;
        if (p->reward.HasValue() && p->reward->RewardType == SharedLogic::Source::RewardData::RewardType::Warpass) continue;
        if (!services_.LoadAssetByKeyNotSafe(p->itemTemplateKey.value_or(""))) {
            // The first view that fails to load ends the warm-up; products after it are not tried.
            Logger::LogError("Shop item view of product " + p->productId.value_or("") + " could not be loaded");
            return;
        }
    }
}

}  // namespace Halvrek::Client::Services
