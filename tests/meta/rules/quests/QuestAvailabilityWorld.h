#pragma once
// The availability tests' world, shared by their two files.
#include "tests/meta/rules/quests/QuestFixture.h"

namespace Halvrek::SharedLogic::QuestTesting {

// Cards: harcher unlocked, sword locked. Modes: FlagCapture and KingOfTheHill open (koth runs on
// 2024-01-02 only), WinPoints unlocked without its reward. Locations: "open" unlocked, "shut" locked.
inline QuestWorld World() {
    QuestWorld w;
    w.AddCard("harcher", 0);
    w.AddCard("sword", -1);
    w.OpenMode(BattleMode::FlagCapture);
    w.OpenMode(BattleMode::KingOfTheHill);
    w.OpenMode(BattleMode::WinPoints, true, false);
    w.AddLocation("open", true);
    w.AddLocation("shut", false);
    return w;
}

inline const DateTime kKothRuns = Utc(2024, 1, 2, 6);
inline const DateTime kKothWaits = Utc(2024, 1, 3, 6);

}  // namespace Halvrek::SharedLogic::QuestTesting
