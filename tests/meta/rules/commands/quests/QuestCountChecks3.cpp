// The counting check of six of the commands, in the test's order.
#include "tests/meta/rules/commands/quests/QuestCountCheckBody.h"

namespace Halvrek::SharedLogic::QuestCommandTesting {

// The parameter type admits only int32_t members of the state. Which member is the counter is left
// to the caller, so it is not fixed here.
template void ExpectCounts<QC::WinBeforeTimeRunsOutCommand, Quests::WinBeforeTimeRunsOutQuestState>(
    int32_t Quests::WinBeforeTimeRunsOutQuestState::*);
template void ExpectCounts<QC::WinByCapturingAllFlagsCommand, Quests::WinByCapturingAllFlagsQuestState>(
    int32_t Quests::WinByCapturingAllFlagsQuestState::*);
template void ExpectCounts<QC::WinByDefeatingAllEnemySquadsCommand, Quests::WinByDefeatingAllEnemySquadsQuestState>(
    int32_t Quests::WinByDefeatingAllEnemySquadsQuestState::*);
template void ExpectCounts<QC::WinByEarningPointsCommand, Quests::WinByEarningPointsQuestState>(
    int32_t Quests::WinByEarningPointsQuestState::*);
// A pair may be explicitly instantiated only once in the whole program, so a new command belongs
// in just one of the files that include the body.
template void ExpectCounts<QC::WinInBattleLocationCommand, Quests::WinInBattleLocationQuestState>(
    int32_t Quests::WinInBattleLocationQuestState::*);
template void ExpectCounts<QC::WinInBattleModeCommand, Quests::WinInBattleModeQuestState>(
    int32_t Quests::WinInBattleModeQuestState::*);

}  // namespace Halvrek::SharedLogic::QuestCommandTesting
