/*
 * Tags a soft-currency payment with what it paid for; a payment left untagged is None.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Shop {

enum class PurchaseType : int32_t {
    None = 0,
    CardUpgrade = 1,
    SpendTokenDoublers = 2,
    BuyWarPassLevel = 3,
    BuyProductInShop = 4,
    BuyAutoBattle = 5,
};

}  // namespace Halvrek::SharedLogic::Shop
