/*
 * Carries one yes-or-no answer as a MessagePack map with a single key.
 */
#pragma once
// The answer to a friend request.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Messages {

class FriendRequestResult {
public:
    // Starts as false, so a record nobody has filled in reads as not accepted.
    bool isAccepted = false;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"isAccepted">(&FriendRequestResult::isAccepted));
    }

    friend bool operator==(const FriendRequestResult&, const FriendRequestResult&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
