#pragma once
// The friends list with presence (hub call GetFriends).
#include <vector>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/friends/FriendState.h"

namespace Halvrek::SharedLogic::Messages {

class FriendStates {
public:
    // A new record holds an empty list; one read without the key (or with nil) holds none.
    RecordArray<FriendState> friendStates = std::vector<Box<FriendState>>{};

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"friendStates">(&FriendStates::friendStates));
    }

    friend bool operator==(const FriendStates&, const FriendStates&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
