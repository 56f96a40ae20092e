#pragma once
// The player's public name and avatar: posted by the client, and part of every user record.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Messages {

class SharedPlayerData {
public:
    NullableString Name;
    int32_t IdAvatar = 0;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Name">(&SharedPlayerData::Name), Key<"IdAvatar">(&SharedPlayerData::IdAvatar));
    }

    friend bool operator==(const SharedPlayerData&, const SharedPlayerData&) = default;
};

}  // namespace Halvrek::SharedLogic::Messages
