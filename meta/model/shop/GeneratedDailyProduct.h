#pragma once
// A daily offer drawn for the player.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "wire/core/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Shop {

class GeneratedDailyProduct {
public:
    NullableString productId;
    int32_t price = 0;
    int32_t amount = 0;
    Wire::DateTime time;

    friend bool operator==(const GeneratedDailyProduct&, const GeneratedDailyProduct&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Shop
