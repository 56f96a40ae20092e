#pragma once
// The results mediator's fixture: the screen rig over a finished battle on time in win points, and the
// texts it reads. One class for every file of the mediator's tests (one test suite, one fixture).
#include <gtest/gtest.h>

#include "tests/client/battle/results/ResultsScreenRig.h"

namespace Halvrek::Client::Battle::Testing {

inline void Texts() {
    LocalizationTable::Current().SetText("FinishType/Win/Time", "Won on time");
    LocalizationTable::Current().SetText("FinishType/Defeat/Time", "Lost on time");
    LocalizationTable::Current().SetText("MainMap/meadow", "Meadow");
}

struct ResultsMediator : ::testing::Test, ResultsScreenRig {
    void SetUp() override {
        battle->statistics.BattleMode = Systems::BattleMode::WinPoints;
        battle->statistics.MapCode = std::string("meadow");
        battle->statistics.Duration = 125;
        battle->statistics.PointsEarnedTeam0 = {7, 10};
        battle->statistics.PointsEarnedTeam1 = {4, 10};
        battle->statistics.CardsLeftTeam0 = {5, 8};
        battle->statistics.CardsLeftTeam1 = {2, 9};
        battle->result.FinishType = Systems::BattleFinishType::Time;
        Texts();
    }
};

}  // namespace Halvrek::Client::Battle::Testing
