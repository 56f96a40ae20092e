#pragma once
// The four quest generators that fill the planner: daily quests (a new set once a day, the next
// day's set planned ahead), season quests (released along the season calendar), special quests
// (replaced only when used up) and event quests (the running special events' quests, and those
// planned for the next event). Client and server make the same draws in the same order, so the
// order of every step is binding.
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/quests/GeneratedQuest.h"
#include "meta/model/quests/QuestPoolType.h"
#include "meta/rules/quests/IQuestRandom.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Utils::Quests {

class DailyQuestsGenerator {
public:
    DailyQuestsGenerator() = delete;
    static void Generate(Wire::DateTime date, bool considerTime, const GameSettingsModels::GameSettings& gameSettings,
                         MetaModels::MetaModel& metaModel, SharedLogic::Quests::IQuestRandom& random);
};

class SeasonQuestsGenerator {
public:
    SeasonQuestsGenerator() = delete;
    static void Generate(const GameSettingsModels::GameSettings& gameSettings, MetaModels::MetaModel& metaModel,
                         Wire::DateTime date, SharedLogic::Quests::IQuestRandom& random);
};

class SpecialQuestsGenerator {
public:
    SpecialQuestsGenerator() = delete;
    static void Generate(const GameSettingsModels::GameSettings& gameSettings, MetaModels::MetaModel& metaModel,
                         SharedLogic::Quests::IQuestRandom& random, Wire::DateTime date);
};

class EventQuestsGenerator {
public:
    EventQuestsGenerator() = delete;
    static void Generate(const GameSettingsModels::GameSettings& gameSettings, MetaModels::MetaModel& metaModel,
                         SharedLogic::Quests::IQuestRandom& random, Wire::DateTime date);
};

}  // namespace Halvrek::SharedLogic::Utils::Quests
