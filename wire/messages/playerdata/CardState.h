/*
 * Pairs each member of a card record with a fixed key string in MessagePackKeys and compares
 * records member by member.
 */
#pragma once
// One card of a collection state.
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::PlayerData {

class CardState {
public:
    NullableString code;
    int32_t grade = 0;
    int32_t copies = 0;
    bool isNew = false;

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"code">(&CardState::code),
                         Key<"grade">(&CardState::grade),
                         Key<"copies">(&CardState::copies),
                         Key<"isNew">(&CardState::isNew));
    }

    // Every member counts, so two records of the same card and grade still differ when only one
    // has isNew set.
    friend bool operator==(const CardState&, const CardState&) = default;
};

}  // namespace Halvrek::SharedLogic::PlayerData
