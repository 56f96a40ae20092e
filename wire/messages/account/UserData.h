#pragma once
// A player's user record as the web API gives it.
#include "meta/model/Box.h"
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/account/PlayerGameStatus.h"
#include "wire/messages/account/SharedPlayerData.h"

namespace Halvrek::SharedLogic::Messages {

class UserData {
public:
    NullableString userId;
    Box<SharedPlayerData> playerData;
    Wire::DateTime joinedDate;
    Wire::DateTime lastTimePlayed;
    bool isOnline = false;
    // A new record says Offline; one read without the key says InLobby (every member is reset first).
    PlayerGameStatus gameStatus = PlayerGameStatus::Offline;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"userId">(&UserData::userId), Key<"playerData">(&UserData::playerData),
                         Key<"joinedDate">(&UserData::joinedDate), Key<"lastTimePlayed">(&UserData::lastTimePlayed),
                         Key<"isOnline">(&UserData::isOnline), Key<"gameStatus">(&UserData::gameStatus));
    }

    friend bool operator==(const UserData&, const UserData&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
