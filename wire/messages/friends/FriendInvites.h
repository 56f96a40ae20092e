/*
 * Wraps the FriendInvite records in a one-key MessagePack map, so the list is not the top-level
 * value.
 */
#pragma once
// The pending friend requests (hub call GetFriendInvites).
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/friends/FriendInvite.h"

namespace Halvrek::SharedLogic::Messages {

class FriendInvites {
public:
    // Unlike friendStates in FriendStates, this has no initialiser that makes it an empty list.
    RecordArray<FriendInvite> friendInvites;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"friendInvites">(&FriendInvites::friendInvites));
    }

    friend bool operator==(const FriendInvites&, const FriendInvites&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
