#pragma once
// Why a shop purchase was refused. A refused purchase changes nothing in the model; the reason goes
// to the shop's refusal notification so the client can tell the player.
#include <cstdint>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::MetaModels::Shop {

enum class PurchaseRefusalReason : int32_t {
    UnknownProduct = 0,     // neither the shop state nor the catalogue holds it
    InactiveProduct = 1,    // no longer for sale
    AlreadyBought = 2,      // marked bought: a daily offer or a supply-pack day already taken
    InvalidPrice = 3,       // a negative price
    NotEnoughCurrency = 4,  // the balance of the product's currency is below its price
};

struct PurchaseRefusal {
    NullableString productId;
    PurchaseRefusalReason reason = PurchaseRefusalReason::UnknownProduct;

    friend bool operator==(const PurchaseRefusal&, const PurchaseRefusal&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Shop
