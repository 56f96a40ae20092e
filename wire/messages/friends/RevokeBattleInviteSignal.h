#pragma once
// A friendly-battle invitation was withdrawn by its inviter (hub callback).
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Messages {

class RevokeBattleInviteSignal {
public:
    NullableString requestUserId;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"requestUserId">(&RevokeBattleInviteSignal::requestUserId));
    }

    friend bool operator==(const RevokeBattleInviteSignal&, const RevokeBattleInviteSignal&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
