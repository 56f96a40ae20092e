#pragma once
// The check of a kind's state class, instantiated once for the 23 kinds in
// QuestStateChecks.cpp and QuestStateChecksLate.cpp.
#include <string_view>

namespace Halvrek::SharedLogic::QuestTesting {

// Every kind with the name of the state class it records progress in.
template <class Kind>
void ExpectStateOf(std::string_view stateName);

}  // namespace Halvrek::SharedLogic::QuestTesting
