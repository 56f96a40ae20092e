#pragma once
// TimeSpanSettings under underscore names; only its own wire form uses it.
#include <cstdint>

#include "platform/msgpack/RecordFormatter.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::SharedLogic::Common {

class SerializableTimeSpan {
public:
    // Wire members, in order.
    int32_t _day = 0;
    int32_t _hour = 0;
    int32_t _minute = 0;

    [[nodiscard]] Wire::TimeSpan TimeSpan() const { return Wire::TimeSpan(_day, _hour, _minute, 0); }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"_day">(&SerializableTimeSpan::_day), Key<"_hour">(&SerializableTimeSpan::_hour),
                         Key<"_minute">(&SerializableTimeSpan::_minute));
    }

    friend bool operator==(const SerializableTimeSpan&, const SerializableTimeSpan&) = default;
};

}  // namespace Halvrek::SharedLogic::Common
