/*
 * Numbers the real-money currencies, with OTHER kept well apart from the consecutive values.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Shop {

enum class RealCurrencyType : int32_t {
    USD = 0,
    RUB = 1,
    EUR = 2,
    OTHER = 9999,
};

}  // namespace Halvrek::SharedLogic::Shop
