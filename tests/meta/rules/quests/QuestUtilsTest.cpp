// The shared quest helpers: states per code, duplicates, squad groups, availability, special events.
#include <gmock/gmock.h>

#include "meta/rules/quests/QuestUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using ::testing::ElementsAre;

TEST(QuestUtilsTest, StatesAreCreatedOncePerCodeInListOrder) {
    QuestWorld w;
    w.Catalogue().push_back(Entry<Q::WinBattleQuestSettings>("d"));
    w.Catalogue().push_back(Entry<Q::OpenChestQuestSettings>("s"));
    w.Catalogue().push_back(Entry<Q::FlagCaptureQuestSettings>("e"));
    auto& planner = *w.model.questPlannerModel;
    planner.dailyQuests->push_back(Gq("d", true));
    planner.seasonQuests->push_back(Gq("s"));
    planner.specialQuests->push_back(Gq("d", false));  // same code, free: the daily one came first
    planner.eventQuests->push_back(Gq("e"));
    Quests::QuestUtils::CreateQuestStates(w.settings, w.model);

    const auto& states = *w.model.questsModel->questStates;
    ASSERT_EQ(states.size(), 3u);
    EXPECT_NE(states[0].As<Quests::WinBattleQuestState>(), nullptr);
    EXPECT_EQ(states[0]->Code, "d");
    EXPECT_TRUE(states[0]->IsWarpass);
    EXPECT_NE(states[1].As<Quests::OpenChestQuestState>(), nullptr);
    EXPECT_NE(states[2].As<Quests::FlagCaptureQuestState>(), nullptr);
    EXPECT_FALSE(states[2]->IsWarpass);

    // An existing state keeps its flag and progress.
    w.model.questsModel->GetQuestState<Quests::WinBattleQuestState>("d")->Count = 2;
    Quests::QuestUtils::AddQuestState(w.settings, w.model, "d", false);
    EXPECT_EQ(states.size(), 3u);
    EXPECT_TRUE(states[0]->IsWarpass);
    EXPECT_EQ(states[0].As<Quests::WinBattleQuestState>()->Count, 2);
}

TEST(QuestUtilsTest, DuplicatesAreCleanedByIdentityNotByFields) {
    QuestWorld w;
    auto& planner = *w.model.questPlannerModel;
    const auto shared = Gq("a");
    const auto twin1 = Gq("b");
    const auto twin2 = Gq("b");
    planner.dailyQuests = std::vector<GeneratedQuestRef>{Gq("z"), shared, twin1, shared, twin2};
    planner.eventQuests = std::vector<GeneratedQuestRef>{shared, shared, shared};
    Quests::QuestUtils::CleanQuestDuplicates(w.model);
    ASSERT_EQ(planner.dailyQuests->size(), 4u);
    EXPECT_EQ((*planner.dailyQuests)[1], shared);
    EXPECT_EQ((*planner.dailyQuests)[2], twin1);
    EXPECT_EQ((*planner.dailyQuests)[3], twin2);
    ASSERT_EQ(planner.eventQuests->size(), 1u);
    EXPECT_TRUE(planner.seasonQuests->empty());
    EXPECT_THAT(Quests::QuestUtils::GeneratedQuestsToString(planner.dailyQuests),
                ElementsAre("z", "a", "b", "b"));
}

TEST(QuestUtilsTest, SquadGroupsKeepTheirKeyOrder) {
    const auto& table = Quests::QuestUtils::questSquadTypes();
    std::vector<QuestSquadType> keys;
    for (const auto& [k, v] : table) keys.push_back(k);
    EXPECT_THAT(keys, ElementsAre(QuestSquadType::Archer, QuestSquadType::Horse, QuestSquadType::Spearman,
                                  QuestSquadType::Special, QuestSquadType::Swordsman, QuestSquadType::Spell,
                                  QuestSquadType::WarMachine));
    EXPECT_THAT(table[1].second, ElementsAre(CardType::HorseSpearman, CardType::HorseArcher, CardType::HorseSwordsman));
}

TEST(QuestUtilsTest, CardTypeAvailability) {
    QuestWorld w;
    using U = Quests::QuestUtils;
    EXPECT_FALSE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Archer));
    w.AddCard("harcher", 0);
    w.AddCard("sword", -1);  // locked
    w.AddCard("cmd", 3);     // in no group
    w.AddCard("ghost", 5);   // no settings entry
    EXPECT_TRUE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Archer));
    EXPECT_TRUE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Horse));
    EXPECT_FALSE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Swordsman));
    EXPECT_FALSE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Spearman));
    EXPECT_FALSE(U::IsCardOfTypeAvailable(w.model, w.settings, static_cast<QuestSquadType>(9)));
}

TEST(QuestUtilsTest, BattleModeAvailability) {
    QuestWorld w;
    using U = Quests::QuestUtils;
    const DateTime runningKoth = Utc(2024, 1, 2, 6);  // koth runs, endless waits
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::FlagCapture, runningKoth));
    w.OpenMode(BattleMode::FlagCapture, true, false);  // reward not taken
    w.OpenMode(BattleMode::WinPoints);
    w.OpenMode(BattleMode::KingOfTheHill);
    w.OpenMode(BattleMode::EndlessDeck);
    w.OpenMode(BattleMode::AutoBattle);  // no settings for it
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::FlagCapture, runningKoth));
    EXPECT_TRUE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::WinPoints, runningKoth));
    EXPECT_TRUE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::KingOfTheHill, runningKoth));
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::EndlessDeck, runningKoth));
    EXPECT_TRUE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::EndlessDeck, Utc(2024, 1, 2, 13)));
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::AutoBattle, runningKoth));
    // A special-event variant whose event does not exist.
    (*w.settings.BattleVariants->Variants)[2]->SpecialEventCode = "gone";
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::KingOfTheHill, runningKoth));
    // A variant type with no name.
    (*w.settings.BattleVariants->Variants)[1]->BattleVariantType = static_cast<GameSettingsModels::BattleVariantType>(2);
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::WinPoints, runningKoth));
}

TEST(QuestUtilsTest, NextSpecialEventIsTheFirstToStartAmongThoseNotRunning) {
    QuestWorld w;
    using U = Quests::QuestUtils;
    const SpecialEvents::RepeatableSpecialEventSettings* event = nullptr;
    DateTime start;
    EXPECT_FALSE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 1, 13), event, start));
    EXPECT_EQ(start, DateTime::MaxValue);
    w.OpenMode(BattleMode::KingOfTheHill);
    w.OpenMode(BattleMode::EndlessDeck);
    ASSERT_TRUE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 1, 13), event, start));
    EXPECT_EQ(event->Code, "koth");
    EXPECT_EQ(start, Utc(2024, 1, 2, 0));
    // koth runs now: it is skipped, the next start is endless's.
    ASSERT_TRUE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 2, 6), event, start));
    EXPECT_EQ(event->Code, "endless");
    EXPECT_EQ(start, Utc(2024, 1, 2, 12));
    // Same start for both: the variant that comes first in the settings wins.
    (*w.settings.SpecialEvents->Repeatable)[1]->FirstStartDate->Hour = 0;
    ASSERT_TRUE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 1, 13), event, start));
    EXPECT_EQ(event->Code, "koth");
    // A variant whose reward is not taken does not count.
    (*w.model.battleVariants->Variants)[0]->IsRewardReceived = false;
    ASSERT_TRUE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 1, 13), event, start));
    EXPECT_EQ(event->Code, "endless");
}
