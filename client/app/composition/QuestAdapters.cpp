/*
 * Connects the quest code to the application's services: lookups come in through Try methods,
 * while signals and analytics go out. The event and card lookups write their out parameter only
 * after a hit, so a false result leaves the caller's value as it was. Signals are routed by a name
 * table that the constructor fills once. The services are held as bare pointers taken from
 * references, so they must outlive these adapters.
 */
#include "client/app/composition/QuestAdapters.h"

#include <stdexcept>

#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/services/BattleVariant.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/MetaSignals.h"
#include "client/app/composition/MetaSignalEntry.h"

namespace Halvrek::Client {

bool QuestSpecialEvents::TryGetSpecialEventInfo(const std::string& code, Quests::SpecialEventInfo& info) const {
    const auto event = events_->TryGetSpecialEventInfo(code);
    if (!event) return false;
    info.IsActive = event->IsActive();
    info.StartDate = event->GetStartDate();
    info.EndDate = event->GetEndDate();
    return true;
}

bool QuestCardTypes::TryGetCardType(const std::string& cardCode, Quests::CardType& type) const {
    // Calling an empty std::function throws std::bad_function_call, so an adapter built without a
    // lookup answers "not found" here instead.
    const auto found = lookup_ ? lookup_(cardCode) : std::nullopt;
    if (!found) return false;
    type = *found;
    return true;
}

bool QuestEventTimer::TryGetNearestSpecialEventActivationTime(int32_t& seconds) const {
    return variants_->TryGetNearestSpecialEventActivationTime(seconds);
}

QuestMetaSignals::QuestMetaSignals(Signals::SignalHub& hub, Services::IMetaSignalPort& others) : hub_(&hub), others_(&others) {
    using namespace SharedMetaModel::Signals;
    using MetaSignalTable::Entry;
    // The map's keys are string views, so the names must outlive it; string literals do.
    // FireMetaSignal and Knows both read this table, so a name added here stops going to others_
    // at once. WatchAdsMetaSignal is the one entry that lists a Wire::DateTime ahead of its
    // string.
    fires_ = {
        Entry<AddFriendsQuestMetaSignal, std::string, int32_t>("AddFriendsQuestMetaSignal"),
        Entry<CaptureOpponentsFlagMetaSignal, std::string>("CaptureOpponentsFlagMetaSignal"),
        Entry<DefeatAnyUnitsMetaSignal, std::string>("DefeatAnyUnitsMetaSignal"),
        Entry<DefeatSquadMetaSignal, std::string>("DefeatSquadMetaSignal"),
        Entry<DefeatUnitsWithCardMetaSignal, std::string>("DefeatUnitsWithCardMetaSignal"),
        Entry<FlagCaptureMetaSignal, std::string>("FlagCaptureMetaSignal"),
        Entry<MakeCardUpgradeMetaSignal, std::string>("MakeCardUpgradeMetaSignal"),
        Entry<OpenChestQuestMetaSignal, std::string>("OpenChestQuestMetaSignal"),
        Entry<PlayBattleQuestMetaSignal, std::string>("PlayBattleQuestMetaSignal"),
        Entry<PlayCardWithCardTypeMetaSignal, std::string>("PlayCardWithCardTypeMetaSignal"),
        Entry<PlayInBattleModeMetaSignal, std::string>("PlayInBattleModeMetaSignal"),
        Entry<PlaySquadMetaSignal, std::string>("PlaySquadMetaSignal"),
        Entry<SpendGemsQuestMetaSignal, std::string, int32_t>("SpendGemsQuestMetaSignal"),
        Entry<SpendGoldQuestMetaSignal, std::string, int32_t>("SpendGoldQuestMetaSignal"),
        Entry<WatchAdsMetaSignal, Wire::DateTime, std::string>("WatchAdsMetaSignal"),
        Entry<WinBattleQuestMetaSignal, std::string>("WinBattleQuestMetaSignal"),
        Entry<WinBattleWithCardMetaSignal, std::string>("WinBattleWithCardMetaSignal"),
        Entry<WinBeforeTimeRunsOutMetaSignal, std::string>("WinBeforeTimeRunsOutMetaSignal"),
        Entry<WinByCapturingAllFlagsMetaSignal, std::string>("WinByCapturingAllFlagsMetaSignal"),
        Entry<WinByDefeatingAllEnemySquadsMetaSignal, std::string>("WinByDefeatingAllEnemySquadsMetaSignal"),
        Entry<WinByEarningPointsMetaSignal, std::string>("WinByEarningPointsMetaSignal"),
        Entry<WinInBattleLocationMetaSignal, std::string>("WinInBattleLocationMetaSignal"),
        Entry<WinInBattleModeMetaSignal, std::string>("WinInBattleModeMetaSignal"),
    };
}

void QuestMetaSignals::FireMetaSignal(std::string_view signalName, SharedLogic::MetaModels::CommandArgs args) {
    const auto it = fires_.find(signalName);
    // The arguments are moved only on this branch, which returns, so they are still intact for the
    // table's handler below.
    if (it == fires_.end()) return others_->FireMetaSignal(signalName, std::move(args));
    it->second(*hub_, args);
}

void QuestAnalytics::CompleteQuest(const SharedLogic::GameSettingsModels::Quest::BaseQuestSettings& settings,
                                   const SharedLogic::Quests::BaseQuestState& state, const std::string& seasonCode, int32_t reward) {
    // Indexed by the numeric value of QuestType, so the names must stay in that enumeration's
    // order.
    static constexpr const char* TypeNames[] = {"Daily", "Season", "Event", "Special"};
    const auto type = static_cast<int64_t>(settings.QuestType);
    using Integrations::Analytics::AnalyticEnum;
    Integrations::Analytics::AnalyticParameters data;
    data.Set("Quest code", settings.Code.value_or(std::string()));
    data.Set("Season id", seasonCode);
    // The number is sent together with its name: 1 goes out as "Season", while a value beyond the
    // table, such as 4, goes out as the text "4". The lower bound matters because the value is
    // signed.
    data.Set("Type", AnalyticEnum{type, type >= 0 && type < 4 ? TypeNames[type] : std::to_string(type)});
    data.Set("Warpass exclusive", state.IsWarpass);
    data.Set("Reward", reward);
    // Counted before the event is sent, so the user info already includes this reward when
    // SendEvent runs.
    userInfo_->AddWarTokensFromQuests(reward);
    analytics_->SendEvent(AnalyticEvents::QuestComplete, data);
}

} // namespace Halvrek::Client
