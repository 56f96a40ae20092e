/*
 * Gives each shop currency a fixed, explicit 32-bit number.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Shop {

enum class CurrencyType : int32_t {
    Money = 0,
    Gems = 1,
    Gold = 2,
    Free = 3,
    TokenDoublers = 4,
    Ads = 5,
};

}  // namespace Halvrek::SharedLogic::Shop
