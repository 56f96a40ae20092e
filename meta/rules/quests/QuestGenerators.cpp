/*
 * Fills the planner's daily, season, special and event quest lists and prepares what comes next.
 * Daily and season quests are drawn from the pools kept on the planner: Pass walks the configured
 * slots, DrawSlot takes one code per slot, and each code taken leaves the pool. Both generators
 * hand out the current quests first and then draw the following set into a plan, which a later
 * step or call uses without new draws. Special and event quests come straight from the catalogue.
 * All of them change the model in place, and moving a random draw changes every result after it.
 */
#include "meta/rules/quests/QuestGenerators.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "meta/rules/quests/ModelRef.h"
#include "meta/rules/quests/QuestAvailabilityHelper.h"
#include "meta/rules/quests/QuestPlannerPoolUtils.h"
#include "meta/rules/quests/QuestUtils.h"
#include "meta/rules/quests/QuestsSettings.h"

namespace Halvrek::SharedLogic::Utils::Quests {

namespace {
namespace Q = SharedLogic::Quests;
using GameSettings = GameSettingsModels::GameSettings;
using MetaModel = MetaModels::MetaModel;
using GameSettingsModels::Quest::BaseQuestSettings;
using Q::GeneratedQuest;
using Q::GeneratedQuestRef;
using Q::QuestPoolType;
using Q::QuestType;
using Pools = QuestPlannerPoolUtils;

// The quest is const once made, so a plan and a live list can share the same object.
GeneratedQuestRef NewQuest(std::string code, bool isWarpass) {
    return std::make_shared<const GeneratedQuest>(std::move(code), isWarpass);
}

// A missing list is an error here; it is not created on demand.
std::vector<GeneratedQuestRef>& ListOf(Q::GeneratedQuestList& list) {
    if (!list) throw NullReferenceError("null quest list");
    return *list;
}

const Source::GameSettings::QuestsSettings::QuestsSettings& Catalogue(const GameSettings& g) {
    return Detail::Deref(g.QuestsSettings);
}

// One slot of a pass: draws the slot's quest into `code`; `poolType` ends as the value to record.
bool DrawSlot(QuestPoolType type, bool forWarpass, const std::vector<int32_t>& exceptPools, int32_t& poolType,
              const GameSettings& gameSettings, MetaModel& metaModel, Q::IQuestRandom& random, std::string& code) {
    bool empty = false;
    // A slot value of -1 means no fixed pool, so one is drawn. With pools 1, 3 and 5 and 3 already
    // used, the draw is between 1 and 5. Any other value is taken as it is and costs no draw at
    // this point.
    if (poolType == -1) poolType = Pools::GetRandomPoolType(type, metaModel, random, exceptPools, empty);
    if (Pools::TryGetFromPoolByPoolType(type, forWarpass, poolType, metaModel, gameSettings, random, code))
        return true;
    // The wanted pool gave nothing, for instance because it ran out or has no war-pass entry. One
    // more pool is drawn, and a second failure leaves the slot unfilled.
    poolType = Pools::GetRandomPoolType(type, metaModel, random, exceptPools, empty);
    // Here poolType is -1 again, and that is the number Pass records for the slot.
    if (empty) return false;
    return Pools::TryGetFromPoolByPoolType(type, forWarpass, poolType, metaModel, gameSettings, random, code);
}

// A pass over the slots of `slots`, appending each drawn quest to `target` and refilling at once.
void Pass(QuestPoolType type, bool forWarpass, const std::optional<std::vector<int32_t>>& slots,
          std::vector<int32_t>& exceptPools, std::vector<GeneratedQuestRef>& target, const GameSettings& gameSettings,
          MetaModel& metaModel, Q::IQuestRandom& random, Wire::DateTime date) {
    // A missing slot list throws, while an empty one simply draws nothing.
    if (!slots) throw NullReferenceError("null pool type list");
    for (int32_t slot : *slots) {
        int32_t poolType = slot;
        std::string code;
        const bool got = DrawSlot(type, forWarpass, exceptPools, poolType, gameSettings, metaModel, random, code);
        // Recorded whether or not a quest was found, and with the pool finally tried, not the
        // configured one. For slots {2, -1} with pool 2 filled, the second slot therefore prefers
        // any pool but 2.
        exceptPools.push_back(poolType);
        if (got) {
            target.push_back(NewQuest(std::move(code), forWarpass));
            // The draw may have taken the last code, so the pools are checked before the next slot
            // draws from them.
            Q::QuestUtils::CheckPools(metaModel, gameSettings, date);
        }
    }
}

// The member pointer selects the daily, season or special counts, so all generators share one
// lookup. The result refers into the game settings and must not outlive them.
const Source::GameSettings::QuestsSettings::QuestsCountSettings::QuestsCount& Counts(
    const GameSettings& g, Box<Source::GameSettings::QuestsSettings::QuestsCountSettings::QuestsCount>
                               Source::GameSettings::QuestsSettings::QuestsCountSettings::*member) {
    return Detail::Deref(Detail::Deref(Catalogue(g).QuestsCountSettings).*member);
}

// Presets whose code is drawable go into `target` as the very entries of the settings.
void GivePresets(QuestPoolType type, const Q::GeneratedQuestList& presets, std::vector<GeneratedQuestRef>& target,
                 const GameSettings& gameSettings, MetaModel& metaModel, Wire::DateTime date) {
    for (const auto& entry : Detail::Deref(presets)) {
        if (!entry || !entry->code) continue;
        // Succeeds only for a code in the actual pool, so a preset that is in use or unavailable
        // is passed over. Success also removes the code from the pools, which keeps later draws
        // from picking it before a rebuild. No random number is used.
        if (Pools::TryGeyFromPoolByCode(type, metaModel, *entry->code)) {
            target.push_back(entry);
            Q::QuestUtils::CheckPools(metaModel, gameSettings, date);
        }
    }
}
}  // namespace

// Today's quests come from one of three sources: the season's presets, the plan made on an earlier
// run, or a fresh draw. Whichever applies, a plan for the following day is drawn afterwards.
void DailyQuestsGenerator::Generate(Wire::DateTime date, bool considerTime, const GameSettings& gameSettings,
                                    MetaModel& metaModel, Q::IQuestRandom& random) {
    auto& planner = Q::Ref(metaModel.questPlannerModel);
    // Compares calendar days, not elapsed time: after a run at 09:00 a call at 23:00 does nothing,
    // while one at 00:05 the next day goes on. Without considerTime the quests are generated again
    // even on the same day.
    if (considerTime && date.Date() == planner.dailyQuestStartDate.Date()) return;
    // Must be set before the branches below, which compare its day with the plan's, and before the
    // new plan is dated from it.
    planner.dailyQuestStartDate = date;
    const int32_t season =
        Detail::Deref(Detail::Deref(metaModel.gameProgression).WarPassModel).CurrenSeasonId;
    auto& released = Q::Ref(planner.releasedPresetDailyQuestForSeason);
    auto& daily = ListOf(planner.dailyQuests);
    const auto& counts = Counts(gameSettings, &Source::GameSettings::QuestsSettings::QuestsCountSettings::dailyQuestsCount);
    // Refers to the plan that the assignment at the end replaces, so it must not be used after
    // that.
    auto& plan = Q::Ref(planner.plannedDailyQuests);

    // Presets are handed out at most once per season, with the season ids already served kept in
    // the released list. This branch adds to the daily list without clearing it.
    if (!planner.generatedForNewUser && std::find(released.begin(), released.end(), season) == released.end()) {
        Pools::GenerateQuestPools(QuestPoolType::Daily, gameSettings, metaModel, date);
        GivePresets(QuestPoolType::Daily, Detail::Deref(Catalogue(gameSettings).PresetQuests).FirstDailyQuests, daily,
                    gameSettings, metaModel, date);
        // Recorded even when no preset was drawable, so the next run in this season takes one of
        // the other branches.
        released.push_back(season);
    } else if (planner.dailyQuestStartDate.Date() == plan.Date && !Detail::Deref(plan.PlannedQuests).empty()) {
        // A plan counts only on its own day: one made for the 5th is ignored when the next run is
        // on the 7th. Using it costs no draws, and the quest objects are shared with the plan.
        daily.clear();
        const auto& planned = Detail::Deref(plan.PlannedQuests);
        daily.insert(daily.end(), planned.begin(), planned.end());
    } else {
        // The pools are rebuilt while the old plan is still stored, so its codes count as in use
        // and are not drawn today.
        Pools::GenerateQuestPools(QuestPoolType::Daily, gameSettings, metaModel, date);
        daily.clear();
        // One list serves both passes, so random war-pass slots prefer pools that the free slots
        // did not use.
        std::vector<int32_t> except;
        Pass(QuestPoolType::Daily, false, counts.freeQuestsPoolTypes, except, daily, gameSettings, metaModel, random,
             date);
        Pass(QuestPoolType::Daily, true, counts.warpassQuestsPoolTypes, except, daily, gameSettings, metaModel, random,
             date);
    }

    // Tomorrow's plan: the war-pass slots start with an empty list of used pool numbers.
    Pools::GenerateQuestPools(QuestPoolType::Daily, gameSettings, metaModel, date);
    // Collected locally, because the stored plan has to stay in place while the pools are rebuilt
    // and drawn from.
    std::vector<GeneratedQuestRef> tomorrow;
    std::vector<int32_t> except;
    Pass(QuestPoolType::Daily, false, counts.freeQuestsPoolTypes, except, tomorrow, gameSettings, metaModel, random,
         date);
    except.clear();
    Pass(QuestPoolType::Daily, true, counts.warpassQuestsPoolTypes, except, tomorrow, gameSettings, metaModel, random,
         date);
    // A run on the 5th stores a plan dated the 6th, which is the day the next run compares with.
    planner.plannedDailyQuests =
        Q::QuestDate(planner.dailyQuestStartDate.AddDays(1), false, std::move(tomorrow));
}

// Walks the calendar and releases each slot that is due and not yet released. One call can release
// several slots: each release plans the slot after it, and the next turn of the loop then uses
// that plan.
void SeasonQuestsGenerator::Generate(const GameSettings& gameSettings, MetaModel& metaModel, Wire::DateTime date,
                                     Q::IQuestRandom& random) {
    auto& planner = Q::Ref(metaModel.questPlannerModel);
    auto& calendar = Q::Ref(planner.seasonQuestCalendar);
    auto& season = ListOf(planner.seasonQuests);
    const auto& counts =
        Counts(gameSettings, &Source::GameSettings::QuestsSettings::QuestsCountSettings::seasonQuestsCount);
    for (size_t i = 0; i < calendar.size(); ++i) {
        auto& slot = Q::Ref(calendar[i]);
        // Future slots are skipped and do not end the loop, so releasing does not rely on the
        // calendar being sorted by date.
        if (slot.IsRelease || slot.Date.Date() > date.Date()) continue;
        auto& planned = ListOf(slot.PlannedQuests);
        if (!planned.empty()) {
            season.insert(season.end(), planned.begin(), planned.end());
            // Emptied once the quests are in the season list, so the slot no longer holds them
            // when the pools are checked.
            planned.clear();
            Q::QuestUtils::CheckPools(metaModel, gameSettings, date);
        } else {
            Pools::GenerateAllQuestPool(QuestPoolType::Season, gameSettings, metaModel);
            Pools::GenerateActualQuestPools(QuestPoolType::Season, gameSettings, metaModel, date);
            // Only the first slot can start with presets, and that path draws no random numbers
            // for the slot itself.
            if (i == 0 && !planner.generatedForNewUser) {
                GivePresets(QuestPoolType::Season,
                            Detail::Deref(Catalogue(gameSettings).PresetQuests).FirstSeasonQuests, season,
                            gameSettings, metaModel, date);
            } else {
                std::vector<int32_t> except;
                Pass(QuestPoolType::Season, false, counts.freeQuestsPoolTypes, except, season, gameSettings,
                     metaModel, random, date);
                Pass(QuestPoolType::Season, true, counts.warpassQuestsPoolTypes, except, season, gameSettings,
                     metaModel, random, date);
            }
        }
        // The last slot has no successor to plan for: with four slots, i = 3 fails the test. The
        // plan replaces whatever list the next slot held.
        if (i + 1 < calendar.size()) {
            std::vector<GeneratedQuestRef> next;
            std::vector<int32_t> except;
            Pass(QuestPoolType::Season, false, counts.freeQuestsPoolTypes, except, next, gameSettings, metaModel,
                 random, date);
            Pass(QuestPoolType::Season, true, counts.warpassQuestsPoolTypes, except, next, gameSettings, metaModel,
                 random, date);
            // The calendar's slots are not touched by the passes, so the reference still holds.
            Q::Ref(calendar[i + 1]).PlannedQuests = std::move(next);
        }
        // Set last, so a slot counts as released only after its quests are handed out and its
        // successor is planned.
        Q::Ref(calendar[i]).IsRelease = true;
    }
}

// Refills the special list only when it is empty; a single remaining quest stops the refill before
// any draw. The date is not used.
void SpecialQuestsGenerator::Generate(const GameSettings& gameSettings, MetaModel& metaModel,
                                      Q::IQuestRandom& random, Wire::DateTime) {
    auto& planner = Q::Ref(metaModel.questPlannerModel);
    auto& special = ListOf(planner.specialQuests);
    if (!special.empty()) return;
    auto& used = Q::Ref(planner.usedDisposableQuests);
    // These point into the catalogue, which stays unchanged during the call.
    std::vector<const BaseQuestSettings*> guaranteed, free, warpass;
    for (const auto& ref : Detail::Deref(Catalogue(gameSettings).Quests)) {
        if (!ref.HasValue()) throw NullReferenceError("null quest settings entry");
        const BaseQuestSettings& e = *ref;
        if (e.QuestType != QuestType::Special) continue;
        if (e.Guaranteed) {
            // A disposable guaranteed quest is given once: its code goes into the used list and
            // later refills pass over it.
            if (!e.Disposable || std::find(used.begin(), used.end(), e.Code) == used.end()) guaranteed.push_back(&e);
        } else {
            // Every war-pass candidate is also a free candidate, which is why a war-pass draw has
            // to remove the entry from both lists.
            free.push_back(&e);
            if (e.CanBeWarpass) warpass.push_back(&e);
        }
    }
    const auto& counts =
        Counts(gameSettings, &Source::GameSettings::QuestsSettings::QuestsCountSettings::specialQuestsCount);
    // Only the number of slots matters here, not the pool numbers in them.
    const size_t nF = Detail::Deref(counts.freeQuestsPoolTypes).size();
    const size_t nW = Detail::Deref(counts.warpassQuestsPoolTypes).size();

    auto give = [&](const BaseQuestSettings& e, bool isWarpass) {
        special.push_back(NewQuest(e.Code.value_or(std::string{}), isWarpass));
        if (e.Disposable) used.push_back(e.Code);
    };
    auto removeFrom = [](std::vector<const BaseQuestSettings*>& list, const BaseQuestSettings* e) {
        if (auto it = std::find(list.begin(), list.end(), e); it != list.end()) list.erase(it);
    };
    // Guaranteed quests come on top of the configured slots, are not war-pass quests and use no
    // draws.
    for (const auto* e : guaranteed) give(*e, false);
    // More slots than eligible entries: the draws stop when the list runs out.
    for (size_t k = 0; k < nW && !warpass.empty(); ++k) {
        const auto* e = warpass.at(static_cast<size_t>(random.Next(0, static_cast<int32_t>(warpass.size()))));
        give(*e, true);
        removeFrom(warpass, e);
        // Keeps the free draws below from giving the same entry again. With three free candidates,
        // two of them war-pass, one war-pass slot and three free slots, one entry goes to the war
        // pass and the other two fill two free slots.
        removeFrom(free, e);
    }
    for (size_t k = 0; k < nF && !free.empty(); ++k) {
        const auto* e = free.at(static_cast<size_t>(random.Next(0, static_cast<int32_t>(free.size()))));
        give(*e, false);
        removeFrom(free, e);
    }
}

void EventQuestsGenerator::Generate(const GameSettings& gameSettings, MetaModel& metaModel, Q::IQuestRandom& random,
                                    Wire::DateTime date) {
    auto& planner = Q::Ref(metaModel.questPlannerModel);
    const auto& catalogue = Catalogue(gameSettings);
    auto& events = ListOf(planner.eventQuests);

    // Clear the lists, then the states of event quests that are no longer available.
    events.clear();
    ListOf(Q::Ref(planner.plannedEventQuests).PlannedQuests).clear();
    auto& states = Q::Ref(Q::Ref(metaModel.questsModel).questStates);
    // Runs backwards so that erasing does not shift elements still to be visited: removing index 1
    // of three moves the last one to index 1, which has already been checked.
    for (size_t i = states.size(); i-- > 0;) {
        const auto* state = states[i].Get();
        if (!state || !state->Code) continue;
        const BaseQuestSettings* entry = nullptr;
        if (!catalogue.TryGetQuest(*state->Code, entry)) continue;  // no catalogue entry: kept
        // Only event quests lose their state here; states of other quest types stay even when the
        // quest is unavailable.
        if (entry->QuestType == QuestType::Event &&
            !Q::QuestAvailabilityHelper::CheckQuestAvailable(*entry, metaModel, gameSettings, date))
            states.erase(states.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Group the current event quests by their event, in order of first code.
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    for (const auto& ref : Detail::Deref(catalogue.Quests)) {
        if (!ref.HasValue()) throw NullReferenceError("null quest settings entry");
        const BaseQuestSettings& e = *ref;
        if (e.QuestType != QuestType::Event) continue;
        const std::string code = e.Code.value_or(std::string{});
        if (planner.ContainsQuest(code)) continue;
        if (!Q::QuestAvailabilityHelper::CheckQuestAvailable(e, metaModel, gameSettings, date)) continue;
        const std::string key = e.GetSpecialEventCode();
        // The linear search keeps groups in catalogue order. Each group takes one draw, so a
        // container with another order would give the draws to different events.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        if (it == groups.end()) it = groups.insert(groups.end(), {key, {}});
        it->second.push_back(code);
    }
    for (const auto& [key, codes] : groups) {
        // One draw decides the whole group: 0 makes positions 0, 2, 4 war-pass quests, 1 makes
        // positions 1, 3, 5. A group of one is a war-pass quest only on 0.
        const int32_t a = random.Next(0, 2);
        for (size_t p = 0; p < codes.size(); ++p)
            events.push_back(NewQuest(codes[p], a == static_cast<int32_t>(p % 2)));
    }

    // Plan the next event: its quests alternate, starting with a war-pass one. No draws.
    const SpecialEvents::RepeatableSpecialEventSettings* next = nullptr;
    Wire::DateTime start;
    // Without a next event the planned list stays as it was cleared above.
    if (!Q::QuestUtils::TryGetNextAvailableSpecialEvent(metaModel, gameSettings, date, next, start)) return;
    std::vector<GeneratedQuestRef> planned;
    for (const auto& ref : Detail::Deref(catalogue.Quests)) {
        if (!ref.HasValue()) continue;
        // The size before the append sets the flag: 0 gives war-pass, 1 free, 2 war-pass again. An
        // event without a code gets an empty plan.
        if (next->Code && ref->GetSpecialEventCode() == *next->Code)
            planned.push_back(NewQuest(ref->Code.value_or(std::string{}), planned.size() % 2 == 0));
    }
    // Dated with the start of the coming event, not with today.
    planner.plannedEventQuests = Q::QuestDate(start, false, std::move(planned));
}

}  // namespace Halvrek::SharedLogic::Utils::Quests
