#pragma once
// One slot of the quest calendar.
#include <vector>

#include "meta/model/quests/GeneratedQuest.h"
#include "wire/core/DateTime.h"

namespace Halvrek::SharedLogic::Quests {

class QuestDate {
public:
    Wire::DateTime Date;
    bool IsRelease = false;
    GeneratedQuestList PlannedQuests = std::vector<GeneratedQuestRef>{};

    QuestDate() = default;
    QuestDate(Wire::DateTime date, bool isRelease, GeneratedQuestList plannedQuests)
        : Date(date), IsRelease(isRelease), PlannedQuests(std::move(plannedQuests)) {}

    friend bool operator==(const QuestDate& a, const QuestDate& b) {
        return a.Date == b.Date && a.IsRelease == b.IsRelease && SameQuestLists(a.PlannedQuests, b.PlannedQuests);
    }
};

}  // namespace Halvrek::SharedLogic::Quests
