#pragma once
// A signed span of time counted in 100-nanosecond ticks. It travels on the wire as its tick count.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvrek::Wire {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Components may be negative or exceed their usual range; the span is their sum.
    constexpr TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
        : ticks_(int64_t{hours} * TicksPerHour + int64_t{minutes} * TicksPerMinute + int64_t{seconds} * TicksPerSecond) {}
    constexpr TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0)
        : ticks_(int64_t{days} * TicksPerDay + int64_t{hours} * TicksPerHour + int64_t{minutes} * TicksPerMinute +
                 int64_t{seconds} * TicksPerSecond + int64_t{milliseconds} * TicksPerMillisecond) {}

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    // The From* factories round to the nearest millisecond, half away from zero, as the shared rules
    // have always done; a value outside the representable range throws std::overflow_error.
    [[nodiscard]] static TimeSpan FromDays(double value);
    [[nodiscard]] static TimeSpan FromHours(double value);
    [[nodiscard]] static TimeSpan FromMinutes(double value);
    [[nodiscard]] static TimeSpan FromSeconds(double value);
    [[nodiscard]] static TimeSpan FromMilliseconds(double value);
    [[nodiscard]] static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    [[nodiscard]] constexpr int64_t Ticks() const { return ticks_; }
    // Components, each carrying the sign of the span.
    [[nodiscard]] constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    [[nodiscard]] constexpr int32_t Hours() const { return static_cast<int32_t>((ticks_ / TicksPerHour) % 24); }
    [[nodiscard]] constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks_ / TicksPerMinute) % 60); }
    [[nodiscard]] constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks_ / TicksPerSecond) % 60); }
    [[nodiscard]] constexpr int32_t Milliseconds() const {
        return static_cast<int32_t>((ticks_ / TicksPerMillisecond) % 1000);
    }
    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    [[nodiscard]] constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    [[nodiscard]] constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    [[nodiscard]] constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / TicksPerMillisecond;
    }

    [[nodiscard]] constexpr TimeSpan Add(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    [[nodiscard]] constexpr TimeSpan Subtract(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    [[nodiscard]] constexpr TimeSpan Negate() const { return TimeSpan(-ticks_); }
    [[nodiscard]] constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

    constexpr TimeSpan operator-() const { return Negate(); }
    constexpr TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // Invariant text forms: [ws][-]{ d | [d.]hh:mm[:ss[.fffffff]] | d:hh:mm:ss[.fffffff] }[ws].
    // Hours 0-23, minutes and seconds 0-59, up to 7 fraction digits. Anything else gives no value.
    [[nodiscard]] static std::optional<TimeSpan> TryParse(std::string_view text);
    // Invariant constant form: [-][d.]hh:mm:ss[.fffffff].
    [[nodiscard]] std::string ToString() const;

private:
    int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};

} // namespace Halvrek::Wire
