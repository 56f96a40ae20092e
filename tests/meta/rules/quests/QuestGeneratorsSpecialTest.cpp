// The special generator with scripted draws: the exact lists and the exact sequence of draws.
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

TEST(QuestGeneratorsTest, SpecialQuestsGuaranteedThenWarPassThenFree) {
    QuestWorld w = DailyWorld();
    auto& c = w.Catalogue();
    c.push_back(Entry<Q::AddFriendQuestSettings>("g", QuestType::Special));
    // Entry leaves Guaranteed and Disposable alone, so they are set on the entry just pushed,
    // before the next push changes what back() returns.
    c.back()->Guaranteed = true;
    c.back()->Disposable = true;
    c.push_back(Entry<Q::WinBattleQuestSettings>("x1", QuestType::Special, 0, true));
    c.push_back(Entry<Q::PlayBattleQuestSettings>("x2", QuestType::Special, 0, false));
    c.push_back(Entry<Q::OpenChestQuestSettings>("x3", QuestType::Special, 0, true));
    c.back()->Disposable = true;
    // The guaranteed g takes no draw. The war-pass slot picks index 1 of {x1, x3}, giving x3; the
    // two free slots then pick index 0 of {x1, x2} and the one code left, x2. Hence the bounds 2,
    // 2, 1.
    ScriptedRandom random({1, 0, 0});
    Utils::Quests::SpecialQuestsGenerator::Generate(w.settings, w.model, random, Utc(2024, 1, 5));
    auto& planner = *w.model.questPlannerModel;
    EXPECT_THAT(Listed(planner.specialQuests), ElementsAre("g", "x3*", "x1", "x2"));
    EXPECT_THAT(random.calls, ElementsAre(Pair(0, 2), Pair(0, 2), Pair(0, 1)));
    // Both disposable quests are recorded when given, whether guaranteed or drawn.
    EXPECT_THAT(*planner.usedDisposableQuests, ElementsAre("g", "x3"));
    // Not used up: nothing happens.
    ScriptedRandom none;
    Utils::Quests::SpecialQuestsGenerator::Generate(w.settings, w.model, none, Utc(2024, 1, 5));
    EXPECT_TRUE(none.calls.empty());
    // Used up: the given disposable guaranteed quest is not given again; x3 stays drawable.
    planner.specialQuests->clear();
    // Clearing the list is what makes the generator run again. Index 1 of {x1, x3} is x3 once
    // more, although it is recorded as used; index 1 of {x1, x2} is then x2, which leaves x1.
    ScriptedRandom again({1, 1, 0});
    Utils::Quests::SpecialQuestsGenerator::Generate(w.settings, w.model, again, Utc(2024, 1, 5));
    EXPECT_THAT(Listed(planner.specialQuests), ElementsAre("x3*", "x2", "x1"));
}
