/*
 * Carries out the quest commands: progress and marks on quest states, clean-up, opening quests,
 * and the planning runs. Progress commands find their state by quest code and, where a target
 * matters, the catalogue entry of the matching kind. Planning commands first check the settings,
 * then make one source of draws and pass it through the generators. Setting up and updating both
 * end by removing duplicates and then creating states, in that order.
 */
#include <algorithm>
#include <limits>

#include "meta/rules/commands/quests/AccessToQuestsRewardCommand.h"
#include "meta/rules/commands/quests/QuestPlanningCommands.h"
#include "meta/rules/commands/quests/QuestProgressCommands.h"
#include "meta/rules/quests/ModelRef.h"
#include "meta/rules/quests/QuestGenerators.h"
#include "meta/rules/quests/QuestPlannerPoolUtils.h"
#include "meta/rules/quests/QuestSettingsKinds.h"
#include "meta/rules/quests/QuestUtils.h"
#include "meta/rules/quests/QuestsSettings.h"
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Quests {

namespace {
namespace QK = GameSettingsModels::Quest;

// The catalogue entry of the code, when it is a Kind.
template <class Kind>
const Kind* EntryOf(const GameSettingsModels::GameSettings& settings, const std::string& code) {
    // Null covers three cases: no catalogue, an unknown code, and an entry of another kind, for
    // which the cast gives null.
    if (!settings.QuestsSettings.HasValue()) return nullptr;
    const QK::BaseQuestSettings* entry = nullptr;
    if (!settings.QuestsSettings->TryGetQuest(code, entry)) return nullptr;
    return dynamic_cast<const Kind*>(entry);
}

// Values outside the 32-bit range are pinned to its nearer end: 2147483650 gives 2147483647.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Counter + amount, no higher than the entry's target (worked out without overflow).
template <class State, class Kind>
void AddUpToTarget(State* state, const Kind* entry, int32_t amount) {
    if (!state || !entry) return;
    // With counter 8, amount 5 and target 10 the sum 13 is cut to 10. A counter already above the
    // target is brought down to it, so 12 becomes 10 even for amount 0.
    state->Count = Clamp32(std::min<int64_t>(int64_t{state->Count} + amount, entry->Count));
}

// A missing list is an error here, not an empty list.
std::vector<Q::GeneratedQuestRef>& ListOf(Q::GeneratedQuestList& list) {
    if (!list) throw NullReferenceError("null quest list");
    return *list;
}

// Whether the settings hold everything the quest generators read: the catalogue, the preset quests
// and every slot count. Without them a planning command cannot do its work and leaves the model as it was.
bool CanPlanQuests(const GameSettingsModels::GameSettings& settings) {
    // The tests run from the outside in, as each dereference relies on the test before it.
    if (!settings.QuestsSettings.HasValue()) return false;
    const auto& quests = *settings.QuestsSettings;
    if (!quests.Quests || !quests.PresetQuests.HasValue() || !quests.QuestsCountSettings.HasValue()) return false;
    if (!quests.PresetQuests->FirstDailyQuests || !quests.PresetQuests->FirstSeasonQuests) return false;
    const auto& counts = *quests.QuestsCountSettings;
    // Daily, special and season counts each need both their free and their war-pass pool types.
    for (const auto* count : {&counts.dailyQuestsCount, &counts.specialQuestsCount, &counts.seasonQuestsCount})
        if (!count->HasValue() || !(*count)->freeQuestsPoolTypes || !(*count)->warpassQuestsPoolTypes) return false;
    return true;
}
}  // namespace

void SpendGemsQuestCommand::Execute() {
    AddUpToTarget(FoundState<Q::SpendGemsQuestState>(), EntryOf<QK::SpendGemsQuestSettings>(gameSettings(), code), count);
}

void SpendGoldQuestCommand::Execute() {
    AddUpToTarget(FoundState<Q::SpendGoldQuestState>(), EntryOf<QK::SpendGoldQuestSettings>(gameSettings(), code), count);
}

void AddFriendQuestCommand::Execute() {
    auto* state = FoundState<Q::AddFriendQuestState>();
    const auto* entry = EntryOf<QK::AddFriendQuestSettings>(gameSettings(), code);
    if (!state || !entry) return;
    // The amount replaces the counter: with target 4, a count of 3 gives 3, and a following count
    // of 5 gives 4. A smaller count later lowers it again.
    state->Count = std::min(count, entry->Count);
}

void WinBattleWithCardAppliedCommand::Execute() {
    if (auto* s = FoundState<Q::WinBattleWithCardQuestState>()) s->isCardHasBeenApplied = true;
}

void WinBattleWithCardDenyAllCardsCommand::Execute() {
    // States of other kinds give null from the cast and are left alone.
    for (auto& s : Q::Ref(Q::Ref(metaModel().questsModel).questStates))
        if (auto* card = s.As<Q::WinBattleWithCardQuestState>()) card->isCardHasBeenApplied = false;
}

void QuestCompleteCommand::Execute() {
    // Asking for the base state type makes the quest's kind irrelevant.
    if (auto* s = FoundState<Q::BaseQuestState>()) s->IsComplete = true;
}

void QuestViewedCommand::Execute() {
    if (auto* s = FoundState<Q::BaseQuestState>()) s->IsViewedQuest = true;
}

void RemoveQuestFromListsCommand::Execute() {
    auto& planner = Q::Ref(metaModel().questPlannerModel);
    for (Q::GeneratedQuestList* list :
         {&planner.dailyQuests, &planner.seasonQuests, &planner.specialQuests, &planner.eventQuests}) {
        auto& entries = ListOf(*list);
        // Walking from the back means an erase shifts only entries already checked. The index is
        // tested before it is decremented, so the loop ends at 0 and an empty list is never
        // entered.
        for (size_t i = entries.size(); i-- > 0;)
            if (entries[i] && entries[i]->code == code) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void RemoveQuestStateCommand::Execute() {
    auto& states = Q::Ref(Q::Ref(metaModel().questsModel).questStates);
    // All states with the code go, not just the first; empty slots stay.
    std::erase_if(states, [&](const auto& s) { return s.HasValue() && s->Code == code; });
}

void WipeQuestStatesCommand::Execute() {
    Q::Ref(Q::Ref(metaModel().questsModel).questStates).clear();
    auto& planner = Q::Ref(metaModel().questPlannerModel);
    // InitQuestPool builds a full pool only for a type that is absent, so emptying the container
    // makes the next InitQuests build them again.
    Q::Ref(Q::Ref(planner.questPoolContainer).questPools).clear();
    // With the mark off and the calendar emptied below, the next InitQuests starts the calendar at
    // its own date, unless the mark is set again first.
    planner.generatedForNewUser = false;
    planner.dailyQuestStartDate = Wire::DateTime::MinValue;
    Q::Ref(planner.releasedPresetDailyQuestForSeason).clear();
    Q::Ref(planner.seasonQuestCalendar).clear();
    planner.plannedDailyQuests = Q::QuestDate{};
    ListOf(planner.dailyQuests).clear();
    ListOf(planner.seasonQuests).clear();
    ListOf(planner.specialQuests).clear();
    ListOf(planner.eventQuests).clear();
}

void ProvideAccessToQuestsCommand::Execute() {
    auto& quests = Q::Ref(metaModel().questsModel);
    quests.questsEnabled = true;
    // The lambda holds a reference to the quests model, so that object must still exist when the
    // events are raised.
    AddPostExecutionEvents([&quests] { quests.InvokeOnQuestsUnlocked(); });
}

void QuestsGeneratedForNewUserCommand::Execute() { Q::Ref(metaModel().questPlannerModel).generatedForNewUser = true; }

// Worked example: 3.5 days is a tie with q = 3, which is odd, so it goes to 4 and gives 2 slots;
// 2.5 days stays at 2 and gives 1.
int32_t QuestCalendar::SlotCount(Wire::DateTime first, Wire::DateTime end) {
    constexpr int64_t day = Wire::TimeSpan::TicksPerDay;
    const int64_t ticks = end.Ticks() - first.Ticks();
    int64_t q = ticks / day;
    int64_t r = ticks % day;
    // Division truncates toward zero, so a negative span is moved to a non-negative remainder
    // before rounding: -1.5 days starts as q = -1 with minus half a day and becomes q = -2 with
    // plus half a day.
    if (r < 0) {
        --q;
        r += day;
    }
    // Nearest whole day, a half going to the even one.
    if (2 * r > day || (2 * r == day && q % 2 != 0)) ++q;
    // An odd day is dropped, so 29 days give 14 slots. A span of zero, one day or less than zero
    // still gives one slot.
    return static_cast<int32_t>(std::max<int64_t>(1, q / 2));
}

namespace {
// Slots are appended, so the caller must make sure that the calendar is empty.
void GenerateSeasonQuestCalendar(MetaModel& model, const GameSettingsModels::GameSettings& settings,
                                 Wire::DateTime date) {
    const int32_t seasonId = Detail::Deref(Detail::Deref(model.gameProgression).WarPassModel).CurrenSeasonId;
    const auto* season = Detail::Deref(settings.WarPassSettings).GetSeason(seasonId);
    if (!season) return;  // no such season: the calendar cannot be built
    auto& planner = Q::Ref(model.questPlannerModel);
    const Wire::DateTime first = planner.generatedForNewUser ? season->StartDate : date;
    const int32_t n = QuestCalendar::SlotCount(first, season->EndDate());
    auto& calendar = Q::Ref(planner.seasonQuestCalendar);
    // With n = 3 the slots start 0, 2 and 4 days after the first date.
    for (int32_t k = 0; k < n; ++k)
        calendar.emplace_back(Q::QuestDate(first.AddDays(2.0 * k), false, std::vector<Q::GeneratedQuestRef>{}));
}

void InitQuestPool(MetaModel& model, const GameSettingsModels::GameSettings& settings, Q::QuestPoolType poolType,
                   Q::QuestType questType, Wire::DateTime date) {
    using Utils::Quests::QuestPlannerPoolUtils;
    auto& container = Q::Ref(Q::Ref(model.questPlannerModel).questPoolContainer);
    // The new pool goes into the container before the generators run, because they are given only
    // its type and the model, not the pool itself.
    if (!container.GetQuestPoolOfType(poolType)) {
        Q::QuestPlannerModel::QuestPoolData pool(poolType, questType);
        pool.questPool.emplace();
        Q::Ref(container.questPools).emplace_back(std::move(pool));
        QuestPlannerPoolUtils::GenerateAllQuestPool(poolType, settings, model);
        QuestPlannerPoolUtils::GenerateActualQuestPools(poolType, settings, model, date);
    }
    // Also reached when the pool already existed, so a repeated InitQuests works out the actual
    // pools for its own date.
    QuestPlannerPoolUtils::GenerateActualQuestPools(poolType, settings, model, date);
}
}  // namespace

void InitQuestsCommand::Execute() {
    MetaModel& model = metaModel();
    const auto& settings = gameSettings();
    if (!CanPlanQuests(settings)) return;
    Q::MetaQuestRandom draws(random());
    // A calendar that already has slots is kept; building it again would append a second set.
    if (Detail::Deref(Q::Ref(model.questPlannerModel).seasonQuestCalendar).empty())
        GenerateSeasonQuestCalendar(model, settings, date);
    InitQuestPool(model, settings, Q::QuestPoolType::Daily, Q::QuestType::Daily, date);
    InitQuestPool(model, settings, Q::QuestPoolType::Season, Q::QuestType::Season, date);
    // The generators share one source of draws, so swapping two calls would change which numbers
    // each of them gets.
    Utils::Quests::EventQuestsGenerator::Generate(settings, model, draws, date);
    Utils::Quests::SpecialQuestsGenerator::Generate(settings, model, draws, date);
    Utils::Quests::DailyQuestsGenerator::Generate(date, true, settings, model, draws);
    Q::QuestUtils::CleanQuestDuplicates(model);
    Q::QuestUtils::CreateQuestStates(settings, model);
}

// Unlike InitQuests, this runs the season generator and leaves out the calendar, the pools and the
// special quests.
void UpdateActiveQuestsCommand::Execute() {
    MetaModel& model = metaModel();
    const auto& settings = gameSettings();
    if (!CanPlanQuests(settings)) return;
    Q::MetaQuestRandom draws(random());
    Utils::Quests::DailyQuestsGenerator::Generate(date, true, settings, model, draws);
    Utils::Quests::SeasonQuestsGenerator::Generate(settings, model, date, draws);
    Utils::Quests::EventQuestsGenerator::Generate(settings, model, draws, date);
    Q::QuestUtils::CleanQuestDuplicates(model);
    Q::QuestUtils::CreateQuestStates(settings, model);
}

// Removes no duplicates and creates no states itself. The caller chooses considerTime, which the
// other two planning commands fix at true.
void GenerateDailyQuestsCommand::Execute() {
    if (!CanPlanQuests(gameSettings())) return;
    Q::MetaQuestRandom draws(random());
    Utils::Quests::DailyQuestsGenerator::Generate(date, considerTime, gameSettings(), metaModel(), draws);
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Quests

namespace Halvrek::SharedLogic::MetaModels::Commands {

void AccessToQuestsRewardCommand::Execute() {
    executioner().ExecuteCommand(std::make_unique<Quests::ProvideAccessToQuestsCommand>());
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

void WatchAdsCommand::Execute() {
    auto& quests = metaModel().questsModel;
    if (!quests.HasValue()) return;
    if (auto* s = quests->GetQuestState<SharedLogic::Quests::WatchAdsQuestState>(code)) {
        // Counted up to the 32-bit limit only; the catalogue's target is not looked at.
        if (s->AdsViewed < std::numeric_limits<int32_t>::max()) ++s->AdsViewed;
    }
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
