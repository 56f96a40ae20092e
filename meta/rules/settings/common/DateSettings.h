#pragma once
// A date-time typed as calendar fields so that designers can write it into spreadsheet JSON.
// Seconds are always 0; the value has no time zone (unspecified kind).
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Common {

class DateSettings {
public:
    // Wire members, in order.
    int32_t Day = 0;
    int32_t Month = 0;
    int32_t Year = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;

    // Year-Month-Day Hour:Minute:00. Throws std::out_of_range naming the fields when they do not
    // form a real date and time (30 February, month 13, hour 24, an all-zero record...).
    [[nodiscard]] Wire::DateTime DateTime() const;
    // The same without the throw: no value for fields that are not a real date and time.
    [[nodiscard]] std::optional<Wire::DateTime> TryDateTime() const;
    // Reads "month/day/year" (3/15/2023); Hour and Minute keep their values. Throws
    // std::invalid_argument for fewer than three pieces or a piece that is not an integer, and then
    // changes nothing.
    void SetDate(std::string_view text);

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Day">(&DateSettings::Day), Key<"Month">(&DateSettings::Month),
                         Key<"Year">(&DateSettings::Year), Key<"Hour">(&DateSettings::Hour),
                         Key<"Minute">(&DateSettings::Minute));
    }

    friend bool operator==(const DateSettings&, const DateSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Common
