// The quest records' adapters, the first third in binding order.
#include "client/app/composition/QuestRecordSupport.h"

namespace Halvrek::Client::QuestBinding {

// Registers eight adapters through BindAdapter, which binds a class as itself and as
// IQuestUIAdapter and builds it from the shared RecordPorts. The statement order is the binding
// order, so moving a line changes it.
void BindFirstAdapters(DI::DiContainer& container) {
    BindAdapter<Quests::FlagCaptureQuestUIAdapter>(container);
    BindAdapter<Quests::MakeCardUpgradeQuestUIAdapter>(container);
    // A different class from DefeatSquadsQuestUIAdapter, which the middle part binds; both are
    // needed.
    BindAdapter<Quests::DefeatSquadsUIAdapter>(container);
    BindAdapter<Quests::DefeatUnitsWhitCardTypeQuestUIAdapter>(container);
    BindAdapter<Quests::WinInBattleLocationQuestUIAdapter>(container);
    BindAdapter<Quests::WinByCapturingAllFlagsQuestUIAdapter>(container);
    BindAdapter<Quests::PlayCardWithCardTypeQuestUIAdapter>(container);
    BindAdapter<Quests::WinByEarningPointsQuestUIAdapter>(container);
}

} // namespace Halvrek::Client::QuestBinding
