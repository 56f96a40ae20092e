#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Quests {

// One of the two drawing pools of the quest planner.
enum class QuestPoolType : int32_t {
    Daily = 0,
    Season = 1,
};

}  // namespace Halvrek::SharedLogic::Quests
