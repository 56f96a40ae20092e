// The quest processors, the second half in binding order.
#include "client/app/composition/QuestProcessorSupport.h"

namespace Halvrek::Client::QuestBinding {

// Continues at 12, right after the last place bound by BindFirstProcessors. A kind inserted into
// the set shifts every later place, so the numbers behind it must move too, in both functions if
// it lands in the first part.
void BindLastProcessors(DI::DiContainer& container) {
    BindProcessor<Quests::WinBattleWithCardQuestProcessor>(container, 12);
    BindProcessor<Quests::PlaySquadQuestProcessor>(container, 13);
    BindProcessor<Quests::PlayInBattleModeQuestProcessor>(container, 14);
    BindProcessor<Quests::WinInBattleModeQuestProcessor>(container, 15);
    BindProcessor<Quests::WatchAdsQuestProcessor>(container, 16);
    BindProcessor<Quests::AddFriendQuestProcessor>(container, 17);
    BindProcessor<Quests::WinBattleQuestProcessor>(container, 18);
    BindProcessor<Quests::PlayBattleQuestProcessor>(container, 19);
    BindProcessor<Quests::SpendGoldQuestProcessor>(container, 20);
    BindProcessor<Quests::SpendGemsQuestProcessor>(container, 21);
    // Places count from 0, so 22 is the twenty-third and last.
    BindProcessor<Quests::OpenChestQuestProcessor>(container, 22);
}

} // namespace Halvrek::Client::QuestBinding
