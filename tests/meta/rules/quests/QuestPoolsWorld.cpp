/*
 * Builds the fixture world for the pool tests and flattens a quest pool into plain numbers and
 * strings, so that an expected pool can be written as a literal.
 */
#include "tests/meta/rules/quests/QuestPoolsWorld.h"

namespace Halvrek::SharedLogic::QuestTesting {

std::vector<std::pair<int32_t, std::vector<std::string>>> Keys(
    const std::optional<QuestPlannerPoolUtils::QuestPool>& pool) {
    std::vector<std::pair<int32_t, std::vector<std::string>>> out;
    // The pool must hold a value, since it is dereferenced without a test.
    for (const auto& [k, v] : *pool) {
        std::vector<std::string> codes;
        // A null code is listed as "<nil>", which keeps it apart from an empty one.
        for (const auto& c : *v) codes.push_back(c.value_or("<nil>"));
        out.emplace_back(k, codes);
    }
    return out;
}

QuestWorld PoolWorld() {
    QuestWorld w;
    w.AddPoolRecords();
    auto& c = w.Catalogue();
    c.push_back(Entry<Q::WinBattleQuestSettings>("a", QuestType::Daily, 5));
    c.push_back(Entry<Q::PlayBattleQuestSettings>("b", QuestType::Daily, 2, true));
    // Pools 5 and 9 hold a season quest beside a daily one, so the number alone does not tell the
    // types apart.
    c.push_back(Entry<Q::OpenChestQuestSettings>("s1", QuestType::Season, 5));
    c.push_back(Entry<Q::SpendGoldQuestSettings>("c", QuestType::Daily, 5, true));
    c.push_back(Entry<Q::SpendGemsQuestSettings>("d", QuestType::Daily, 9, true));
    c.push_back(Entry<Q::WatchAdsQuestSettings>("s2", QuestType::Season, 9));
    return w;
}

}  // namespace Halvrek::SharedLogic::QuestTesting
