#pragma once
// The clocks the frame loop reads, injectable so that tests drive time by hand and never wait.
#include <chrono>
#include <cstdint>

#include "platform/msgpack/DateTime.h"

namespace Halvrek::Tasks {

// A monotonic clock: real time, unaffected by the time scale or by changes of the device's date.
class IRealtimeClock {
public:
    virtual ~IRealtimeClock() = default;
    [[nodiscard]] virtual std::chrono::nanoseconds Now() const = 0;
};

// The calendar: the current UTC date-time and the device's local-to-UTC conversion.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    [[nodiscard]] virtual Wire::DateTime UtcNow() const = 0;
    // A local (or unspecified) date-time as UTC; a UTC value is returned unchanged.
    [[nodiscard]] virtual Wire::DateTime ToUniversalTime(Wire::DateTime local) const = 0;
    [[nodiscard]] virtual Wire::DateTime Now() const = 0;
};

class SteadyRealtimeClock final : public IRealtimeClock {
public:
    [[nodiscard]] std::chrono::nanoseconds Now() const override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }
};

class ManualRealtimeClock final : public IRealtimeClock {
public:
    [[nodiscard]] std::chrono::nanoseconds Now() const override { return now_; }
    void Advance(std::chrono::nanoseconds by) { now_ += by; }
    void AdvanceSeconds(double seconds) {
        now_ += std::chrono::nanoseconds(static_cast<int64_t>(seconds * 1e9 + (seconds < 0 ? -0.5 : 0.5)));
    }

private:
    std::chrono::nanoseconds now_{0};
};

class SystemWallClock final : public IWallClock {
public:
    [[nodiscard]] Wire::DateTime UtcNow() const override { return Wire::DateTime::UtcNow(); }
    [[nodiscard]] Wire::DateTime Now() const override { return Wire::DateTime::Now(); }
    [[nodiscard]] Wire::DateTime ToUniversalTime(Wire::DateTime local) const override {
        return local.ToUniversalTime();
    }
};

// A hand-set UTC instant and a fixed offset of local time from UTC.
class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(Wire::DateTime utc = Wire::DateTime(2026, 1, 1, Wire::DateTimeKind::Utc),
                             Wire::TimeSpan localOffset = Wire::TimeSpan::Zero)
        : utc_(Wire::DateTime::SpecifyKind(utc, Wire::DateTimeKind::Utc)), offset_(localOffset) {}

    [[nodiscard]] Wire::DateTime UtcNow() const override { return utc_; }
    [[nodiscard]] Wire::DateTime Now() const override {
        return Wire::DateTime::SpecifyKind(utc_ + offset_, Wire::DateTimeKind::Local);
    }
    [[nodiscard]] Wire::DateTime ToUniversalTime(Wire::DateTime local) const override {
        if (local.Kind() == Wire::DateTimeKind::Utc) return local;
        return Wire::DateTime::SpecifyKind(local - offset_, Wire::DateTimeKind::Utc);
    }
    void SetUtcNow(Wire::DateTime utc) { utc_ = Wire::DateTime::SpecifyKind(utc, Wire::DateTimeKind::Utc); }
    void Advance(Wire::TimeSpan by) { utc_ += by; }
    void SetLocalOffset(Wire::TimeSpan offset) { offset_ = offset; }

private:
    Wire::DateTime utc_;
    Wire::TimeSpan offset_;
};

} // namespace Halvrek::Tasks
