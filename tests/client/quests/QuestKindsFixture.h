#pragma once
// The quest kinds' fixture: one quest world and helpers that end battles and collect the quests that
// advanced. One class for every file of the quest kinds' tests (one test suite, one fixture).
#include <algorithm>
#include <string>
#include <vector>

#include "tests/client/quests/QuestWorld.h"

namespace Halvrek::Testing {

using Client::BattleFinishType;
using QK::BattleMode;

class QuestKindsTest : public ::testing::Test {
protected:
    // One quest of each battle-end kind; the mode kinds ask for win points.
    void AddBattleEndQuests() {
        auto mode = [](auto& s) { s.BattleMode = BattleMode::WinPoints; };
        world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 9);
        world.Add<QSK::WinBattleQuestSettings, QST::WinBattleQuestState>("win", 9);
        world.Add<QSK::PlayInBattleModeQuestSettings, QST::PlayInBattleModeQuestState>("play-mode", 9, mode);
        world.Add<QSK::WinInBattleModeQuestSettings, QST::WinInBattleModeQuestState>("win-mode", 9, mode);
        world.Add<QSK::WinByEarningPointsQuestSettings, QST::WinByEarningPointsQuestState>("points", 9);
        world.Add<QSK::WinByCapturingAllFlagsQuestSettings, QST::WinByCapturingAllFlagsQuestState>("flags", 9);
        world.Add<QSK::WinByDefeatingAllEnemySquadsQuestSettings, QST::WinByDefeatingAllEnemySquadsQuestState>("wipe", 9);
        world.Add<QSK::WinBeforeTimeRunsOutQuestSettings, QST::WinBeforeTimeRunsOutQuestState>("early", 9);
    }
    std::vector<std::string> Finish(bool won, BattleFinishType type, BattleMode mode = BattleMode::WinPoints) {
        world.changed.clear();
        Client::FinishBattleSignal finish;
        finish.LocalPlayerWin = won;
        finish.BattleResultInfo.FinishType = type;
        finish.BattleMode = static_cast<Systems::BattleMode>(mode);
        world.Fire(finish);
        world.Frame();
        auto codes = world.AdvancedCodes();
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    std::vector<std::string> Advanced() {
        world.Frame();
        auto codes = world.AdvancedCodes();
        world.changed.clear();
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    QuestWorld world;
};

}  // namespace Halvrek::Testing
