/*
 * Numbers the shop categories by which ShopItems picks a product list; Resources selects its token
 * doublers.
 */
#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Shop {

enum class ShopItemCategory : int32_t {
    Gems = 0,
    SpecialOffers = 1,
    Gold = 2,
    DailyOffers = 3,
    Chests = 4,
    Resources = 5,
    WarPass = 6,
    Content = 7,
};

}  // namespace Halvrek::SharedLogic::Shop
