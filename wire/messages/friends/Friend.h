/*
 * Holds a single user id, written as a MessagePack map rather than as a bare string.
 */
#pragma once
// A friend, by user id.
#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Messages {

class Friend {
public:
    NullableString userId;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        // The key text is the wire name; renaming the member does not change it.
        return MapRecord(Key<"userId">(&Friend::userId));
    }

    friend bool operator==(const Friend&, const Friend&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
