#pragma once
// A duration typed as calendar fields; any field may be negative or exceed its usual range (the span
// is the sum).
#include <cstdint>

#include "platform/msgpack/RecordFormatter.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::SharedLogic::Common {

class TimeSpanSettings {
public:
    // Wire members, in order.
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;

    [[nodiscard]] Wire::TimeSpan TimeSpan() const { return Wire::TimeSpan(Day, Hour, Minute, 0); }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Day">(&TimeSpanSettings::Day), Key<"Hour">(&TimeSpanSettings::Hour),
                         Key<"Minute">(&TimeSpanSettings::Minute));
    }

    friend bool operator==(const TimeSpanSettings&, const TimeSpanSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Common
