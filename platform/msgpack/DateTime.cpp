/*
 * Converts between 100-ns tick counts, calendar fields, device-local time and ISO text. Ticks are
 * the only stored form of the date: fields are validated and turned into ticks on the way in, and
 * worked out again from the ticks on each request. Zone conversions go through Unix seconds and
 * the C library's zone data, which is shared by the whole process and refreshed at a limited rate.
 * Arithmetic throws when a result leaves the tick range, the Try functions return no value, and
 * clock readings and zone conversions clamp to the range.
 */
#include "platform/msgpack/DateTime.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace Halvrek::Wire {
namespace {

// Days from 0001-01-01, where ticks start, to 1970-01-01, where the civil-date formulas start;
// added or subtracted wherever the two counts meet.
constexpr int64_t DaysTo1970 = 719'162;
constexpr int64_t MaxMillis = (DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of a year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year, from 0. The factor 153/5 reproduces the pattern of 31- and
    // 30-day months: 1 January gives (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 2000-03-01, era is 5 and doe is 0, giving 730485 - 719468 = 11017.
    return era * 146097 + doe - 719468;
}

// Division rounding toward minus infinity, where C++ rounds toward zero: FloorDiv(-1, 12) is -1,
// not 0. AddMonths relies on this to keep its remainder within 0..11.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool ValidFields(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                 int32_t millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

// Checks nothing itself; callers run ValidFields first, which also guarantees that the result lies
// within 0..MaxTicks.
int64_t TicksOf(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                int32_t millisecond) {
    const int64_t days = DaysFromCivil(year, month, day) + DaysTo1970;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

int64_t ClampTicks(int64_t t) { return t < 0 ? 0 : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t); }

// The device zone is read again (tzset: a stat of the zone file) at most once a second. localtime_r
// never reads it by itself, so local times and their conversions back use the same zone data; a zone
// change on the device shows within a second.
void RefreshZone() {
    static std::atomic<int64_t> lastRefresh{std::numeric_limits<int64_t>::min()};
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    // The minimum value marks "never refreshed" and is tested before the subtraction, since now -
    // last would overflow with it.
    int64_t last = lastRefresh.load(std::memory_order_relaxed);
    if (last != std::numeric_limits<int64_t>::min() && now - last < 1000) return;
    // When several threads find the zone data stale together, the exchange lets one of them call
    // tzset; the others carry on without waiting.
    if (lastRefresh.compare_exchange_strong(last, now, std::memory_order_relaxed)) tzset();
}

// Seconds to add to UTC to get local time, positive east of Greenwich; 0 if the C library cannot
// represent the instant. Reads the zone data as it stands, so callers run RefreshZone first.
int64_t OffsetAt(int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) return 0;
    return tm.tm_gmtoff;
}

// Offset of device local time from UTC at the UTC instant given in Unix seconds.
int64_t LocalOffsetSecondsAtUtc(int64_t unixSeconds) {
    RefreshZone();
    return OffsetAt(unixSeconds);
}

