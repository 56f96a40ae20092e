/*
 * Holds one purchase record together with the table that ties its members to their wire keys. A
 * default-built record is Pending with a count of zero.
 */
#pragma once
// A purchase record as the server sends it.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/model/shop/PurchaseStatus.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Shop {

class PurchasedProduct {
public:
    NullableString productId;
    PurchaseStatus status = PurchaseStatus::Pending;
    Wire::DateTime created;
    Wire::DateTime confirmed;
    int32_t boughtCount = 0;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        // The keys are separate text, so renaming a member leaves the wire alone, while changing a
        // key changes the format.
        return MapRecord(Key<"productId">(&PurchasedProduct::productId),
                         Key<"status">(&PurchasedProduct::status),
                         Key<"created">(&PurchasedProduct::created),
                         Key<"confirmed">(&PurchasedProduct::confirmed),
                         Key<"boughtCount">(&PurchasedProduct::boughtCount));
    }

    // Two records are equal only when both timestamps match as well.
    friend bool operator==(const PurchasedProduct&, const PurchasedProduct&) = default;
};

}  // namespace Halvrek::SharedLogic::Shop
