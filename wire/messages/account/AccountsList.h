/*
 * Wraps the linked accounts in a MessagePack map with the single key "accounts".
 */
#pragma once
// The game accounts linked to the player's sign-in.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"
#include "wire/messages/account/Account.h"

namespace Halvrek::SharedLogic::Messages {

class AccountsList {
public:
    // No list and an empty list are different values; nothing here initialises the member to an
    // empty list.
    RecordArray<Account> accounts;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"accounts">(&AccountsList::accounts));
    }

    friend bool operator==(const AccountsList&, const AccountsList&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
