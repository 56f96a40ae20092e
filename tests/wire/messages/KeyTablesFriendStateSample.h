#pragma once
// The friend-state sample, which the list of friend states embeds.
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesProfileSample.h"
#include "wire/messages/friends/FriendState.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

template <>
struct Spec<FriendState> {
    static std::vector<std::string> Keys() {
        return {"userId", "isOnline", "gameStatus", "lastTimePlayed", "profileData"};
    }
    static FriendState Sample() {
        return FriendState{std::string("f4"), true, PlayerGameStatus::Offline, kLater,
                           Boxed(Spec<PlayerProfileData>::Sample())};
    }
};

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
