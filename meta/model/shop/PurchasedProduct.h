#pragma once
// A purchase record as the server sends it.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/model/shop/PurchaseStatus.h"
#include "wire/core/DateTime.h"

namespace Halvrek::SharedLogic::Shop {

class PurchasedProduct {
public:
    NullableString productId;
    PurchaseStatus status = PurchaseStatus::Pending;
    Wire::DateTime created;
    Wire::DateTime confirmed;
    int32_t boughtCount = 0;

    friend bool operator==(const PurchasedProduct&, const PurchasedProduct&) = default;
};

}  // namespace Halvrek::SharedLogic::Shop
