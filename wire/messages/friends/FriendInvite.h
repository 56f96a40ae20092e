#pragma once
// A friend request from another player (hub callback OnRequestAddFriend; elements of FriendInvites).
#include "meta/model/Box.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::SharedLogic::Messages {

class FriendInvite {
public:
    NullableString requestUserId;
    Box<PlayerProfileData> profileData;
    bool isOnline = false;
    Wire::DateTime lastPlayedTime;  // spelled so here, unlike "lastTimePlayed" of FriendState

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"requestUserId">(&FriendInvite::requestUserId),
                         Key<"profileData">(&FriendInvite::profileData), Key<"isOnline">(&FriendInvite::isOnline),
                         Key<"lastPlayedTime">(&FriendInvite::lastPlayedTime));
    }

    friend bool operator==(const FriendInvite&, const FriendInvite&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
