// The daily generator with scripted draws: the exact lists and the exact sequence of draws (the
// presets are in QuestGeneratorsPresetTest.cpp, the special and event generators in
// QuestGeneratorsSpecialTest.cpp and QuestGeneratorsEventTest.cpp).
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

TEST(QuestGeneratorsTest, DailyGenerationDrawsEachSlotAndPlansTomorrow) {
    QuestWorld w = DailyWorld();
    w.model.questPlannerModel->generatedForNewUser = true;  // no presets
    ScriptedRandom random({1, 0, 0, 0, 0, /* tomorrow */ 0, 1, 0, 0, 0});
    const DateTime now = Utc(2024, 1, 5, 10);
    Utils::Quests::DailyQuestsGenerator::Generate(now, true, w.settings, w.model, random);
    const auto& planner = *w.model.questPlannerModel;
    // Slot 1 draws b from pool 1; slot -1 draws pool 2 among {2, 3}, then c; the war-pass slot
    // continues the used numbers, so only pool 3 is left, and e is its one war-pass code.
    EXPECT_THAT(Listed(planner.dailyQuests), ElementsAre("b", "c", "e*"));
    // Tomorrow: a from pool 1, pool 3 drawn among {2, 3} gives f; the war-pass slot finds pool 2
    // (d only, never war pass) twice and stays empty.
    EXPECT_THAT(Listed(planner.plannedDailyQuests->PlannedQuests), ElementsAre("a", "f"));
    EXPECT_EQ(planner.plannedDailyQuests->Date, now.AddDays(1));
    EXPECT_THAT(random.calls, ElementsAre(Pair(0, 2), Pair(0, 2), Pair(0, 2), Pair(0, 1), Pair(0, 1),
                                          Pair(0, 1), Pair(0, 2), Pair(0, 1), Pair(0, 1), Pair(0, 1)));
    EXPECT_EQ(random.Left(), 0u);

    // Later the same day: nothing at all.
    ScriptedRandom none;
    Utils::Quests::DailyQuestsGenerator::Generate(now.AddHours(5), true, w.settings, w.model, none);
    EXPECT_TRUE(none.calls.empty());
    EXPECT_EQ(planner.dailyQuestStartDate, now);
}
