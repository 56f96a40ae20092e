/*
 * A dated slot with a release flag and its planned quests, stored as a MessagePack map and held by
 * QuestPlannerModel.
 */
#pragma once
// One slot of the quest calendar.
#include <vector>

#include "meta/model/quests/GeneratedQuest.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Quests {

class QuestDate {
public:
    Wire::DateTime Date;
    bool IsRelease = false;
    // Starts as an empty list, which SameQuestLists does not treat as equal to a null one.
    GeneratedQuestList PlannedQuests = std::vector<GeneratedQuestRef>{};

    QuestDate() = default;
    QuestDate(Wire::DateTime date, bool isRelease, GeneratedQuestList plannedQuests)
        : Date(date), IsRelease(isRelease), PlannedQuests(std::move(plannedQuests)) {}

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"Date">(&QuestDate::Date),
                         Key<"IsRelease">(&QuestDate::IsRelease),
                         Key<"PlannedQuests">(&QuestDate::PlannedQuests));
    }

    friend bool operator==(const QuestDate& a, const QuestDate& b) {
        // Not defaulted, because the entries are shared pointers and their own == compares
        // addresses; two slots read separately would then differ.
        return a.Date == b.Date && a.IsRelease == b.IsRelease && SameQuestLists(a.PlannedQuests, b.PlannedQuests);
    }
};

}  // namespace Halvrek::SharedLogic::Quests
