#pragma once
// The availability table: one case per kind and parameter, with the answer while the event runs and
// while it waits. Built once, in QuestAvailabilityCases.cpp.
#include <string>
#include <vector>

#include "tests/meta/rules/quests/QuestFixture.h"

namespace Halvrek::SharedLogic::QuestTesting {

struct Case {
    std::string name;
    Q::QuestSettingsRef entry;
    bool whileKothRuns;
    bool whileKothWaits;
};

std::vector<Case> Cases();

}  // namespace Halvrek::SharedLogic::QuestTesting