// Unix seconds of the UTC instant that the device's clock shows as the given local wall time. Where
// the zone's offset is the same for a day on either side, that instant is wall - offset; near a
// change of offset (a wall time that occurs twice or never) mktime decides.
int64_t UtcSecondsOfLocalWall(int64_t wallSeconds) {
    constexpr int64_t Day = 86'400;
    RefreshZone();
    // The offset depends on the UTC instant, which is not known yet. The inner call treats the
    // wall time as UTC for a first guess, and the outer call reads the offset at the instant that
    // guess gives. With a constant +2 h, wall 36000 leads to instant 28800 and offset 7200.
    const int64_t offset = OffsetAt(wallSeconds - OffsetAt(wallSeconds));
    const int64_t utc = wallSeconds - offset;
    if (OffsetAt(utc) == offset && OffsetAt(utc - Day) == offset && OffsetAt(utc + Day) == offset) return utc;
    const std::time_t wall = static_cast<std::time_t>(wallSeconds);
    std::tm tm{};
    // gmtime_r only splits the wall seconds into calendar fields, with no zone applied, so that
    // mktime can read those fields as local time.
    if (gmtime_r(&wall, &tm) == nullptr) return wallSeconds;
    // A negative value leaves it to mktime to work out whether daylight saving applies; 0 or 1
    // would assert an answer.
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

[[noreturn]] void ThrowRange(const char* what) { throw std::out_of_range(what); }

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) ThrowRange("DateTime ticks out of range");
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : kind_(kind) {
    if (!ValidFields(year, month, day, hour, minute, second, millisecond)) {
        throw std::out_of_range(fmt::format("Not a valid date and time: {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}",
                                            year, month, day, hour, minute, second, millisecond));
    }
    // Reached only with valid fields, as TicksOf needs.
    ticks_ = TicksOf(year, month, day, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::TryCreate(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                            int32_t second, int32_t millisecond, DateTimeKind kind) {
    if (!ValidFields(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    // The extra 0 selects the private constructor, which skips the range check; it is used where
    // the ticks are already known to be in range.
    return DateTime(TicksOf(year, month, day, hour, minute, second, millisecond), kind, 0);
}

std::optional<DateTime> DateTime::TryFromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, kind, 0);
}

DateTime DateTime::UtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns, hence the division; UnixEpochTicks then moves the origin from 1970 to
    // year 1.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100 + UnixEpochTicks;
    return DateTime(ClampTicks(ticks), DateTimeKind::Utc, 0);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

// The inverse of DaysFromCivil, on the same March-based eras. Tick 0 gives z = 306, so doy is 306
// and mp is 10, which comes out as day 1, month 1, year 1.
void DateTime::CivilDate(int32_t& year, int32_t& month, int32_t& day) const {
    int64_t z = ticks_ / TimeSpan::TicksPerDay - DaysTo1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. Day 1460 of an era is the 29 February that
    // closes its fourth year: 1460 - 1 = 1459, and 1459 / 365 gives year 3, where 1460 / 365 would
    // already give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int32_t>(yoe + era * 400 + (month <= 2));
}

// Each of these accessors repeats the full conversion; code that needs several fields calls
// CivilDate once, as AddMonths and ToString do.
int32_t DateTime::Year() const {
    int32_t y, m, d;
    CivilDate(y, m, d);
    return y;
}
int32_t DateTime::Month() const {
    int32_t y, m, d;
    CivilDate(y, m, d);
    return m;
}
int32_t DateTime::Day() const {
    int32_t y, m, d;
    CivilDate(y, m, d);
    return d;
}
int32_t DateTime::DayOfYear() const {
    int32_t y, m, d;
    CivilDate(y, m, d);
    return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerDay - (DaysFromCivil(y, 1, 1) + DaysTo1970)) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left on either side before adding, so the sum itself cannot
    // overflow.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) ThrowRange("DateTime arithmetic out of range");
    return DateTime(ticks_ + ticks, kind_, 0);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    const int64_t t = span.Ticks();
    // Bounds the span directly instead of passing its negation to AddTicks, because INT64_MIN has
    // no positive counterpart.
    if (t == INT64_MIN || t < ticks_ - MaxTicks || t > ticks_) ThrowRange("DateTime arithmetic out of range");
    return DateTime(ticks_ - t, kind_, 0);
}

namespace {
DateTime AddScaled(const DateTime& d, double value, int64_t millisPerUnit) {
    // Adding half a unit away from zero makes the truncating cast below round to nearest: 2.4 ms
    // becomes 2.9 and then 2, while -2.5 ms becomes -3.
    const double millis = value * static_cast<double>(millisPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated "inside" test so that NaN, which fails every comparison, is rejected
    // too. It must precede the cast, which is undefined for values outside int64, and it keeps the
    // multiplication into ticks from overflowing.
    if (!(millis > -static_cast<double>(MaxMillis) && millis < static_cast<double>(MaxMillis))) {
        throw std::out_of_range("DateTime arithmetic out of range");
    }
    return d.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(*this, value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(*this, value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(*this, value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(*this, value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(*this, value, 86'400'000); }

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120000 || months > 120000) ThrowRange("DateTime months out of range");
    int32_t y, m, d;
    CivilDate(y, m, d);
    // Months counted from year 0 with January as 0. 2024-01-15 minus one month gives 24287, which
    // splits into year 2023 and remainder 11, so December.
    const int64_t total = int64_t{y} * 12 + (m - 1) + months;
    const int64_t ny = FloorDiv(total, 12);
    const int32_t nm = static_cast<int32_t>(total - ny * 12) + 1;
    if (ny < 1 || ny > 9999) ThrowRange("DateTime arithmetic out of range");
    const int32_t days = DaysInMonth(static_cast<int32_t>(ny), nm);
    const int32_t nd = d > days ? days : d;
    const int64_t dayTicks = (DaysFromCivil(ny, nm, nd) + DaysTo1970) * TimeSpan::TicksPerDay;
    // The remainder carries the time of day over unchanged.
    return DateTime(dayTicks + ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(int32_t years) const {
    // This limit keeps years * 12 within the 120000 months AddMonths accepts. 29 February moved to
    // a common year becomes the 28th, through the clipping there.
    if (years < -10000 || years > 10000) ThrowRange("DateTime years out of range");
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const int64_t wall = ticks_ / TimeSpan::TicksPerSecond - UnixEpochSeconds;
    // The C library works in whole seconds, so the part below a second is set aside and added back
    // after the conversion.
    const int64_t frac = ticks_ % TimeSpan::TicksPerSecond;
    const int64_t utc = UtcSecondsOfLocalWall(wall);
    // Close to either end of the range the offset can push the result outside it; it is then held
    // at the limit instead of throwing.
    return DateTime(ClampTicks((utc + UnixEpochSeconds) * TimeSpan::TicksPerSecond + frac), DateTimeKind::Utc, 0);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const int64_t utc = ticks_ / TimeSpan::TicksPerSecond - UnixEpochSeconds;
    const int64_t offset = LocalOffsetSecondsAtUtc(utc);
    return DateTime(ClampTicks(ticks_ + offset * TimeSpan::TicksPerSecond), DateTimeKind::Local, 0);
}

namespace {
// A read position over the text being parsed. Eat and Digits move it only when they succeed, so a
// failed attempt leaves it in place for another alternative.
struct Cursor {
    std::string_view s;
    size_t i = 0;
    bool Done() const { return i >= s.size(); }
    bool Peek(char c) const { return i < s.size() && s[i] == c; }
    bool Eat(char c) {
        if (!Peek(c)) return false;
        ++i;
        return true;
    }
    // Exactly n decimal digits.
    bool Digits(size_t n, int32_t& out) {
        if (i + n > s.size()) return false;
        int32_t v = 0;
        for (size_t k = 0; k < n; ++k) {
            const char c = s[i + k];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        i += n;
        out = v;
        return true;
    }
};
} // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    Cursor c{text};
    int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int64_t fracTicks = 0;
    if (!c.Digits(4, y) || !c.Eat('-') || !c.Digits(2, mo) || !c.Eat('-') || !c.Digits(2, d)) return std::nullopt;
    // The time part is optional, but once a separator is consumed, hours and minutes must follow.
    if (c.Eat('T') || c.Eat(' ')) {
        if (!c.Digits(2, h) || !c.Eat(':') || !c.Digits(2, mi)) return std::nullopt;
        if (c.Eat(':')) {
            if (!c.Digits(2, s)) return std::nullopt;
            if (c.Eat('.')) {
                int digits = 0;
                int64_t scale = TimeSpan::TicksPerSecond;
                while (!c.Done() && c.s[c.i] >= '0' && c.s[c.i] <= '9') {
                    // Digits beyond the seventh are below one tick and are dropped.
                    if (digits < 7) {
                        // Each digit is worth a tenth of the one before, starting at a tenth of a
                        // second: ".5" adds 5 * 1,000,000 ticks and ".05" adds 5 * 100,000.
                        scale /= 10;
                        fracTicks += (c.s[c.i] - '0') * scale;
                    }
                    ++digits;
                    ++c.i;
                }
                if (digits == 0) return std::nullopt;
            }
        }
    }
    // Checks the fields as written, before any offset is applied, so hour 24 or 30 February is
    // refused whatever zone follows.
    auto base = TryCreate(y, mo, d, h, mi, s, 0, DateTimeKind::Unspecified);
    if (!base) return std::nullopt;
    int64_t ticks = base->Ticks() + fracTicks;
    if (c.Done()) return DateTime(ticks, DateTimeKind::Unspecified, 0);

    int64_t offsetSeconds = 0;
    if (c.Eat('Z')) {
        offsetSeconds = 0;
    } else {
        // The sign has to be read before Eat consumes it.
        const bool negative = c.Peek('-');
        if (!c.Eat('+') && !c.Eat('-')) return std::nullopt;
        int32_t oh = 0, om = 0;
        if (!c.Digits(2, oh)) return std::nullopt;
        // The colon may be absent, so +0200 is accepted like +02:00.
        c.Eat(':');
        if (!c.Digits(2, om) || oh > 14 || om > 59) return std::nullopt;
        offsetSeconds = (int64_t{oh} * 3600 + om * 60) * (negative ? -1 : 1);
    }
    if (!c.Done()) return std::nullopt;
    // An offset states how far local time is ahead of UTC, so it is subtracted: 12:00+02:00 is
    // 10:00 UTC. This can cross either end of the range, hence the check that follows.
    ticks -= offsetSeconds * TimeSpan::TicksPerSecond;
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc, 0).ToLocalTime();
}

std::string DateTime::ToString() const {
    int32_t y, m, d;
    CivilDate(y, m, d);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", y, m, d, Hour(), Minute(), Second(),
                                  ticks_ % TimeSpan::TicksPerSecond);
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // The offset is found by converting this value to UTC and taking the difference, so it is
        // the one in force on that date, not today's.
        const int64_t offset = ticks_ - ToUniversalTime().Ticks();
        // The size is split without its sign, which is printed separately: -5 h 30 min is 330
        // minutes and prints as -05:30. Any odd seconds in the offset are dropped.
        const int64_t minutes = (offset < 0 ? -offset : offset) / TimeSpan::TicksPerMinute;
        out += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    }
    return out;
}

} // namespace Halvrek::Wire
