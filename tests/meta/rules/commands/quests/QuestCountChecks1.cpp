// The counting check of six of the commands, in the test's order.
#include "tests/meta/rules/commands/quests/QuestCountCheckBody.h"

namespace Halvrek::SharedLogic::QuestCommandTesting {

// The test side sees only the declaration in QuestCountChecks.h, so the compiled body has to come
// from an explicit instantiation like this one. Without it, a call with this pair fails to link.
template void ExpectCounts<QC::CaptureOpponentsFlagCommand, Quests::CaptureOpponentsFlagQuestState>(
    int32_t Quests::CaptureOpponentsFlagQuestState::*);
template void ExpectCounts<QC::DefeatAnyUnitsCommand, Quests::DefeatAnyUnitsQuestState>(
    int32_t Quests::DefeatAnyUnitsQuestState::*);
template void ExpectCounts<QC::DefeatSquadCommand, Quests::DefeatSquadQuestState>(
    int32_t Quests::DefeatSquadQuestState::*);
// The state's name does not follow from the command's here, and "Whit" is how the type is spelled.
template void ExpectCounts<QC::DefeatUnitsWithCardCommand, Quests::DefeatUnitsWhitCardTypeQuestState>(
    int32_t Quests::DefeatUnitsWhitCardTypeQuestState::*);
template void ExpectCounts<QC::FlagCaptureCommand, Quests::FlagCaptureQuestState>(
    int32_t Quests::FlagCaptureQuestState::*);
template void ExpectCounts<QC::MakeCardUpgradeCommand, Quests::MakeCardUpgradeQuestState>(
    int32_t Quests::MakeCardUpgradeQuestState::*);

}  // namespace Halvrek::SharedLogic::QuestCommandTesting
