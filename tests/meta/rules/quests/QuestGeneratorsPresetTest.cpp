// The daily generator's preset quests, once per season.
#include <gmock/gmock-matchers.h>
#include <gtest/gtest.h>

#include "meta/rules/quests/QuestGenerators.h"
#include "meta/rules/quests/QuestPlannerPoolUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"
#include "tests/meta/rules/quests/QuestGeneratorsWorld.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using ::testing::ElementsAre;
using ::testing::Pair;

TEST(QuestGeneratorsTest, PresetDailyQuestsOncePerSeasonAddedToTheCurrentOnes) {
    QuestWorld w = DailyWorld();
    auto& planner = *w.model.questPlannerModel;
    const auto kept = Gq("b", false);
    planner.dailyQuests->push_back(kept);
    // Presets: c (drawable) and a (drawable) as they are, zz unknown. Then tomorrow's plan draws.
    ScriptedRandom random({0, 0, 0, 0, 0, 0});
    Utils::Quests::DailyQuestsGenerator::Generate(Utc(2024, 1, 5), false, w.settings, w.model, random);
    EXPECT_THAT(Listed(planner.dailyQuests), ElementsAre("b", "c*", "a"));
    EXPECT_EQ((*planner.dailyQuests)[1], (*w.settings.QuestsSettings->PresetQuests->FirstDailyQuests)[0]);
    EXPECT_THAT(*planner.releasedPresetDailyQuestForSeason, ElementsAre(3));
    EXPECT_THAT(Listed(planner.plannedDailyQuests->PlannedQuests), ElementsAre("d", "e"));
    EXPECT_EQ(random.calls.size(), 6u);  // presets draw nothing; tomorrow's three slots do
    // Next day: the plan made at midnight is used as it is, without draws for today.
    const auto plan = *planner.plannedDailyQuests->PlannedQuests;
    ASSERT_FALSE(plan.empty());
    ScriptedRandom more({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Utils::Quests::DailyQuestsGenerator::Generate(Utc(2024, 1, 6, 9), true, w.settings, w.model, more);
    ASSERT_EQ(planner.dailyQuests->size(), plan.size());
    for (size_t i = 0; i < plan.size(); ++i) EXPECT_EQ((*planner.dailyQuests)[i], plan[i]);
    EXPECT_THAT(*planner.releasedPresetDailyQuestForSeason, ElementsAre(3));
}
