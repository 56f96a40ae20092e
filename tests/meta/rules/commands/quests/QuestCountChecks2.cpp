// The counting check of six of the commands, in the test's order.
#include "tests/meta/rules/commands/quests/QuestCountCheckBody.h"

namespace Halvrek::SharedLogic::QuestCommandTesting {

// The state must be the kind this command counts: the check holds one under "q" and expects two
// runs to bring its counter to 2.
template void ExpectCounts<QC::OpenChestQuestCommand, Quests::OpenChestQuestState>(
    int32_t Quests::OpenChestQuestState::*);
template void ExpectCounts<QC::PlayCardWithCardTypeCommand, Quests::PlayCardWithCardTypeQuestState>(
    int32_t Quests::PlayCardWithCardTypeQuestState::*);
// A different kind from PlayBattleQuestState, which the check holds under "other". A command that
// counts that kind could not use this check, as its run on "other" would raise the count.
template void ExpectCounts<QC::PlayInBattleModeCommand, Quests::PlayInBattleModeQuestState>(
    int32_t Quests::PlayInBattleModeQuestState::*);
template void ExpectCounts<QC::PlaySquadCommand, Quests::PlaySquadQuestState>(
    int32_t Quests::PlaySquadQuestState::*);
template void ExpectCounts<QC::WinBattleQuestCommand, Quests::WinBattleQuestState>(
    int32_t Quests::WinBattleQuestState::*);
template void ExpectCounts<QC::WinBattleWithCardCommand, Quests::WinBattleWithCardQuestState>(
    int32_t Quests::WinBattleWithCardQuestState::*);

}  // namespace Halvrek::SharedLogic::QuestCommandTesting
