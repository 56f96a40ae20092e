// The availability checker of every quest kind, as a table of cases on one world (the fixed-mode
// kinds and the checker list are in QuestCheckersTest.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/rules/quests/QuestAvailabilityHelper.h"
#include "tests/meta/rules/quests/QuestAvailabilityCases.h"
#include "tests/meta/rules/quests/QuestAvailabilityWorld.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using Quests::QuestAvailabilityHelper;

TEST(QuestAvailabilityTest, EveryKindAnswersByItsOwnRule) {
    QuestWorld w = World();
    for (const auto& c : Cases()) {
        EXPECT_EQ(QuestAvailabilityHelper::CheckQuestAvailable(*c.entry, w.model, w.settings, kKothRuns), c.whileKothRuns)
            << c.name << " while the event runs";
        EXPECT_EQ(QuestAvailabilityHelper::CheckQuestAvailable(*c.entry, w.model, w.settings, kKothWaits), c.whileKothWaits)
            << c.name << " while the event waits";
    }
}
