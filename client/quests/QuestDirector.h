/*
 * Declares the service and the small record of quest codes that GetActiveQuests fills.
 * Collaborators come in by reference or raw pointer, are not owned and must outlive the service.
 * Three lists hold what it works from: processors by settings type, settings by code and quest
 * data by code; lookups walk them from the front, so the first match wins. TryGetQuestData and
 * TryGetQuestSettings answer from the last rebuild, while the quest list getters read the current
 * model live.
 */
#pragma once
// The client's one service over quests: mirrors the quest states and quest lists of the meta model
// into one quest data per current quest (held by the processor of its kind), answers the screens'
// questions about quests and requests every change by meta signal.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "client/quests/QuestProcessor.h"
#include "meta/model/quests/QuestPlannerModel.h"
#include "platform/msgpack/TimeSpan.h"

namespace Halvrek::Client::Quests {

using GeneratedQuest = SharedLogic::Quests::GeneratedQuest;
using GeneratedQuestList = SharedLogic::Quests::GeneratedQuestList;

struct ActiveQuests {
    std::vector<std::string> daily, season, special, event, plannedDaily, plannedSeason, plannedEvent;
};

class QuestDirector {
public:
    static constexpr double updateActiveQuestsDeltaTime = 10;  // seconds

    QuestDirector(Services::IGameSettingsSource& settingsProvider, Signals::SignalHub& signalBus,
                  WarPass::WarPassSystem& warPassSystem, IQuestAnalytics& analyticsDirector,
                  IQuestEventTimer& battleVariantsDirector, Services::IMetaClock& timeDirector,
                  Services::IMetaModelFeed& metaModelDirector, Services::IMetaSignalPort& metaSignals,
                  std::vector<IQuestProcessor*> processors);
    // The subscribed handlers capture this, so a copy would leave them pointing at the original
    // object.
    QuestDirector(const QuestDirector&) = delete;
    QuestDirector& operator=(const QuestDirector&) = delete;

    // The quest channel of the log (empty: the text goes nowhere).
    std::function<void(const std::string&)> questLog;

    [[nodiscard]] bool IsQuestsEnabled() const;
    [[nodiscard]] GeneratedQuestList DailyQuests() const;
    [[nodiscard]] GeneratedQuestList SeasonQuests() const;
    [[nodiscard]] GeneratedQuestList SpecialQuests() const;
    [[nodiscard]] GeneratedQuestList EventQuests() const;
    [[nodiscard]] GeneratedQuestList PlannedDailyQuests() const;
    [[nodiscard]] GeneratedQuestList PlannedEventQuests() const;
    // Null without a planner; otherwise it points into the current model, so do not keep it across
    // a model update.
    [[nodiscard]] const SharedLogic::RecordArray<SharedLogic::Quests::QuestDate>* SeasonQuestCalendar() const;

    void InitQuests();
    void UpdateActiveQuests();
    void UpdateDailyQuest(bool considerTime);
    void WipeAndReinitQuests();
    // Returns false with a reward of 0 if the quest is unknown, incomplete, without a processor or
    // needs a premium pass that is not active.
    bool TryClaimQuest(const std::string& code, int32_t& tokenReward);
    // Not const because it may rebuild the quest data first; shared pointers taken earlier stay
    // alive but are no longer the ones in the list.
    [[nodiscard]] ActiveQuests GetActiveQuests();
    [[nodiscard]] std::vector<GeneratedQuest> GetNextPlannedSeasonQuests() const;
    bool GetNextSeasonQuestGenerateTimeSpan(Wire::TimeSpan& timeSpan) const;
    [[nodiscard]] Wire::TimeSpan GetActiveEventQuestTimer() const;
    [[nodiscard]] Wire::DateTime GetTimeNow() const { return timeDirector_.GetNow(); }
    // The pointer is borrowed from the settings list that InitQuests clears and refills, so look
    // it up again rather than keep it.
    bool TryGetQuestSettings(const std::string& code, const BaseQuestSettings*& settings) const;
    bool TryGetQuestData(const std::string& code, std::shared_ptr<BaseQuestData>& data) const;
    bool TryGetGeneratedQuest(const std::string& code, GeneratedQuest& generatedQuest) const;
    bool TryGetQuestProcessor(std::type_index settingsType, IQuestProcessor*& processor) const;
    // Holds the codes whose state changed since the last battle start, in order of first change.
    [[nodiscard]] std::vector<std::string> GetProceededQuests() const { return proceededQuests_; }
    [[nodiscard]] int32_t GetCompletedQuestCount() const;
    [[nodiscard]] std::vector<std::string> GetNewQuests();
    [[nodiscard]] int32_t GetNewQuestsCount();
    void SetQuestViewedStatus(const std::string& code);
    bool TryGetFirstCompletedQuest(std::string& code) const;
    [[nodiscard]] std::vector<std::string> GetRequiredQuestsByCardCode(const std::string& cardCode) const;
    [[nodiscard]] std::vector<std::string> GetRequiredQuestsByCardType(CardType cardType) const;
    bool TryGetRequiredQuestSquadType(const std::string& questCode, QuestSquadType& squadType) const;
    bool TryGetRequiredCardCodeByQuest(const std::string& questCode, std::string& cardCode) const;
    bool TryGetQuestBattleMode(const std::string& questCode, BattleMode& battleMode) const;

private:
    [[nodiscard]] SharedLogic::Quests::QuestPlannerModel* Planner() const;
    [[nodiscard]] const SharedLogic::Quests::QuestDate* NextUnreleasedSeasonDate() const;
    void InitAllQuests();
    void InitQuest(const std::string& code);
    [[nodiscard]] IQuestProcessor* ProcessorOfQuest(const std::string& code) const;
    void Log(const std::string& text) const {
        if (questLog) questLog(text);
    }

    Services::IGameSettingsSource& settingsProvider_;
    Signals::SignalHub& signalBus_;
    WarPass::WarPassSystem& warPassSystem_;
    IQuestAnalytics& analyticsDirector_;
    IQuestEventTimer& battleVariantsDirector_;
    Services::IMetaClock& timeDirector_;
    Services::IMetaModelFeed& metaModelDirector_;
    Services::IMetaSignalPort& metaSignals_;
    // Pairs in a vector keep the order given to the constructor, which decides whose answer comes
    // first.
    std::vector<std::pair<std::type_index, IQuestProcessor*>> processors_;
    std::vector<std::pair<std::string, SharedLogic::GameSettingsModels::Quest::QuestSettingsRef>> questSettingsByCode_;
    // Shared, so a caller or a running claim can go on using data that a rebuild has removed.
    std::vector<std::pair<std::string, std::shared_ptr<BaseQuestData>>> questDataByCode_;
    std::vector<std::string> proceededQuests_;
    // Stays raised while quests are disabled, because UpdateActiveQuests returns before clearing
    // it.
    bool needToUpdateQuests_ = false;
    std::optional<Wire::DateTime> lastUpdateActiveQuests_;  // none: the minimum date-time
    // Declared last and so destroyed first, while the members used by the handlers still exist.
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Quests
