// The event generator with scripted draws: the exact lists and the exact sequence of draws.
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

TEST(QuestGeneratorsTest, EventQuestsAlternateWithinEachRunningEvent) {
    QuestWorld w;
    w.OpenMode(BattleMode::KingOfTheHill);
    w.OpenMode(BattleMode::EndlessDeck);
    auto event = [&](std::string code, BattleMode mode) {
        Q::PlayInBattleModeQuestSettings e;
        e.Code = std::move(code);
        e.QuestType = QuestType::Event;
        e.BattleMode = mode;
        w.Catalogue().push_back(Q::QuestSettingsRef(e));
    };
    event("e1", BattleMode::KingOfTheHill);
    event("f1", BattleMode::EndlessDeck);
    event("e2", BattleMode::KingOfTheHill);
    event("e3", BattleMode::KingOfTheHill);
    event("old", BattleMode::AutoBattle);  // never available
    w.Catalogue().push_back(Entry<Q::PlaySquadQuestSettings>("daily", QuestType::Daily));  // not available either
    for (const char* code : {"old", "daily", "e1"}) {
        Halvrek::SharedLogic::Quests::PlayInBattleModeQuestState s;
        s.Code = code;
        w.model.questsModel->questStates->emplace_back(s);
    }
    auto& planner = *w.model.questPlannerModel;
    planner.plannedEventQuests->PlannedQuests->push_back(Gq("stale"));

    ScriptedRandom random({1, 0});
    Utils::Quests::EventQuestsGenerator::Generate(w.settings, w.model, random, Utc(2024, 1, 2, 13));  // both run
    EXPECT_THAT(Listed(planner.eventQuests), ElementsAre("e1", "e2*", "e3", "f1*"));
    EXPECT_THAT(random.calls, ElementsAre(Pair(0, 2), Pair(0, 2)));
    // Only the unavailable event quest's state goes.
    std::vector<std::string> states;
    for (const auto& s : *w.model.questsModel->questStates) states.push_back(*s->Code);
    EXPECT_THAT(states, ElementsAre("daily", "e1"));
    // Both events run: no next event, the plan is emptied and keeps its date.
    EXPECT_TRUE(planner.plannedEventQuests->PlannedQuests->empty());
    EXPECT_EQ(planner.plannedEventQuests->Date, DateTime::MinValue);

    // On 3 January 06:00 only EndlessDeck runs; King of the Hill's next run starts on the 4th. The
    // planned quests need the event's code to be the mode's name, which "koth" is not.
    (*w.settings.SpecialEvents->Repeatable)[0]->Code = "KingOfTheHill";
    (*w.settings.BattleVariants->Variants)[2]->SpecialEventCode = "KingOfTheHill";
    ScriptedRandom next({0});
    Utils::Quests::EventQuestsGenerator::Generate(w.settings, w.model, next, Utc(2024, 1, 3, 6));
    EXPECT_THAT(Listed(planner.eventQuests), ElementsAre("f1*"));
    EXPECT_EQ(planner.plannedEventQuests->Date, Utc(2024, 1, 4));
    EXPECT_THAT(Listed(planner.plannedEventQuests->PlannedQuests), ElementsAre("e1*", "e2", "e3*"));
}
