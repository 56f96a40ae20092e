#include "platform/msgpack/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Halvrek::Wire {
namespace {

TimeSpan Interval(double value, int64_t millisPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept NaN");
    const double millis = value * static_cast<double>(millisPerUnit) + (value >= 0 ? 0.5 : -0.5);
    constexpr double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    if (millis > limit || millis < -limit) throw std::overflow_error("TimeSpan overflowed because the duration is too long");
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

struct Scan {
    std::string_view s;
    size_t i = 0;
    bool Done() const { return i >= s.size(); }
    bool Eat(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // One or more decimal digits, at most maxDigits, value into out.
    bool Number(int64_t& out, size_t maxDigits, size_t* count = nullptr) {
        size_t n = 0;
        int64_t v = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (n == maxDigits) return false;
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (n == 0) return false;
        out = v;
        if (count) *count = n;
        return true;
    }
};

} // namespace

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    Scan sc{text};
    const bool negative = sc.Eat('-');
    int64_t first = 0;
    if (!sc.Number(first, 8)) return std::nullopt;

    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (sc.Done()) {
        days = first; // a bare number is a count of days
    } else {
        int64_t second = 0;
        if (sc.Eat('.')) {
            days = first;
            if (!sc.Number(hours, 2) || !sc.Eat(':') || !sc.Number(minutes, 2)) return std::nullopt;
            if (sc.Eat(':') && !sc.Number(seconds, 2)) return std::nullopt;
        } else if (sc.Eat(':')) {
            if (!sc.Number(second, 2)) return std::nullopt;
            if (sc.Eat(':')) {
                int64_t third = 0;
                if (!sc.Number(third, 2)) return std::nullopt;
                if (sc.Eat(':')) {
                    // d:hh:mm:ss
                    days = first;
                    hours = second;
                    minutes = third;
                    if (!sc.Number(seconds, 2)) return std::nullopt;
                } else {
                    hours = first;
                    minutes = second;
                    seconds = third;
                }
            } else {
                hours = first;
                minutes = second;
            }
        } else {
            return std::nullopt;
        }
        if (sc.Eat('.')) {
            size_t digits = 0;
            if (!sc.Number(fraction, 7, &digits)) return std::nullopt;
            for (size_t k = digits; k < 7; ++k) fraction *= 10;
        }
        if (!sc.Done()) return std::nullopt;
        if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    if (days > 10'675'199) return std::nullopt;
    const int64_t ticks = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                          seconds * TicksPerSecond + fraction;
    return TimeSpan(negative ? -ticks : ticks);
}

std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // Work on the magnitude in unsigned form so MinValue does not overflow.
    const uint64_t t = negative ? uint64_t{0} - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const uint64_t days = t / TicksPerDay;
    const uint64_t rest = t % TicksPerDay;
    std::string out = negative ? "-" : "";
    if (days != 0) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", rest / TicksPerHour, rest / TicksPerMinute % 60, rest / TicksPerSecond % 60);
    if (rest % TicksPerSecond != 0) out += fmt::format(".{:07}", rest % TicksPerSecond);
    return out;
}

} // namespace Halvrek::Wire
