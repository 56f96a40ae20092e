// The shared quest helpers: card type and battle mode availability, the next special event.
#include <gtest/gtest.h>

#include "meta/rules/quests/QuestUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;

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
