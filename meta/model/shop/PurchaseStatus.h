/*
 * Numbers the states of a purchase record, which starts out as Pending.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Shop {

enum class PurchaseStatus : int32_t {
    Pending = 0,
    Success = 1,
    Error = 2,
};

}  // namespace Halvrek::SharedLogic::Shop
