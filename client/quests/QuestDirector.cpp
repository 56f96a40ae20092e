/*
 * Keeps a client-side list of quest data in step with the planner's quest lists. InitQuests
 * rebuilds the settings index and then the data; UpdateActiveQuests repeats the data part once the
 * interval has passed or a flag forces it. For each code the settings are found first, their
 * dynamic type picks a processor, and that processor builds the data. A claim uses the same kind
 * of lookups, then removes the quest from the processor and the local list and requests its
 * removal from the planner's lists. Signals subscribed in the constructor start the rebuilds.
 */
#include "client/quests/QuestDirector.h"
#include "client/quests/WarPassSystem.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/graphics/GraphicsSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/settings/GameSettings.h"

#include <algorithm>

namespace Halvrek::Client::Quests {

namespace {
using SharedLogic::MetaModels::CommandArguments::Args;

// Null entries are skipped, but an entry without a code still yields an empty string, so the
// result can be longer than the number of usable codes.
std::vector<std::string> Codes(const GeneratedQuestList& list) {
    std::vector<std::string> out;
    if (!list) return out;
    for (const auto& q : *list)
        if (q) out.push_back(q->code.value_or(std::string()));
    return out;
}
// The pointer refers to an entry of the list, so the caller must copy it while the list is alive.
// An entry without a code never matches.
const GeneratedQuest* FindIn(const GeneratedQuestList& list, const std::string& code) {
    if (!list) return nullptr;
    for (const auto& q : *list)
        if (q && q->code && *q->code == code) return q.get();
    return nullptr;
}
}  // namespace

QuestDirector::QuestDirector(Services::IGameSettingsSource& settingsProvider, Signals::SignalHub& signalBus,
                             WarPass::WarPassSystem& warPassSystem, IQuestAnalytics& analyticsDirector,
                             IQuestEventTimer& battleVariantsDirector, Services::IMetaClock& timeDirector,
                             Services::IMetaModelFeed& metaModelDirector, Services::IMetaSignalPort& metaSignals,
                             std::vector<IQuestProcessor*> processors)
    : settingsProvider_(settingsProvider),
      signalBus_(signalBus),
      warPassSystem_(warPassSystem),
      analyticsDirector_(analyticsDirector),
      battleVariantsDirector_(battleVariantsDirector),
      timeDirector_(timeDirector),
      metaModelDirector_(metaModelDirector),
      metaSignals_(metaSignals) {
    for (IQuestProcessor* p : processors) {
        // The first processor given for a settings type is kept and a later one of the same type
        // is dropped; the pointers are dereferenced here, so none may be null.
        const bool known = std::any_of(processors_.begin(), processors_.end(),
                                       [&](const auto& e) { return e.first == p->GetSettingsType(); });
        if (!known) processors_.emplace_back(p->GetSettingsType(), p);
    }
    subscriptions_.push_back(signalBus_.Subscribe<OnQuestStateChangedSignal>(
        std::function<void(const OnQuestStateChangedSignal&)>([this](const OnQuestStateChangedSignal& s) {
            // A code is stored once however often its state changes, and the list grows until a
            // battle start clears it.
            if (std::find(proceededQuests_.begin(), proceededQuests_.end(), s.QuestCode) == proceededQuests_.end())
                proceededQuests_.push_back(s.QuestCode);
        })));
    subscriptions_.push_back(signalBus_.Subscribe<StartBattleSignal>(std::function<void()>([this] { proceededQuests_.clear(); })));
    subscriptions_.push_back(signalBus_.Subscribe<WipeQuestsSignal>(std::function<void()>([this] { WipeAndReinitQuests(); })));
    // A model update both rebuilds the quests now and hooks the rebuild to that model's unlock
    // event, so quests unlocked later are picked up without a new model.
    subscriptions_.push_back(metaModelDirector_.SubscribeMetaModelUpdated([this](Services::MetaModel& model) {
        if (model.questsModel.HasValue()) {
            model.questsModel->OnQuestsUnlocked.Subscribe([this] {
                signalBus_.Fire(QuestsUnlockedSignal{});
                InitQuests();
            });
        }
        InitQuests();
    }));
    // Only raises the flag; the rebuild waits for the next UpdateActiveQuests call, which then
    // ignores the interval.
    subscriptions_.push_back(
        signalBus_.Subscribe<BattleVariantUnlockedSignal>(std::function<void()>([this] { needToUpdateQuests_ = true; })));
}

bool QuestDirector::IsQuestsEnabled() const {
    auto* model = metaModelDirector_.CurrentMetaModel();
    return model && model->questsModel.HasValue() && model->questsModel->questsEnabled;
}

SharedLogic::Quests::QuestPlannerModel* QuestDirector::Planner() const {
    auto* model = metaModelDirector_.CurrentMetaModel();
    return model && model->questPlannerModel.HasValue() ? model->questPlannerModel.Get() : nullptr;
}

GeneratedQuestList QuestDirector::DailyQuests() const { return Planner() ? Planner()->dailyQuests : GeneratedQuestList(); }
GeneratedQuestList QuestDirector::SeasonQuests() const { return Planner() ? Planner()->seasonQuests : GeneratedQuestList(); }
GeneratedQuestList QuestDirector::SpecialQuests() const { return Planner() ? Planner()->specialQuests : GeneratedQuestList(); }
GeneratedQuestList QuestDirector::EventQuests() const { return Planner() ? Planner()->eventQuests : GeneratedQuestList(); }
GeneratedQuestList QuestDirector::PlannedDailyQuests() const {
    auto* p = Planner();
    return p && p->plannedDailyQuests.HasValue() ? p->plannedDailyQuests->PlannedQuests : GeneratedQuestList();
}
GeneratedQuestList QuestDirector::PlannedEventQuests() const {
    auto* p = Planner();
    return p && p->plannedEventQuests.HasValue() ? p->plannedEventQuests->PlannedQuests : GeneratedQuestList();
}
const SharedLogic::RecordArray<SharedLogic::Quests::QuestDate>* QuestDirector::SeasonQuestCalendar() const {
    auto* p = Planner();
    return p ? &p->seasonQuestCalendar : nullptr;
}

const SharedLogic::Quests::QuestDate* QuestDirector::NextUnreleasedSeasonDate() const {
    const auto* calendar = SeasonQuestCalendar();
    if (!calendar || !*calendar) return nullptr;
    // The array order decides which date is next: the first entry not yet released wins, and the
    // dates themselves are not compared.
    for (const auto& date : **calendar)
        if (date.HasValue() && !date->IsRelease) return date.Get();
    return nullptr;
}

void QuestDirector::InitQuests() {
    if (!IsQuestsEnabled()) return;
    for (auto& [type, p] : processors_) p->Reset();
    questSettingsByCode_.clear();
    const auto* settings = settingsProvider_.CurrentGameSettings();
    if (settings && settings->QuestsSettings.HasValue() && settings->QuestsSettings->Quests) {
        // A code listed twice is stored twice, but TryGetQuestSettings returns the first, so the
        // earlier entry counts.
        for (const auto& quest : *settings->QuestsSettings->Quests)
            if (quest.HasValue() && quest->Code) questSettingsByCode_.emplace_back(*quest->Code, quest);
    }
    // The signal goes out before the planner's lists are read, so what it has changed in them by
    // then is mirrored too.
    metaSignals_.FireMetaSignal("InitQuestsMetaSignal", Args(timeDirector_.GetNow()));
    InitAllQuests();
}

void QuestDirector::InitAllQuests() {
    questDataByCode_.clear();
    // Planned quests are left out, so TryGetQuestData fails for a quest that is only planned;
    // TryGetGeneratedQuest can still find it.
    for (const auto& list : {DailyQuests(), SeasonQuests(), SpecialQuests(), EventQuests()})
        for (const auto& code : Codes(list)) InitQuest(code);
}

void QuestDirector::InitQuest(const std::string& code) {
    const BaseQuestSettings* settings = nullptr;
    if (!TryGetQuestSettings(code, settings)) {
        Log("Can't get settings for quest code " + code);
        return;
    }
    IQuestProcessor* processor = nullptr;
    // typeid of the dereferenced settings yields the type of the actual object, and it must equal
    // exactly the type a processor reported; a processor registered for a base class would not
    // match.
    if (!TryGetQuestProcessor(typeid(*settings), processor)) {
        Log("Can't get processor with processor type " + std::string(settings->KindName()));
        return;
    }
    auto data = processor->InitQuest(*settings);
    if (!data) return;
    // A code present in two lists keeps the data made first, although the processor's InitQuest
    // has run for both.
    const bool held = std::any_of(questDataByCode_.begin(), questDataByCode_.end(),
                                  [&](const auto& e) { return e.first == code; });
    if (!held) questDataByCode_.emplace_back(code, std::move(data));
}

void QuestDirector::UpdateActiveQuests() {
    if (!IsQuestsEnabled()) return;
    const Wire::DateTime now = timeDirector_.GetNow();
    // With the last run at 12:00:00, a call at 12:00:07 sees 7 < 10 and returns, while one at
    // 12:00:10 goes on. The first call has no stamp and goes on too, as does one with the flag
    // raised.
    if (lastUpdateActiveQuests_ && !needToUpdateQuests_ &&
        (now - *lastUpdateActiveQuests_).TotalSeconds() < updateActiveQuestsDeltaTime)
        return;
    // Flag and stamp are set before the work, so a call made from inside it, such as by a listener
    // of the update signal, returns at once instead of recursing, as long as the flag is still
    // down.
    needToUpdateQuests_ = false;
    lastUpdateActiveQuests_ = now;
    metaSignals_.FireMetaSignal("UpdateActiveQuestsMetaSignal", Args(now));
    for (auto& [type, p] : processors_) p->Reset();
    InitAllQuests();
    signalBus_.Fire(ActiveQuestsUpdateSignal{});
}

void QuestDirector::UpdateDailyQuest(bool considerTime) {
    metaSignals_.FireMetaSignal("GenerateDailyQuestsMetaSignal", Args(timeDirector_.GetNow().Date(), considerTime));
    InitAllQuests();
}

void QuestDirector::WipeAndReinitQuests() {
    // The first pass brings the processors up to the current quests before they are told to wipe
    // them; the second rebuilds the data after the wipe.
    InitQuests();
    if (IsQuestsEnabled()) {
        metaSignals_.FireMetaSignal("WipeQuestStatesMetaSignal", {});
        for (auto& [type, p] : processors_) p->WipeQuests();
    }
    InitQuests();
}

bool QuestDirector::TryClaimQuest(const std::string& code, int32_t& tokenReward) {
    tokenReward = 0;
    // Holding a shared pointer keeps the data usable for the report after the list entry is erased
    // below.
    std::shared_ptr<BaseQuestData> data;
    if (!TryGetQuestData(code, data)) return false;
    BaseQuestState* state = data->GetState();
    if (!state || !state->IsComplete) return false;
    IQuestProcessor* processor = nullptr;
    const auto& questSettings = data->GetSettings();
    if (!TryGetQuestProcessor(typeid(questSettings), processor)) return false;
    // This is the last check; up to here nothing has changed, so a false result leaves the quest
    // as it was and the reward at 0.
    if (state->IsWarpass && !warPassSystem_.PremiumPassIsActive()) return false;
    // The report reads the state as it was before the removal.
    const std::unique_ptr<BaseQuestState> stateBefore = state->Clone();
    tokenReward = data->GetSettings().Tokens;
    processor->RemoveQuest(code);
    metaSignals_.FireMetaSignal("RemoveQuestFromListsMetaSignal", Args(code));
    // Until the code is set up again, a repeated claim fails at TryGetQuestData and adds no
    // tokens.
    std::erase_if(questDataByCode_, [&](const auto& e) { return e.first == code; });
    // Clamping comes before adding, so the war pass, the report and the caller get the same
    // amount.
    warPassSystem_.ClampTokenReward(tokenReward);
    warPassSystem_.AddTokens(tokenReward);
    analyticsDirector_.CompleteQuest(data->GetSettings(), *stateBefore, warPassSystem_.GetSeasonCode(), tokenReward);
    return true;
}

ActiveQuests QuestDirector::GetActiveQuests() {
    UpdateActiveQuests();
    ActiveQuests out;
    if (!IsQuestsEnabled()) return out;
    out.daily = Codes(DailyQuests());
    out.season = Codes(SeasonQuests());
    out.special = Codes(SpecialQuests());
    out.event = Codes(EventQuests());
    out.plannedDaily = Codes(PlannedDailyQuests());
    if (const auto* next = NextUnreleasedSeasonDate()) out.plannedSeason = Codes(next->PlannedQuests);
    out.plannedEvent = Codes(PlannedEventQuests());
    return out;
}

std::vector<GeneratedQuest> QuestDirector::GetNextPlannedSeasonQuests() const {
    std::vector<GeneratedQuest> out;
    if (const auto* next = NextUnreleasedSeasonDate(); next && next->PlannedQuests)
        for (const auto& q : *next->PlannedQuests)
            if (q) out.push_back(*q);
    return out;
}

bool QuestDirector::GetNextSeasonQuestGenerateTimeSpan(Wire::TimeSpan& timeSpan) const {
    timeSpan = Wire::TimeSpan();
    const auto* next = NextUnreleasedSeasonDate();
    if (!next) return false;
    // A date at 12:00 read at 09:30 gives 2 h 30 min; a date that has passed but is not marked
    // released gives a negative span.
    timeSpan = next->Date - timeDirector_.GetNow();
    return true;
}

Wire::TimeSpan QuestDirector::GetActiveEventQuestTimer() const {
    int32_t seconds = 0;
    if (!battleVariantsDirector_.TryGetNearestSpecialEventActivationTime(seconds)) return Wire::TimeSpan();
    return Wire::TimeSpan(static_cast<int64_t>(seconds) * Wire::TimeSpan::TicksPerSecond);
}

bool QuestDirector::TryGetQuestSettings(const std::string& code, const BaseQuestSettings*& settings) const {
    settings = nullptr;
    for (const auto& [c, s] : questSettingsByCode_) {
        if (c == code) {
            settings = s.Get();
            return true;
        }
    }
    return false;
}

bool QuestDirector::TryGetQuestData(const std::string& code, std::shared_ptr<BaseQuestData>& data) const {
    for (const auto& [c, d] : questDataByCode_) {
        if (c == code) {
            data = d;
            return true;
        }
    }
    data.reset();
    return false;
}

bool QuestDirector::TryGetGeneratedQuest(const std::string& code, GeneratedQuest& generatedQuest) const {
    const auto* next = NextUnreleasedSeasonDate();
    // The order sets precedence: a code in both the planned and the current daily list comes back
    // as the planned entry.
    const std::vector<GeneratedQuestList> lists{PlannedDailyQuests(),
                                                next ? next->PlannedQuests : GeneratedQuestList(),
                                                DailyQuests(),
                                                SpecialQuests(),
                                                SeasonQuests(),
                                                EventQuests(),
                                                PlannedEventQuests()};
    for (const auto& list : lists) {
        if (const auto* q = FindIn(list, code)) {
            generatedQuest = *q;
            return true;
        }
    }
    return false;
}

bool QuestDirector::TryGetQuestProcessor(std::type_index settingsType, IQuestProcessor*& processor) const {
    for (const auto& [type, p] : processors_) {
        if (type == settingsType) {
            processor = p;
            return true;
        }
    }
    processor = nullptr;
    return false;
}

int32_t QuestDirector::GetCompletedQuestCount() const {
    if (!IsQuestsEnabled()) return 0;
    int32_t count = 0;
    for (const auto& [type, p] : processors_) count += p->GetCompletedQuestCount();
    return count;
}

std::vector<std::string> QuestDirector::GetNewQuests() {
    UpdateActiveQuests();
    std::vector<std::string> out;
    for (const auto& [type, p] : processors_)
        for (auto& code : p->GetNewQuests()) out.push_back(std::move(code));
    return out;
}

int32_t QuestDirector::GetNewQuestsCount() {
    if (!IsQuestsEnabled()) return 0;
    return static_cast<int32_t>(GetNewQuests().size());
}

void QuestDirector::SetQuestViewedStatus(const std::string& code) {
    // The kind is not looked up: every processor gets the code, even when no settings exist for
    // it.
    for (const auto& [type, p] : processors_) p->SetQuestViewedStatus(code);
}

bool QuestDirector::TryGetFirstCompletedQuest(std::string& code) const {
    // Processors are asked in the order the constructor took them, so with completed quests in two
    // of them the earlier one answers.
    for (const auto& [type, p] : processors_)
        if (p->TryGetFirstCompletedQuestCode(code)) return true;
    code.clear();
    return false;
}

std::vector<std::string> QuestDirector::GetRequiredQuestsByCardCode(const std::string& cardCode) const {
    std::vector<std::string> out;
    // A processor without an answer is skipped, and the others' codes are joined in processor
    // order; a code named by two appears twice.
    for (const auto& [type, p] : processors_)
        if (auto codes = p->GetRequiredQuestsByCardCode(cardCode)) out.insert(out.end(), codes->begin(), codes->end());
    return out;
}

std::vector<std::string> QuestDirector::GetRequiredQuestsByCardType(CardType cardType) const {
    std::vector<std::string> out;
    for (const auto& [type, p] : processors_)
        if (auto codes = p->GetRequiredQuestsByCardType(cardType)) out.insert(out.end(), codes->begin(), codes->end());
    return out;
}

IQuestProcessor* QuestDirector::ProcessorOfQuest(const std::string& code) const {
    const BaseQuestSettings* settings = nullptr;
    IQuestProcessor* processor = nullptr;
    // The || stops after a failed settings lookup, so the null settings pointer is not
    // dereferenced in typeid.
    if (!TryGetQuestSettings(code, settings) || !TryGetQuestProcessor(typeid(*settings), processor)) return nullptr;
    return processor;
}

bool QuestDirector::TryGetRequiredQuestSquadType(const std::string& questCode, QuestSquadType& squadType) const {
    // Set first so that the output has a defined value even when no processor is found; only a
    // true result makes it an answer.
    squadType = QuestSquadType::WarMachine;
    IQuestProcessor* p = ProcessorOfQuest(questCode);
    return p && p->TryGetRequiredQuestSquadType(questCode, squadType);
}

bool QuestDirector::TryGetRequiredCardCodeByQuest(const std::string& questCode, std::string& cardCode) const {
    cardCode.clear();
    IQuestProcessor* p = ProcessorOfQuest(questCode);
    return p && p->TryGetRequiredCardCode(questCode, cardCode);
}

bool QuestDirector::TryGetQuestBattleMode(const std::string& questCode, BattleMode& battleMode) const {
    battleMode = BattleMode::KingOfTheHill;
    IQuestProcessor* p = ProcessorOfQuest(questCode);
    return p && p->TryGetQuestBattleMode(questCode, battleMode);
}

}  // namespace Halvrek::Client::Quests
