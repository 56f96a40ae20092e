#pragma once
// The counting check of one progress command on its own quest kind, instantiated once for the 18
// counting commands in QuestCountChecks1.cpp to QuestCountChecks3.cpp.
#include <cstdint>

namespace Halvrek::SharedLogic::QuestCommandTesting {

template <class Command, class State>
void ExpectCounts(int32_t State::*counter);

}  // namespace Halvrek::SharedLogic::QuestCommandTesting
