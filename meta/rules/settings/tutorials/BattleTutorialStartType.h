#pragma once
// How a tutorial battle starts.
#include <cstdint>

namespace Halvrek::SharedLogic::Tutorials {

enum class BattleTutorialStartType : int32_t {
    Fast = 0,
    PressPlay = 1,
    Optional = 2,
};

}  // namespace Halvrek::SharedLogic::Tutorials
