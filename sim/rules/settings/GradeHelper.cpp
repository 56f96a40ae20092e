/*
 * Turns a card grade or a building level into a power of GradeFactor; both methods go through
 * PowerOf and so share the same base grade.
 */
#include "sim/rules/settings/GradeHelper.h"

#include <algorithm>

#include "sim/rules/common/FPExtension.h"

namespace Halvrek::Systems {

namespace {
// grade - 8 without wrapping for grades near the int range's ends.
int32_t PowerOf(int32_t grade) {
    // Widened to 64 bits before subtracting: INT32_MIN - 8 does not fit 32 bits and is clamped
    // back to INT32_MIN.
    const int64_t p = static_cast<int64_t>(grade) - GradeHelper::BaseGrade;
    return static_cast<int32_t>(std::clamp<int64_t>(p, INT32_MIN, INT32_MAX));
}
}  // namespace

SimKit::FixedPoint GradeHelper::GetGradeMultiplier(int32_t idGrade) {
    return Common::FPExtension::PowInt(GradeFactor, PowerOf(idGrade));
}

SimKit::FixedPoint GradeHelper::GetBuildingGradeMultiplier(int32_t level) {
    return Common::FPExtension::PowInt(GradeFactor, PowerOf(level));
}

}  // namespace Halvrek::Systems
