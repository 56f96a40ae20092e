/*
 * Wraps Friend records, which hold ids without presence, in a one-key MessagePack map.
 */
#pragma once
// A list of friends.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/friends/Friend.h"

namespace Halvrek::SharedLogic::Messages {

class Friends {
public:
    // Holds Friend entries, not the FriendState entries that FriendStates carries.
    RecordArray<Friend> friends;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"friends">(&Friends::friends));
    }

    friend bool operator==(const Friends&, const Friends&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
