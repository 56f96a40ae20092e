/*
 * Carries one user id under the key "userId", the same wire shape as Friend but a separate C++
 * type.
 */
#pragma once
// A friend request about one user.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Messages {

class FriendRequest {
public:
    // Null and empty are distinct values, and neither is rejected here.
    NullableString userId;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"userId">(&FriendRequest::userId));
    }

    friend bool operator==(const FriendRequest&, const FriendRequest&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
