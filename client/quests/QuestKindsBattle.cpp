// The kinds counted from battle ends.
#include "client/quests/QuestKinds.h"

namespace Halvrek::Client::Quests {

// Writes a constructor whose only work is to subscribe. The signal is copied into a std::any,
// which is what lets FinishOf recover it by type in each Accepts. A kind missing from the list
// below would have no constructor body and fail to link.
#define HALVREK_FINISH_SUBSCRIBER(Name)                                                                  \
    Name##QuestProcessor::Name##QuestProcessor(const QuestProcessorServices& services) : CountingQuestProcessor(services) { \
        Subscribe<FinishBattleSignal>([this](const FinishBattleSignal& s) { ProceedQuestStates(std::any(s)); }); \
    }
HALVREK_FINISH_SUBSCRIBER(PlayBattle)
HALVREK_FINISH_SUBSCRIBER(WinBattle)
HALVREK_FINISH_SUBSCRIBER(PlayInBattleMode)
HALVREK_FINISH_SUBSCRIBER(WinInBattleMode)
HALVREK_FINISH_SUBSCRIBER(WinInBattleLocation)
HALVREK_FINISH_SUBSCRIBER(WinByEarningPoints)
HALVREK_FINISH_SUBSCRIBER(WinByCapturingAllFlags)
HALVREK_FINISH_SUBSCRIBER(WinByDefeatingAllEnemySquads)
HALVREK_FINISH_SUBSCRIBER(WinBeforeTimeRunsOut)
#undef HALVREK_FINISH_SUBSCRIBER

bool PlayInBattleModeQuestProcessor::TryGetQuestBattleMode(const std::string& questCode, BattleMode& battleMode) const {
    if (auto data = Find(questCode)) {
        battleMode = data->Settings.BattleMode;
        return true;
    }
    // KingOfTheHill is a real mode as well as the fallback, so callers must check the result
    // before using battleMode.
    battleMode = BattleMode::KingOfTheHill;
    return false;
}

bool WinInBattleModeQuestProcessor::TryGetQuestBattleMode(const std::string& questCode, BattleMode& battleMode) const {
    if (auto data = Find(questCode)) {
        battleMode = data->Settings.BattleMode;
        return true;
    }
    battleMode = BattleMode::KingOfTheHill;
    return false;
}

QuestEventContext WinInBattleLocationQuestProcessor::MakeContext(const std::any&) {
    QuestEventContext context;
    // The location is read while the finish signal is being handled, so it has to be still current
    // in the director at that moment.
    context.battleLocation = gameDirector.CurrentBattleLocationCode();
    return context;
}

}  // namespace Halvrek::Client::Quests
