/*
 * Numbers the ways an offer can be presented; products start as Default.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Shop {

enum class OfferType : int32_t {
    Default = 0,
    BestOffer = 1,
    TimeLimited = 2,
    WithDiscount = 3,
};

}  // namespace Halvrek::SharedLogic::Shop
