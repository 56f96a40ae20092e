// The quest progress commands through the production table, each replayed the way the server
// approves it (same hash).
#include <gtest/gtest.h>

#include <functional>

#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "tests/meta/rules/commands/quests/QuestCommandKit.h"
#include "tests/meta/rules/commands/quests/QuestCountChecks.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestCommandTesting;

// Pairs each counting quest command with the counter it has to raise. The template argument names
// the command, and the member pointer names both the quest state type and the field in it, so one
// row settles which kind of state a command belongs to. The rows don't depend on each other, so
// their order is free, and a new counting command is covered by adding a row.
TEST(QuestProgressCommandsTest, EachCountingCommandCountsOnItsOwnKind) {
    namespace S = Quests;
    ExpectCounts<QC::CaptureOpponentsFlagCommand>(&S::CaptureOpponentsFlagQuestState::CountOfCapturedFlags);
    ExpectCounts<QC::DefeatAnyUnitsCommand>(&S::DefeatAnyUnitsQuestState::DefeatCount);
    ExpectCounts<QC::DefeatSquadCommand>(&S::DefeatSquadQuestState::DefeatCount);
    // The state type is spelled with "Whit" while its command has "With", so a search for one
    // spelling misses the other.
    ExpectCounts<QC::DefeatUnitsWithCardCommand>(&S::DefeatUnitsWhitCardTypeQuestState::DefeatCount);
    ExpectCounts<QC::FlagCaptureCommand>(&S::FlagCaptureQuestState::FlagsCaptured);
    ExpectCounts<QC::MakeCardUpgradeCommand>(&S::MakeCardUpgradeQuestState::CardsUpgraded);
    ExpectCounts<QC::OpenChestQuestCommand>(&S::OpenChestQuestState::Count);
    ExpectCounts<QC::PlayCardWithCardTypeCommand>(&S::PlayCardWithCardTypeQuestState::PlayCount);
    ExpectCounts<QC::PlayInBattleModeCommand>(&S::PlayInBattleModeQuestState::BattlesPlayedInGameMode);
    ExpectCounts<QC::PlaySquadCommand>(&S::PlaySquadQuestState::NumberOfUses);
    ExpectCounts<QC::WinBattleQuestCommand>(&S::WinBattleQuestState::Count);
    ExpectCounts<QC::WinBattleWithCardCommand>(&S::WinBattleWithCardQuestState::BattlesWonWithCardCount);
    // The state types in this row and the next two share the field name BattlesWonCount, so the
    // type in the pointer is what tells them apart. A copied row needs both its command and its
    // state type changed.
    ExpectCounts<QC::WinBeforeTimeRunsOutCommand>(&S::WinBeforeTimeRunsOutQuestState::BattlesWonCount);
    ExpectCounts<QC::WinByCapturingAllFlagsCommand>(&S::WinByCapturingAllFlagsQuestState::BattlesWonCount);
    ExpectCounts<QC::WinByDefeatingAllEnemySquadsCommand>(&S::WinByDefeatingAllEnemySquadsQuestState::BattlesWonCount);
    ExpectCounts<QC::WinByEarningPointsCommand>(&S::WinByEarningPointsQuestState::WinCount);
    ExpectCounts<QC::WinInBattleLocationCommand>(&S::WinInBattleLocationQuestState::BattlesWonCount);
    ExpectCounts<QC::WinInBattleModeCommand>(&S::WinInBattleModeQuestState::BattlesWonInGameMode);
}
