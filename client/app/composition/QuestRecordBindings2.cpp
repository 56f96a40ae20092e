// The quest records' adapters, the second third in binding order.
#include "client/app/composition/QuestRecordSupport.h"

namespace Halvrek::Client::QuestBinding {

// Registers the next eight adapters through the same BindAdapter template, so a class listed here
// must be constructible from QuestUIAdapterServices. It runs after BindFirstAdapters and before
// BindLastAdapters, which places these adapters ninth to sixteenth in binding order.
void BindMiddleAdapters(DI::DiContainer& container) {
    BindAdapter<Quests::DefeatSquadsQuestUIAdapter>(container);
    BindAdapter<Quests::WinByDefeatingAllEnemySquadsQuestUIAdapter>(container);
    BindAdapter<Quests::WinBeforeTimeRunsOutQuestUIAdapter>(container);
    BindAdapter<Quests::CaptureOpponentsFlagQuestUIAdapter>(container);
    BindAdapter<Quests::WinBattleWithCardQuestUIAdapter>(container);
    BindAdapter<Quests::PlaySquadQuestUIAdapter>(container);
    BindAdapter<Quests::PlayInBattleModeQuestUIAdapter>(container);
    BindAdapter<Quests::WinInBattleModeQuestUIAdapter>(container);
}

} // namespace Halvrek::Client::QuestBinding
