/*
 * Keeps, for each pool type, two maps from pool number to quest codes on the planner in the model.
 * The full map is filled from the whole catalogue, and the actual map is filtered from it, so the
 * full one has to be built first. Draws and lookups read the actual map, and a code taken is
 * removed from both. A taken code therefore stays out until the full map is built again, and even
 * then a code that is in use or planned is filtered out.
 */
#include "meta/rules/quests/QuestPlannerPoolUtils.h"

#include <algorithm>
#include <stdexcept>

#include "meta/rules/quests/ModelRef.h"
#include "meta/rules/quests/QuestAvailabilityHelper.h"
#include "meta/rules/quests/QuestsSettings.h"

namespace Halvrek::SharedLogic::Utils::Quests {

namespace {
namespace Q = SharedLogic::Quests;
using PoolData = Q::QuestPlannerModel::QuestPoolData;
using Codes = std::vector<NullableString>;

bool Holds(const NullableString& entry, std::string_view code) { return entry && *entry == code; }

// A missing list is treated like an empty one.
bool ListHolds(const std::optional<Codes>& list, std::string_view code) {
    return list && std::any_of(list->begin(), list->end(), [&](const auto& c) { return Holds(c, code); });
}

// Removes the first occurrence under the key; drops the key when its list runs empty.
void RemoveFrom(std::optional<QuestPlannerPoolUtils::QuestPool>& pool, int32_t poolType, std::string_view code) {
    if (!pool) return;
    auto* list = pool->TryGet(poolType);
    if (!list || !*list) return;
    // Only one occurrence goes; a code listed twice under the same key can still be drawn once
    // more.
    auto it = std::find_if((*list)->begin(), (*list)->end(), [&](const auto& c) { return Holds(c, code); });
    if (it == (*list)->end()) return;
    (*list)->erase(it);
    // An empty list must not keep its key, because GetRandomPoolType offers every key as a
    // candidate and CheckActualPool looks only at whether the map is empty. Removing a from {1:
    // [a], 2: [b]} leaves {2: [b]}.
    if ((*list)->empty()) pool->Remove(poolType);
}

const Source::GameSettings::QuestsSettings::QuestsSettings& Catalogue(const QuestPlannerPoolUtils::GameSettings& g) {
    return Detail::Deref(g.QuestsSettings);
}
}  // namespace

// The result refers to the record inside the model, so writing through it changes the planner. A
// pool type without a record throws.
PoolData& QuestPlannerPoolUtils::PoolOf(QuestPoolType questPoolType, MetaModel& metaModel) {
    auto& container = Q::Ref(Q::Ref(metaModel.questPlannerModel).questPoolContainer);
    PoolData* pool = container.GetQuestPoolOfType(questPoolType);
    if (!pool) throw NullReferenceError("no quest pool of type " + std::to_string(static_cast<int32_t>(questPoolType)));
    return *pool;
}

const PoolData& QuestPlannerPoolUtils::PoolOf(QuestPoolType questPoolType, const MetaModel& metaModel) {
    // Shares the lookup and its error with the mutable overload, and hands the record back
    // read-only.
    return PoolOf(questPoolType, const_cast<MetaModel&>(metaModel));
}

void QuestPlannerPoolUtils::GenerateQuestPools(QuestPoolType questPoolType, const GameSettings& gameSettings,
                                               MetaModel& model, Wire::DateTime date) {
    GenerateAllQuestPool(questPoolType, gameSettings, model);
    GenerateActualQuestPools(questPoolType, gameSettings, model, date);
}

// Takes every catalogue entry whatever its quest type or availability; GenerateActualQuestPools
// does the filtering. Codes keep catalogue order within a pool, which matters because draws pick
// by index.
void QuestPlannerPoolUtils::GenerateAllQuestPool(QuestPoolType questPoolType, const GameSettings& gameSettings,
                                                 MetaModel& model) {
    QuestPool pool;
    for (const auto& entry : Detail::Deref(Catalogue(gameSettings).Quests)) {
        if (!entry.HasValue()) throw NullReferenceError("null quest settings entry");
        auto& list = pool[entry->PoolType];
        // A key seen for the first time has no list yet, so it is created before the first code
        // goes in.
        if (!list) list.emplace();
        list->push_back(entry->Code);
    }
    AddQuestPool(questPoolType, std::move(pool), model);
}

void QuestPlannerPoolUtils::AddQuestPool(QuestPoolType questPoolType, QuestPool pool, MetaModel& metaModel) {
    // Replaces the full map only; the actual map stays as it was until it is generated again.
    PoolOf(questPoolType, metaModel).questPool = std::move(pool);
}

void QuestPlannerPoolUtils::GenerateActualQuestPools(QuestPoolType questPoolType, const GameSettings& gameSettings,
                                                     MetaModel& metaModel, Wire::DateTime date) {
    PoolData& record = PoolOf(questPoolType, metaModel);
    // Built aside and stored at the end, so an exception on the way leaves the previous actual map
    // in place.
    QuestPool actual;
    const auto& catalogue = Catalogue(gameSettings);
    for (const auto& [key, codes] : Detail::Deref(record.questPool)) {
        if (!codes) continue;
        for (const auto& code : *codes) {
            if (!code) continue;
            if (IsQuestAlreadyInUse(*code, metaModel)) continue;
            const GameSettingsModels::Quest::BaseQuestSettings* entry = nullptr;
            if (!catalogue.TryGetQuest(*code, entry)) continue;
            // Runs before the type test below, so entries of other quest types are checked too,
            // and one whose class has no checker throws even if this pool would not take it.
            if (!Q::QuestAvailabilityHelper::CheckQuestAvailable(*entry, metaModel, gameSettings, date)) continue;
            if (entry->QuestType != record.questType) continue;
            // The key is created only when a code has passed all tests, so the actual map starts
            // without empty lists.
            auto& list = actual[key];
            if (!list) list.emplace();
            list->push_back(code);
        }
    }
    record.actualQuestPool = std::move(actual);
}

void QuestPlannerPoolUtils::CheckActualPool(QuestPoolType questPoolType, const GameSettings& gameSettings,
                                            MetaModel& metaModel, Wire::DateTime date) {
    const PoolData& record = PoolOf(questPoolType, metaModel);
    // Rebuilds only when nothing at all is left. A partly used map is not topped up, so codes
    // already taken do not come back while others remain.
    if (record.actualQuestPool && !record.actualQuestPool->empty()) return;
    GenerateAllQuestPool(questPoolType, gameSettings, metaModel);
    GenerateActualQuestPools(questPoolType, gameSettings, metaModel, date);
}

std::vector<Q::GeneratedQuestRef> QuestPlannerPoolUtils::GetAllPlannedQuests(const MetaModel& metaModel) {
    std::vector<Q::GeneratedQuestRef> out;
    const auto& calendar = Detail::Deref(Detail::Deref(metaModel.questPlannerModel).seasonQuestCalendar);
    for (const auto& slot : calendar) {
        // Released slots are left out, as their quests have already been handed out.
        if (!slot.HasValue() || slot->IsRelease) continue;
        const auto& planned = Detail::Deref(slot->PlannedQuests);
        out.insert(out.end(), planned.begin(), planned.end());
    }
    return out;
}

bool QuestPlannerPoolUtils::QuestDataListContainsQuest(std::string_view code, const Q::GeneratedQuestList& questData) {
    return Q::QuestPlannerModel::QuestDataListContainsQuest(code, questData);
}

// A code is in use when it is in the daily plan, in a season slot not yet released, in the
// planner's own check or in the event plan. GenerateActualQuestPools relies on this to keep
// planned quests from being drawn a second time.
bool QuestPlannerPoolUtils::IsQuestAlreadyInUse(std::string_view questCode, const MetaModel& metaModel) {
    const auto& planner = Detail::Deref(metaModel.questPlannerModel);
    if (planner.plannedDailyQuests.HasValue() &&
        QuestDataListContainsQuest(questCode, planner.plannedDailyQuests->PlannedQuests))
        return true;
    // Looks into the calendar slots in place rather than gathering their lists: this runs once per
    // catalogue code on every pool rebuild. Every slot not yet released is still checked for a
    // list, so a slot without one is an error whether or not an earlier slot holds the code.
    bool inCalendar = false;
    for (const auto& slot : Detail::Deref(planner.seasonQuestCalendar)) {
        if (!slot.HasValue() || slot->IsRelease) continue;
        if (!slot->PlannedQuests) throw NullReferenceError("null settings reference");
        // Skips only the search once the code is found; the test for a missing list above still
        // runs for the remaining slots.
        if (inCalendar) continue;
        for (const Q::GeneratedQuestRef& q : *slot->PlannedQuests)
            if (q && Holds(q->code, questCode)) {
                inCalendar = true;
                break;
            }
    }
    if (inCalendar) return true;
    if (planner.ContainsQuest(questCode)) return true;
    return planner.plannedEventQuests.HasValue() &&
           QuestDataListContainsQuest(questCode, planner.plannedEventQuests->PlannedQuests);
}

bool QuestPlannerPoolUtils::TryGeyFromPoolByCode(QuestPoolType questPoolType, MetaModel& metaModel,
                                                 std::string_view code) {
    const PoolData& record = PoolOf(questPoolType, metaModel);
    for (const auto& [key, codes] : Detail::Deref(record.actualQuestPool)) {
        if (ListHolds(codes, code)) {
            // Copied because the removal can drop the map entry that key refers to. For the same
            // reason the loop is left right after the removal.
            const int32_t found = key;
            RemoveQuestAtPool(questPoolType, metaModel, found, code);
            return true;
        }
    }
    return false;
}

void QuestPlannerPoolUtils::RemoveQuestAtPool(QuestPoolType questPoolType, MetaModel& metaModel, int32_t poolType,
                                              std::string_view questCode) {
    PoolData& record = PoolOf(questPoolType, metaModel);
    const std::string code(questCode);  // the view may point into a list entry that is removed
    // Taken from the full map as well, so regenerating only the actual map does not bring the code
    // back.
    RemoveFrom(record.questPool, poolType, code);
    RemoveFrom(record.actualQuestPool, poolType, code);
}

// The excluded pools are a preference, not a ban: with pools 1 and 2, excluding 1 leaves 2, but
// excluding both makes both candidates again.
int32_t QuestPlannerPoolUtils::GetRandomPoolType(QuestPoolType questPoolType, const MetaModel& metaModel,
                                                 Q::IQuestRandom& random, const std::vector<int32_t>& exceptPools,
                                                 bool& poolIsEmpty) {
    const PoolData& record = PoolOf(questPoolType, metaModel);
    const auto& actual = Detail::Deref(record.actualQuestPool);
    if (actual.empty()) {
        // No random number is used in this case, and the caller tells it apart by the flag.
        poolIsEmpty = true;
        return -1;
    }
    poolIsEmpty = false;
    std::vector<int32_t> candidates;
    for (const auto& [key, codes] : actual)
        if (std::find(exceptPools.begin(), exceptPools.end(), key) == exceptPools.end()) candidates.push_back(key);
    if (candidates.empty())
        for (const auto& [key, codes] : actual) candidates.push_back(key);
    // Draws even when there is a single candidate, so the number of draws does not depend on how
    // many pools are left.
    const int32_t i = random.Next(0, static_cast<int32_t>(candidates.size()));
    return candidates.at(static_cast<size_t>(i));
}

bool QuestPlannerPoolUtils::TryGetFromPoolByPoolType(QuestPoolType questPoolType, bool forWarpass, int32_t poolType,
                                                     MetaModel& metaModel, const GameSettings& gameSettings,
                                                     Q::IQuestRandom& random, std::string& code) {
    // Cleared first, so a failed call does not leave an older code behind.
    code.clear();
    PoolData& record = PoolOf(questPoolType, metaModel);
    if (!record.actualQuestPool) return false;
    const auto* list = record.actualQuestPool->TryGet(poolType);
    // Fails before any draw, so a missing pool does not advance the random sequence.
    if (!list || !*list || (*list)->empty()) return false;
    int32_t n = static_cast<int32_t>((*list)->size());
    if (forWarpass) {
        n = 0;
        const auto& catalogue = Catalogue(gameSettings);
        for (const auto& c : **list) {
            const GameSettingsModels::Quest::BaseQuestSettings* entry = nullptr;
            if (c && catalogue.TryGetQuest(*c, entry) && entry->CanBeWarpass) ++n;
        }
        // A pool without a war-pass entry also fails without a draw, and DrawSlot then tries
        // another pool.
        if (n == 0) return false;
    }
    const int32_t i = random.Next(0, n);
    // The index goes into the whole list, also for a war-pass draw.
    const auto& picked = (**list).at(static_cast<size_t>(i));
    // Copied before the removal, which erases the list entry that picked refers to and may drop
    // the whole list.
    code = picked.value_or(std::string{});
    RemoveQuestAtPool(questPoolType, metaModel, poolType, code);
    return true;
}

}  // namespace Halvrek::SharedLogic::Utils::Quests
