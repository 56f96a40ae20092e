#pragma once
// The answer of the hub call InviteFriend.
#include <cstdint>

namespace Halvrek::SharedLogic::Messages {

enum class FriendInviteResult : int32_t {
    Success = 0,
    AlreadySent = 1,
    NotExists = 2,
    Unknown = 3,
};

}  // namespace Halvrek::SharedLogic::Messages
