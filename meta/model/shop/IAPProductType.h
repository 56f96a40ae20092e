/*
 * Numbers the kinds of store product from 0, with Consumable as the catalogue default.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Shop {

enum class IAPProductType : int32_t {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

}  // namespace Halvrek::SharedLogic::Shop
