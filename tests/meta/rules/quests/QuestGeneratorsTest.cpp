// The generators with scripted draws: the exact lists and the exact sequence of draws.
#include <gmock/gmock.h>

#include "meta/rules/quests/QuestGenerators.h"
#include "meta/rules/quests/QuestPlannerPoolUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

std::vector<std::string> Listed(const Quests::GeneratedQuestList& list) {
    std::vector<std::string> out;
    for (const auto& q : *list) out.push_back(q->code.value_or("<nil>") + (q->isWarpass ? "*" : ""));
    return out;
}

QS::QuestsCountSettings::QuestsCount Count(std::vector<int32_t> free, std::vector<int32_t> warpass) {
    QS::QuestsCountSettings::QuestsCount c;
    c.freeQuestsPoolTypes = std::move(free);
    c.warpassQuestsPoolTypes = std::move(warpass);
    return c;
}

// Daily pools 1: a b, 2: c d (d never war pass), 3: e f (only e war pass); slots free 1 and -1, war pass -1.
QuestWorld DailyWorld() {
    QuestWorld w;
    w.AddPoolRecords();
    w.model.gameProgression.Emplace().WarPassModel.Emplace().CurrenSeasonId = 3;
    auto& c = w.Catalogue();
    c.push_back(Entry<Q::WinBattleQuestSettings>("a", QuestType::Daily, 1, true));
    c.push_back(Entry<Q::PlayBattleQuestSettings>("b", QuestType::Daily, 1, true));
    c.push_back(Entry<Q::OpenChestQuestSettings>("c", QuestType::Daily, 2, true));
    c.push_back(Entry<Q::SpendGoldQuestSettings>("d", QuestType::Daily, 2, false));
    c.push_back(Entry<Q::SpendGemsQuestSettings>("e", QuestType::Daily, 3, true));
    c.push_back(Entry<Q::WatchAdsQuestSettings>("f", QuestType::Daily, 3, false));
    auto& counts = w.settings.QuestsSettings->QuestsCountSettings.Emplace();
    counts.dailyQuestsCount = Count({1, -1}, {-1});
    counts.seasonQuestsCount = Count({}, {});
    counts.specialQuestsCount = Count({0, 0}, {0});
    auto& presets = w.settings.QuestsSettings->PresetQuests.Emplace();
    presets.FirstDailyQuests = std::vector<GeneratedQuestRef>{Gq("c", true), Gq("zz", false), Gq("a", false)};
    presets.FirstSeasonQuests.emplace();
    return w;
}

}  // namespace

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

TEST(QuestGeneratorsTest, SpecialQuestsGuaranteedThenWarPassThenFree) {
    QuestWorld w = DailyWorld();
    auto& c = w.Catalogue();
    c.push_back(Entry<Q::AddFriendQuestSettings>("g", QuestType::Special));
    c.back()->Guaranteed = true;
    c.back()->Disposable = true;
    c.push_back(Entry<Q::WinBattleQuestSettings>("x1", QuestType::Special, 0, true));
    c.push_back(Entry<Q::PlayBattleQuestSettings>("x2", QuestType::Special, 0, false));
    c.push_back(Entry<Q::OpenChestQuestSettings>("x3", QuestType::Special, 0, true));
    c.back()->Disposable = true;
    ScriptedRandom random({1, 0, 0});
    Utils::Quests::SpecialQuestsGenerator::Generate(w.settings, w.model, random, Utc(2024, 1, 5));
    auto& planner = *w.model.questPlannerModel;
    EXPECT_THAT(Listed(planner.specialQuests), ElementsAre("g", "x3*", "x1", "x2"));
    EXPECT_THAT(random.calls, ElementsAre(Pair(0, 2), Pair(0, 2), Pair(0, 1)));
    EXPECT_THAT(*planner.usedDisposableQuests, ElementsAre("g", "x3"));
    // Not used up: nothing happens.
    ScriptedRandom none;
    Utils::Quests::SpecialQuestsGenerator::Generate(w.settings, w.model, none, Utc(2024, 1, 5));
    EXPECT_TRUE(none.calls.empty());
    // Used up: the given disposable guaranteed quest is not given again; x3 stays drawable.
    planner.specialQuests->clear();
    ScriptedRandom again({1, 1, 0});
    Utils::Quests::SpecialQuestsGenerator::Generate(w.settings, w.model, again, Utc(2024, 1, 5));
    EXPECT_THAT(Listed(planner.specialQuests), ElementsAre("x3*", "x2", "x1"));
}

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
        Quests::PlayInBattleModeQuestState s;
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
