#pragma once
// The generator tests' daily world and list helpers, compiled once for their files.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/meta/rules/quests/QuestFixture.h"

namespace Halvrek::SharedLogic::QuestTesting {

// The codes of a list, "<nil>" for none, war-pass quests marked with '*'.
std::vector<std::string> Listed(const Quests::GeneratedQuestList& list);
QS::QuestsCountSettings::QuestsCount Count(std::vector<int32_t> free, std::vector<int32_t> warpass);
// Daily pools 1: a b, 2: c d (d never war pass), 3: e f (only e war pass); slots free 1 and -1, war pass -1.
QuestWorld DailyWorld();

}  // namespace Halvrek::SharedLogic::QuestTesting
