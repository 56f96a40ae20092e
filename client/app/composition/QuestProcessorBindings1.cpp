// The quest processors, the first half in binding order.
#include "client/app/composition/QuestProcessorSupport.h"

namespace Halvrek::Client::QuestBinding {

// Each number is the processor's place in the set and must match the order in which
// CreateQuestProcessors fills it. A mismatch shows up when the processor is resolved, not here:
// with 0 and 1 swapped, resolving FlagCaptureQuestProcessor would look at place 1, find another
// kind and throw a ResolutionException.
void BindFirstProcessors(DI::DiContainer& container) {
    BindProcessor<Quests::FlagCaptureQuestProcessor>(container, 0);
    BindProcessor<Quests::MakeCardUpgradeQuestProcessor>(container, 1);
    BindProcessor<Quests::DefeatAnyUnitsQuestProcessor>(container, 2);
    BindProcessor<Quests::DefeatUnitsWhitCardTypeQuestProcessor>(container, 3);
    BindProcessor<Quests::WinInBattleLocationQuestProcessor>(container, 4);
    BindProcessor<Quests::PlayCardWithCardTypeQuestProcessor>(container, 5);
    BindProcessor<Quests::WinByEarningPointsQuestProcessor>(container, 6);
    BindProcessor<Quests::DefeatSquadQuestProcessor>(container, 7);
    BindProcessor<Quests::WinByCapturingAllFlagsQuestProcessor>(container, 8);
    BindProcessor<Quests::CaptureOpponentsFlagQuestProcessor>(container, 9);
    BindProcessor<Quests::WinByDefeatingAllEnemySquadsQuestProcessor>(container, 10);
    BindProcessor<Quests::WinBeforeTimeRunsOutQuestProcessor>(container, 11);
}

} // namespace Halvrek::Client::QuestBinding
