/*
 * Computes the window of a repeating event for a given date. The date becomes a whole-second
 * offset from FirstStartDate, and its remainder by the cycle length (AwaitTime plus Duration) says
 * how far into the cycle it lies. GetStartDate steps back by that remainder and adds AwaitTime;
 * activity, end and next start all build on its result, while the repetition number comes from the
 * matching quotient.
 */
#include "meta/rules/settings/specialevents/RepeatableSpecialEventProcessor.h"

#include <cmath>
#include <limits>

namespace Halvrek::SharedLogic::SpecialEvents {

using Wire::DateTime;
using Wire::TimeSpan;

int32_t RepeatableSpecialEventProcessor::WholeSeconds(double seconds) {
    // NaN fails both range comparisons below, so without this check it would reach the cast, which
    // is undefined for it.
    if (std::isnan(seconds)) return 0;
    const double truncated = std::trunc(seconds);
    if (truncated >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(truncated);
}

namespace {

int32_t Remainder(int32_t offset, int32_t length) {
    if (length == 0) return offset;
    if (length == -1) return 0;  // also keeps INT32_MIN % -1 defined
    return offset % length;
}

int32_t Quotient(int32_t offset, int32_t length) {
    if (length == 0) return 0;
    // Negating INT32_MIN would overflow, so it is returned unchanged.
    if (length == -1) return offset == std::numeric_limits<int32_t>::min() ? offset : -offset;
    return offset / length;
}

}  // namespace

double RepeatableSpecialEventProcessor::TimeFromOffset(DateTime date,
                                                       const RepeatableSpecialEventSettings& settings) {
    return (date - settings.FirstStartDate->DateTime()).TotalSeconds();
}

double RepeatableSpecialEventProcessor::IterationLength(const RepeatableSpecialEventSettings& settings) {
    return settings.AwaitTime->TimeSpan().TotalSeconds() + settings.Duration->TimeSpan().TotalSeconds();
}

float RepeatableSpecialEventProcessor::RestOfIterations(DateTime date,
                                                        const RepeatableSpecialEventSettings& settings) {
    const int32_t offset = WholeSeconds(TimeFromOffset(date, settings));
    const int32_t length = WholeSeconds(IterationLength(settings));
    // A float holds whole numbers exactly up to 16,777,216; a larger remainder may be rounded.
    return static_cast<float>(Remainder(offset, length));
}

DateTime RepeatableSpecialEventProcessor::GetStartDate(DateTime date,
                                                       const RepeatableSpecialEventSettings& settings) {
    // The remainder is a whole number of seconds (a float holding an integer), so whole ticks are exact.
    const auto rest = static_cast<int64_t>(RestOfIterations(date, settings));
    // With AwaitTime 100 s and Duration 50 s, offset 420 leaves 120, so the start is 420 - 120 +
    // 100 = 400; offset 320 leaves 20 and gives 400 too, still ahead.
    return date.AddTicks(-rest * TimeSpan::TicksPerSecond).Add(settings.AwaitTime->TimeSpan());
}

bool RepeatableSpecialEventProcessor::IsActive(DateTime date,
                                               const RepeatableSpecialEventSettings& settings) {
    // No end check is needed for positive spans: the remainder stays below the cycle length, so
    // the date cannot have passed the end.
    return (date - GetStartDate(date, settings)).TotalSeconds() >= 0.0;
}

DateTime RepeatableSpecialEventProcessor::GetEndDate(DateTime date,
                                                     const RepeatableSpecialEventSettings& settings) {
    return GetStartDate(date, settings).Add(settings.Duration->TimeSpan());
}

DateTime RepeatableSpecialEventProcessor::GetNextStartDate(DateTime date,
                                                           const RepeatableSpecialEventSettings& settings) {
    return GetEndDate(date, settings).Add(settings.AwaitTime->TimeSpan());
}

int32_t RepeatableSpecialEventProcessor::GetCurrentRepetitionId(
    DateTime date, const RepeatableSpecialEventSettings& settings) {
    const int32_t offset = WholeSeconds(TimeFromOffset(date, settings));
    const int32_t length = WholeSeconds(IterationLength(settings));
    // With a 150 s cycle, offset 320 gives 2, -30 gives 0 and -170 gives -1.
    return Quotient(offset, length);
}

}  // namespace Halvrek::SharedLogic::SpecialEvents
