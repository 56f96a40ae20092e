// The quest records' adapters, the last third in binding order.
#include "client/app/composition/QuestRecordSupport.h"

namespace Halvrek::Client::QuestBinding {

// Registers the closing seven adapters, which brings the total to 8 + 8 + 7 = 23. An adapter added
// after the last line here becomes the last one bound, just before the quest factory's own
// binding.
void BindLastAdapters(DI::DiContainer& container) {
    BindAdapter<Quests::WatchAdsQuestUIAdapter>(container);
    BindAdapter<Quests::AddFriendQuestUIAdapter>(container);
    BindAdapter<Quests::OpenChestQuestUIAdapter>(container);
    BindAdapter<Quests::SpendGemsQuestUIAdapter>(container);
    BindAdapter<Quests::SpendGoldQuestUIAdapter>(container);
    BindAdapter<Quests::WinBattleQuestUIAdapter>(container);
    BindAdapter<Quests::PlayBattleQuestUIAdapter>(container);
}

} // namespace Halvrek::Client::QuestBinding
