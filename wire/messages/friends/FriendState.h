#pragma once
// A friend with presence (elements of FriendStates). The outer presence members and those inside
// the profile are separate copies; nothing ties them together.
#include "meta/model/Box.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/account/PlayerGameStatus.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::SharedLogic::Messages {

class FriendState {
public:
    NullableString userId;
    bool isOnline = false;
    PlayerGameStatus gameStatus = PlayerGameStatus::InLobby;
    Wire::DateTime lastTimePlayed;
    Box<PlayerProfileData> profileData;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"userId">(&FriendState::userId), Key<"isOnline">(&FriendState::isOnline),
                         Key<"gameStatus">(&FriendState::gameStatus),
                         Key<"lastTimePlayed">(&FriendState::lastTimePlayed),
                         Key<"profileData">(&FriendState::profileData));
    }

    friend bool operator==(const FriendState&, const FriendState&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
