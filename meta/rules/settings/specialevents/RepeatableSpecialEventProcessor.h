#pragma once
// The window of a repeating special event at a given moment. Client and server must agree on it
// to the second, so the arithmetic truncates to whole seconds exactly where the shared rules always
// have: the offset from the first start and the cycle length become 32-bit whole seconds, the
// remainder is held as a 32-bit float.
//
// Moments are compared by their calendar value (ticks), whatever their kind; the callers pass UTC.
// Every function throws std::out_of_range when FirstStartDate is not a real date (30 February) or a
// result falls outside the calendar, and NullReferenceError when a date or span record is missing.
#include <cstdint>

#include "meta/rules/settings/specialevents/RepeatableSpecialEventSettings.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::SpecialEvents {

class RepeatableSpecialEventProcessor {
public:
    RepeatableSpecialEventProcessor() = delete;

    // Seconds from the first start to `date`, with fractions; negative before the first start.
    [[nodiscard]] static double TimeFromOffset(Wire::DateTime date,
                                               const RepeatableSpecialEventSettings& settings);
    // Seconds of one cycle: AwaitTime plus Duration.
    [[nodiscard]] static double IterationLength(const RepeatableSpecialEventSettings& settings);
    // The whole-second offset modulo the whole-second cycle length (the sign follows the offset);
    // the offset itself when the length is 0.
    [[nodiscard]] static float RestOfIterations(Wire::DateTime date,
                                                const RepeatableSpecialEventSettings& settings);
    // Start of the active part of the cycle that holds `date`: in the past while the event runs, in
    // the future while it waits. Keeps the fraction of a second of `date`.
    [[nodiscard]] static Wire::DateTime GetStartDate(Wire::DateTime date,
                                                     const RepeatableSpecialEventSettings& settings);
    [[nodiscard]] static bool IsActive(Wire::DateTime date, const RepeatableSpecialEventSettings& settings);
    [[nodiscard]] static Wire::DateTime GetEndDate(Wire::DateTime date,
                                                   const RepeatableSpecialEventSettings& settings);
    // Start of the next cycle's active part.
    [[nodiscard]] static Wire::DateTime GetNextStartDate(Wire::DateTime date,
                                                         const RepeatableSpecialEventSettings& settings);
    // Whole cycles since the first start (truncating: 0 within one cycle either side of it); 0 when
    // the cycle length is 0.
    [[nodiscard]] static int32_t GetCurrentRepetitionId(Wire::DateTime date,
                                                        const RepeatableSpecialEventSettings& settings);

    // The double-to-int32 step of the arithmetic: drops the fraction; values beyond the 32-bit range
    // (moments about 68 years from the first start) saturate, so both sides agree there too.
    [[nodiscard]] static int32_t WholeSeconds(double seconds);
};

}  // namespace Halvrek::SharedLogic::SpecialEvents
