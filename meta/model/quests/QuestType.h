#pragma once
#include <cstdint>

namespace Halvrek::SharedLogic::Quests {

// The list a catalogue quest can be handed out in.
enum class QuestType : int32_t {
    Daily = 0,
    Season = 1,
    Event = 2,
    Special = 3,
};

}  // namespace Halvrek::SharedLogic::Quests
