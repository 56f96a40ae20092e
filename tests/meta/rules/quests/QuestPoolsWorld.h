#pragma once
// The pool tests' catalogue and pool listing, compiled once (QuestPoolsWorld.cpp) for their two
// files.
#include <string>
#include <vector>

#include "meta/rules/quests/QuestPlannerPoolUtils.h"
#include "meta/rules/quests/QuestUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"

namespace Halvrek::SharedLogic::QuestTesting {

using Utils::Quests::QuestPlannerPoolUtils;

inline const DateTime kNow = Utc(2024, 1, 2, 6);

// The keys of a pool with their codes, in map order.
std::vector<std::pair<int32_t, std::vector<std::string>>> Keys(
    const std::optional<QuestPlannerPoolUtils::QuestPool>& pool);
using Codes = std::vector<std::string>;

// A catalogue whose pool numbers first appear in the order 5, 2, 9.
QuestWorld PoolWorld();

}  // namespace Halvrek::SharedLogic::QuestTesting
