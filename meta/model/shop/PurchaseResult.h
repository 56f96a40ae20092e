/*
 * Pairs a product id with a success flag as the payload of ShopModel's product state notification.
 */
#pragma once
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::MetaModels::Shop {

struct PurchaseResult {
    NullableString productId;
    bool isSuccess = false;

    friend bool operator==(const PurchaseResult&, const PurchaseResult&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Shop
