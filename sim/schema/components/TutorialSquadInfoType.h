#pragma once
#include <cstdint>

namespace Halvrek::Systems {

// Squad information shown by a tutorial step. Stored, serialised and compared as its 32-bit value.
enum class TutorialSquadInfoType : int32_t {
    Banner = 0,
    RangeAttackRadius = 1,
    ViewRadius = 2,
    BannerAndViewRadius = 3,
};

}  // namespace Halvrek::Systems
