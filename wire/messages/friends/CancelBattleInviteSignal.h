/*
 * Carries a user id and a cancellation reason as a two-key MessagePack map.
 */
#pragma once
// A friendly-battle invitation was cancelled (hub callback OnFriendlyBattleCancelled).
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/friends/CancelFriendlyBattleReason.h"

namespace Halvrek::SharedLogic::Messages {

class CancelBattleInviteSignal {
public:
    NullableString cancelledUserId;
    // Success has the value 0, so a new record and one reset to zero before reading agree, unlike
    // gameStatus in UserData, whose initial value is Offline.
    CancelFriendlyBattleReason reason = CancelFriendlyBattleReason::Success;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"cancelledUserId">(&CancelBattleInviteSignal::cancelledUserId),
                         Key<"reason">(&CancelBattleInviteSignal::reason));
    }

    friend bool operator==(const CancelBattleInviteSignal&, const CancelBattleInviteSignal&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
