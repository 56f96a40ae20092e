#pragma once
// Buys a product of the current shop for an in-game currency, or takes a free one: pays the price,
// records the purchase (a supply pack's first purchase opens its seven-day claim calendar), applies
// the reward and brings the product's shop state up to date.
//
// A purchase that cannot go through changes nothing and is refused with its reason, raised at once
// on the shop's refusal notification: a product neither the shop nor the catalogue holds, one no
// longer active or already marked bought, a negative price, or a gems or gold price above the
// balance.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/shop/CurrencyType.h"
#include "meta/model/shop/PurchasableProduct.h"
#include "meta/model/shop/PurchaseRefusal.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Shop {

class BuyProductCommand final : public BaseMetaCommand {
public:
    using PurchasableProduct = ::Halvrek::SharedLogic::Shop::PurchasableProduct;
    using PurchaseRefusalReason = ::Halvrek::SharedLogic::MetaModels::Shop::PurchaseRefusalReason;

    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Shop.BuyProductCommand";

    const std::string productId;  // for a card offer, the generated id
    const Wire::DateTime time;
    const int32_t visualId;

    BuyProductCommand(std::string productId_, Wire::DateTime time_, int32_t visualId_)
        : productId(std::move(productId_)), time(time_), visualId(visualId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

    // Why the last run refused the purchase; none when it went through.
    [[nodiscard]] std::optional<PurchaseRefusalReason> Refusal() const { return refusal_; }

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(productId, time, visualId); }

    void SpendCurrency(::Halvrek::SharedLogic::Shop::CurrencyType currencyType, int32_t amount);
    void AddPurchasedProduct(PurchasableProduct& product);

private:
    void Refuse(PurchaseRefusalReason reason);

    std::optional<PurchaseRefusalReason> refusal_;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Shop
