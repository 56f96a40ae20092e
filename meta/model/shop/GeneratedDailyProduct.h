#pragma once
// A daily offer drawn for the player.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Shop {

class GeneratedDailyProduct {
public:
    NullableString productId;
    int32_t price = 0;
    int32_t amount = 0;
    Wire::DateTime time;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"productId">(&GeneratedDailyProduct::productId),
                         Key<"price">(&GeneratedDailyProduct::price),
                         Key<"amount">(&GeneratedDailyProduct::amount),
                         Key<"time">(&GeneratedDailyProduct::time));
    }

    friend bool operator==(const GeneratedDailyProduct&, const GeneratedDailyProduct&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Shop
