/*
 * Stores the quest planner's state: pools of quest codes, calendar slots and the lists of current
 * quests. Pools hold bare codes, while slots and lists hold shared GeneratedQuest entries. The
 * model does no drawing or planning of its own; it offers lookups by pool type and by quest code.
 * Lists may be null, and the lookups take that as not found. The whole is written as a MessagePack
 * map, and comparison goes by stored fields, not by the addresses of entries.
 */
#pragma once
// Which quests the player gets: current and planned quests and the drawing pools.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/OrderedMap.h"
#include "meta/model/quests/GeneratedQuest.h"
#include "meta/model/quests/QuestDate.h"
#include "meta/model/quests/QuestPoolType.h"
#include "meta/model/quests/QuestType.h"
#include "platform/msgpack/DateTime.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Quests {

class QuestPlannerModel {
public:
    // A pool: pool number -> quest codes, in insertion order.
    using QuestPool = Wire::OrderedMap<int32_t, std::optional<std::vector<NullableString>>>;

    // One pool record: two type tags and two maps of the same shape, the full pool and the part
    // still open to drawing. Nothing in the class keeps the second within the first.
    class QuestPoolData {
    public:
        QuestPoolType questPoolType = QuestPoolType::Daily;
        QuestType questType = QuestType::Daily;
        // Null by default, which is a different state from an empty map; code that fills or reads
        // the pool has to test it first.
        std::optional<QuestPool> questPool;        // the all-pool
        std::optional<QuestPool> actualQuestPool;  // the drawable part

        QuestPoolData() = default;
        // Sets the two tags only and leaves both maps null. The tags are independent, so a Season
        // pool type with a Daily quest type is accepted.
        QuestPoolData(QuestPoolType poolType, QuestType type) : questPoolType(poolType), questType(type) {}

        static constexpr auto MessagePackKeys() {
            using namespace ::Halvrek::Wire;
            return MapRecord(Key<"questPoolType">(&QuestPoolData::questPoolType),
                             Key<"questType">(&QuestPoolData::questType), Key<"questPool">(&QuestPoolData::questPool),
                             Key<"actualQuestPool">(&QuestPoolData::actualQuestPool));
        }

        friend bool operator==(const QuestPoolData&, const QuestPoolData&) = default;
    };

    class QuestPoolContainer {
    public:
        RecordArray<QuestPoolData> questPools = std::vector<Box<QuestPoolData>>{};

        static constexpr auto MessagePackKeys() {
            using namespace ::Halvrek::Wire;
            return MapRecord(Key<"questPools">(&QuestPoolContainer::questPools));
        }

        // The first pool record of that type; null when there is none.
        [[nodiscard]] QuestPoolData* GetQuestPoolOfType(QuestPoolType type) {
            // Null entries are skipped and a null list gives nullptr, so the caller has to test
            // the result. The pointer leads into questPools itself: edits through it change the
            // model, and it must not be kept across changes to that list.
            if (!questPools) return nullptr;
            for (auto& p : *questPools)
                if (p.HasValue() && p->questPoolType == type) return &*p;
            return nullptr;
        }

        friend bool operator==(const QuestPoolContainer&, const QuestPoolContainer&) = default;
    };

    // Wire members, in order.
    Box<QuestPoolContainer> questPoolContainer = QuestPoolContainer{};
    std::optional<std::vector<int32_t>> releasedPresetDailyQuestForSeason = std::vector<int32_t>{};
    RecordArray<QuestDate> seasonQuestCalendar = std::vector<Box<QuestDate>>{};
    // An ordinary QuestDate outside the calendar. Its quests are not seen by ContainsQuest until
    // they stand in one of the current lists.
    Box<QuestDate> plannedDailyQuests = QuestDate{};
    Box<QuestDate> plannedEventQuests = QuestDate{};
    Wire::DateTime dailyQuestStartDate;
    bool generatedForNewUser = false;
    GeneratedQuestList dailyQuests = std::vector<GeneratedQuestRef>{};
    GeneratedQuestList seasonQuests = std::vector<GeneratedQuestRef>{};
    GeneratedQuestList specialQuests = std::vector<GeneratedQuestRef>{};
    GeneratedQuestList eventQuests = std::vector<GeneratedQuestRef>{};
    // Codes only, not entries. ContainsQuest does not look here, so a code found in this list
    // alone gives false.
    std::optional<std::vector<NullableString>> usedDisposableQuests = std::vector<NullableString>{};

    // True when the list holds an entry with this code.
    [[nodiscard]] static bool QuestDataListContainsQuest(std::string_view code, const GeneratedQuestList& questData) {
        // A null list, a null entry and an entry with a null code each count as no match, so no
        // caller has to filter them out.
        if (!questData) return false;
        for (const auto& q : *questData)
            if (q && q->code && *q->code == code) return true;
        return false;
    }
    // True when a current list (daily, season, special, event) holds the code; planned lists are not
    // looked at.
    [[nodiscard]] bool ContainsQuest(std::string_view code) const {
        return QuestDataListContainsQuest(code, dailyQuests) || QuestDataListContainsQuest(code, seasonQuests) ||
               QuestDataListContainsQuest(code, specialQuests) || QuestDataListContainsQuest(code, eventQuests);
    }

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        using M = QuestPlannerModel;
        // A new member has to be added here and in operator== below: left out here it is not
        // stored, left out there a change to it goes unnoticed.
        return MapRecord(Key<"questPoolContainer">(&M::questPoolContainer),
                         Key<"releasedPresetDailyQuestForSeason">(&M::releasedPresetDailyQuestForSeason),
                         Key<"seasonQuestCalendar">(&M::seasonQuestCalendar),
                         Key<"plannedDailyQuests">(&M::plannedDailyQuests),
                         Key<"plannedEventQuests">(&M::plannedEventQuests),
                         Key<"dailyQuestStartDate">(&M::dailyQuestStartDate),
                         Key<"generatedForNewUser">(&M::generatedForNewUser), Key<"dailyQuests">(&M::dailyQuests),
                         Key<"seasonQuests">(&M::seasonQuests), Key<"specialQuests">(&M::specialQuests),
                         Key<"eventQuests">(&M::eventQuests), Key<"usedDisposableQuests">(&M::usedDisposableQuests));
    }

    friend bool operator==(const QuestPlannerModel& a, const QuestPlannerModel& b) {
        // Written out because the four current lists hold shared pointers; a defaulted comparison
        // would call two equal models different when their entries were created separately.
        return a.questPoolContainer == b.questPoolContainer &&
               a.releasedPresetDailyQuestForSeason == b.releasedPresetDailyQuestForSeason &&
               a.seasonQuestCalendar == b.seasonQuestCalendar && a.plannedDailyQuests == b.plannedDailyQuests &&
               a.plannedEventQuests == b.plannedEventQuests && a.dailyQuestStartDate == b.dailyQuestStartDate &&
               a.generatedForNewUser == b.generatedForNewUser && SameQuestLists(a.dailyQuests, b.dailyQuests) &&
               SameQuestLists(a.seasonQuests, b.seasonQuests) && SameQuestLists(a.specialQuests, b.specialQuests) &&
               SameQuestLists(a.eventQuests, b.eventQuests) && a.usedDisposableQuests == b.usedDisposableQuests;
    }
};

}  // namespace Halvrek::SharedLogic::Quests
