#pragma once
// Grade scaling of card values: 1.1 to the power (grade - 8), in FixedPoint.
#include <cstdint>

#include "platform/simkit/FixedPoint.h"

namespace Halvrek::Systems {

struct GradeHelper {
    // FixedPoint 1.1 (1.0999908...).
    static constexpr SimKit::FixedPoint GradeFactor = SimKit::FixedPoint::FromRaw(72089);
    static constexpr int32_t BaseGrade = 8;

    // 1.0 at grade 8, raw 72089 at 9; lower grades divide.
    [[nodiscard]] static SimKit::FixedPoint GetGradeMultiplier(int32_t idGrade);
    // The same formula on a building's level index.
    [[nodiscard]] static SimKit::FixedPoint GetBuildingGradeMultiplier(int32_t level);
};

}  // namespace Halvrek::Systems
