#pragma once
// DateSettings under underscore names; only its own wire form uses it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Common {

class SerializableDate {
public:
    // Wire members, in order.
    int32_t _day = 0;
    int32_t _month = 0;
    int32_t _year = 0;
    int32_t _hour = 0;
    int32_t _minute = 0;

    // As DateSettings::DateTime, TryDateTime and SetDate.
    [[nodiscard]] Wire::DateTime DateTime() const;
    [[nodiscard]] std::optional<Wire::DateTime> TryDateTime() const;
    void SetDate(std::string_view text);

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"_day">(&SerializableDate::_day), Key<"_month">(&SerializableDate::_month),
                         Key<"_year">(&SerializableDate::_year), Key<"_hour">(&SerializableDate::_hour),
                         Key<"_minute">(&SerializableDate::_minute));
    }

    friend bool operator==(const SerializableDate&, const SerializableDate&) = default;
};

}  // namespace Halvrek::SharedLogic::Common
