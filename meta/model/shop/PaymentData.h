#pragma once
// A soft-currency payment, carried by the payment notification of the player's resources.
#include <cstdint>
#include <optional>
#include <string>

#include "meta/model/shop/CurrencyType.h"
#include "meta/model/shop/PurchaseType.h"

namespace Halvrek::SharedLogic::Shop {

struct PaymentData {
    int32_t Price = 0;
    int32_t Amount = 0;
    std::optional<std::string> ProductId;
    ::Halvrek::SharedLogic::Shop::PurchaseType PurchaseType = ::Halvrek::SharedLogic::Shop::PurchaseType::None;
    ::Halvrek::SharedLogic::Shop::CurrencyType CurrencyType = ::Halvrek::SharedLogic::Shop::CurrencyType::Money;

    friend bool operator==(const PaymentData&, const PaymentData&) = default;
};

}  // namespace Halvrek::SharedLogic::Shop
