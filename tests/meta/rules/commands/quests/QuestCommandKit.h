#pragma once
// A player with a quest catalogue, a war-pass season and one repeating event, run through the
// production command table with the server's replay checked on every command.
#include <string>
#include <vector>

#include "meta/model/quests/QuestStates.h"
#include "meta/rules/commands/quests/AccessToQuestsRewardCommand.h"
#include "meta/rules/commands/quests/QuestPlanningCommands.h"
#include "meta/rules/commands/quests/QuestProgressCommands.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/quests/QuestsSettings.h"
#include "meta/rules/settings/common/DateSettings.h"
#include "meta/rules/settings/common/TimeSpanSettings.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

namespace Halvrek::SharedLogic::QuestCommandTesting {

namespace Q = GameSettingsModels::Quest;
namespace QS = Source::GameSettings::QuestsSettings;
namespace QC = MetaModels::Commands::Quests;
using Quests::GeneratedQuest;
using Quests::GeneratedQuestRef;
using Quests::QuestType;
using BattleMode = PlayerData::CardsData::BattleMode;
using Wire::DateTime;
using Wire::DateTimeKind;

inline DateTime Utc(int32_t y, int32_t mo, int32_t d, int32_t h = 0, int32_t mi = 0) {
    return DateTime(y, mo, d, h, mi, 0, DateTimeKind::Utc);
}

template <class Kind>
Q::QuestSettingsRef Entry(std::string code, QuestType type, int32_t pool = 0, bool canBeWarpass = true,
                          int32_t count = 10) {
    Kind k;
    k.Code = std::move(code);
    k.QuestType = type;
    k.PoolType = pool;
    k.CanBeWarpass = canBeWarpass;
    k.Count = count;
    return Q::QuestSettingsRef(std::move(k));
}

inline std::vector<int32_t> Slots(std::initializer_list<int32_t> s) { return std::vector<int32_t>(s); }

// Season 3 runs 28 days from 2024-03-01. Daily count: free pools 1, 2, war pass -1; season count:
// free 1, war pass 2; special: two free slots and one war-pass slot. The "KingOfTheHill" event (its
// mode) first starts 2024-03-01, waits a day, runs a day.
GameSettingsModels::GameSettings QuestSettings();

// A new player in season 3 with King of the Hill open.
class QuestPlayer : public Testing::RulesCommandRun {
public:
    QuestPlayer();

    Quests::QuestPlannerModel& Planner() { return *model.questPlannerModel; }
    std::vector<Quests::QuestsModel::QuestStateRef>& States() { return *model.questsModel->questStates; }
};

// A player holding one state of the given kind under "q" (and a PlayBattle state under "other").
template <class State>
State& Holding(QuestPlayer& p) {
    State s;
    s.Code = "q";
    p.States().emplace_back(s);
    Quests::PlayBattleQuestState other;
    other.Code = "other";
    p.States().emplace_back(other);
    return *p.States()[0].As<State>();
}

// "code" or "code*" for a war-pass entry.
std::vector<std::string> Listed(const Quests::GeneratedQuestList& list);

}  // namespace Halvrek::SharedLogic::QuestCommandTesting
