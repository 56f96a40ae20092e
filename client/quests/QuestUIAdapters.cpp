/*
 * Works out what a quest shows on screen and hands it to a tile or a battle result. The core
 * decides background, availability and unlock timer from settings, state and the shared services,
 * while one macro row per quest kind supplies the icon key and click action. UIQuestFactory picks
 * the adapter by the runtime class of the quest's settings. A lookup by code first asks the quest
 * director for the objects, then goes through the overload that takes them.
 */
#include "client/quests/QuestUIAdapters.h"

#include <sstream>

#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Quests {

// The name becomes the end of a sprite key, so renaming one here means renaming the sprite too.
// The return after the switch covers a number that matches no enumerator.
std::string_view QuestBGTypeName(QuestBGType type) {
    switch (type) {
        case QuestBGType::Default: return "Default";
        case QuestBGType::Claim: return "Claim";
        case QuestBGType::Warpass: return "Warpass";
        case QuestBGType::Locked: return "Locked";
    }
    return "Default";
}

// Descriptions are looked up per quest code, not per kind: code "abc" reads the key
// "Quest/Description/abc".
std::string BaseQuestUIAdapterCore::GetLocalizedDescription(const std::string& code) const {
    return Extensions::StringExtensions::Localize(std::string(DescriptionLocalizationKey) + code);
}

// An event the manager doesn't know counts as inactive, which locks the quest.
bool BaseQuestUIAdapterCore::EventIsActive(const BaseQuestSettings& settings) const {
    SpecialEventInfo info;
    return services.specialEventsManager.TryGetSpecialEventInfo(settings.GetSpecialEventCode(), info) && info.IsActive;
}

QuestBGType BaseQuestUIAdapterCore::BackgroundType(const BaseQuestSettings& settings, const BaseQuestState& state) const {
    const bool premium = services.warPassSystem.PremiumPassIsActive();
    // The lock test comes first, so a finished war pass quest without the premium pass shows
    // Locked and not Claim. With the pass it shows Claim, because IsComplete is tested before
    // IsWarpass.
    if ((settings.QuestType == SharedLogic::Quests::QuestType::Event && !EventIsActive(settings)) ||
        (state.IsWarpass && !premium))
        return QuestBGType::Locked;
    if (state.IsComplete) return QuestBGType::Claim;
    if (state.IsWarpass) return QuestBGType::Warpass;
    return QuestBGType::Default;
}

// True exactly when the lock test in BackgroundType is false. A new lock condition has to go into
// both, or a tile would look locked and still be marked active.
bool BaseQuestUIAdapterCore::IsActive(const BaseQuestSettings& settings, const BaseQuestState& state) const {
    if (settings.QuestType == SharedLogic::Quests::QuestType::Event && !EventIsActive(settings)) return false;
    return !state.IsWarpass || services.warPassSystem.PremiumPassIsActive();
}

bool BaseQuestUIAdapterCore::TryGetUnlockTimer(const BaseQuestSettings& settings, bool planned, Wire::TimeSpan& span) const {
    // Cleared first, so each path that returns false leaves a zero span.
    span = Wire::TimeSpan();
    if (!planned) return false;
    using QuestType = SharedLogic::Quests::QuestType;
    const Wire::DateTime now = services.timeDirector.GetNow();
    switch (settings.QuestType) {
        case QuestType::Daily: span = now.AddDays(1) - now; return true;
        case QuestType::Season: services.questDirector.GetNextSeasonQuestGenerateTimeSpan(span); return true;
        case QuestType::Event: {
            SpecialEventInfo info;
            if (services.specialEventsManager.TryGetSpecialEventInfo(settings.GetSpecialEventCode(), info)) {
                // A running event counts down to its end, others to their start. With a start on
                // day 10 and an end on day 14, day 8 gives two days and day 11 gives three.
                span = (info.IsActive ? info.EndDate : info.StartDate) - now;
                return true;
            }
            break;
        }
        case QuestType::Special: break;
    }
    // Special quests and events the manager doesn't know end up here, and the caller gets no
    // timer.
    Logger::LogError("Not implemented timer mechanic for quest: " + settings.Code.value_or(std::string()));
    return false;
}

namespace {
using SharedLogic::PlayerData::CardsData::ToString;
}  // namespace

// Icon is pasted into the body of GetQuestIcon, so a row can give a fixed key or an expression
// over settings; [[maybe_unused]] serves the rows with a fixed key. Each class declared by the
// macro in the header needs a row here, or its constructor and overrides stay undefined.
#define HALVREK_QUEST_UI_ADAPTER_OF(Name, Icon, Click)                                               \
    Name::Name(const QuestUIAdapterServices& services) : BaseQuestUIAdapter(services) {}             \
    Name::~Name() = default;                                                                         \
    std::string Name::GetQuestIcon([[maybe_unused]] const Settings& settings) const { return Icon; } \
    ClickQuestType Name::GetClickQuestType() const { return ClickQuestType::Click; }

// Where a row reads the key from the settings, a missing code gives an empty key, not "default".
HALVREK_QUEST_UI_ADAPTER_OF(FlagCaptureQuestUIAdapter, "flag-capture", HighlightPlayButton)
HALVREK_QUEST_UI_ADAPTER_OF(MakeCardUpgradeQuestUIAdapter, "default", GoToCollectionForUpgrade)
HALVREK_QUEST_UI_ADAPTER_OF(DefeatSquadsUIAdapter, "default", HighlightPlayButton)
HALVREK_QUEST_UI_ADAPTER_OF(DefeatUnitsWhitCardTypeQuestUIAdapter, "default", HighlightPlayButton)
HALVREK_QUEST_UI_ADAPTER_OF(WinInBattleLocationQuestUIAdapter, settings.BattleLocationCode.value_or(std::string()), HighlightPlayButton)
HALVREK_QUEST_UI_ADAPTER_OF(PlayCardWithCardTypeQuestUIAdapter, "default", GoToCollectionForSort)
HALVREK_QUEST_UI_ADAPTER_OF(WinByEarningPointsQuestUIAdapter, "default", GoToBattleVariants)
HALVREK_QUEST_UI_ADAPTER_OF(DefeatSquadsQuestUIAdapter, settings.SquadCode.value_or(std::string()), HighlightPlayButton)
HALVREK_QUEST_UI_ADAPTER_OF(WinByCapturingAllFlagsQuestUIAdapter, "flag-capture", HighlightPlayButton)
HALVREK_QUEST_UI_ADAPTER_OF(CaptureOpponentsFlagQuestUIAdapter, "flag-capture", HighlightPlayButton)
HALVREK_QUEST_UI_ADAPTER_OF(WinByDefeatingAllEnemySquadsQuestUIAdapter, "default", HighlightPlayButton)
HALVREK_QUEST_UI_ADAPTER_OF(WinBeforeTimeRunsOutQuestUIAdapter, "default", HighlightPlayButton)
HALVREK_QUEST_UI_ADAPTER_OF(WinBattleWithCardQuestUIAdapter, settings.CardCode.value_or(std::string()), GoToCollectionToSpecificCard)
HALVREK_QUEST_UI_ADAPTER_OF(PlaySquadQuestUIAdapter, settings.CardCode.value_or(std::string()), GoToCollectionToSpecificCard)
HALVREK_QUEST_UI_ADAPTER_OF(PlayInBattleModeQuestUIAdapter, ToString(settings.BattleMode), GoToBattleVariants)
HALVREK_QUEST_UI_ADAPTER_OF(WinInBattleModeQuestUIAdapter, ToString(settings.BattleMode), GoToBattleVariants)
HALVREK_QUEST_UI_ADAPTER_OF(WatchAdsQuestUIAdapter, "AdsIcon", Default)
HALVREK_QUEST_UI_ADAPTER_OF(AddFriendQuestUIAdapter, "Friend", GoToFriends)
HALVREK_QUEST_UI_ADAPTER_OF(WinBattleQuestUIAdapter, "default", Default)
HALVREK_QUEST_UI_ADAPTER_OF(PlayBattleQuestUIAdapter, "default", Default)
HALVREK_QUEST_UI_ADAPTER_OF(SpendGoldQuestUIAdapter, "default", Default)
HALVREK_QUEST_UI_ADAPTER_OF(SpendGemsQuestUIAdapter, "default", Default)
HALVREK_QUEST_UI_ADAPTER_OF(OpenChestQuestUIAdapter, "default", Default)
#undef HALVREK_QUEST_UI_ADAPTER_OF

std::vector<std::unique_ptr<IQuestUIAdapter>> CreateQuestUIAdapters(const QuestUIAdapterServices& s) {
    // The vector owns the adapters while UIQuestFactory takes plain pointers, so it must live as
    // long as the factory made from it. A new quest kind needs a line here too, or AdapterOf finds
    // nothing for its settings.
    std::vector<std::unique_ptr<IQuestUIAdapter>> a;
    a.push_back(std::make_unique<FlagCaptureQuestUIAdapter>(s));
    a.push_back(std::make_unique<MakeCardUpgradeQuestUIAdapter>(s));
    a.push_back(std::make_unique<DefeatSquadsUIAdapter>(s));
    a.push_back(std::make_unique<DefeatUnitsWhitCardTypeQuestUIAdapter>(s));
    a.push_back(std::make_unique<WinInBattleLocationQuestUIAdapter>(s));
    a.push_back(std::make_unique<PlayCardWithCardTypeQuestUIAdapter>(s));
    a.push_back(std::make_unique<WinByEarningPointsQuestUIAdapter>(s));
    a.push_back(std::make_unique<DefeatSquadsQuestUIAdapter>(s));
    a.push_back(std::make_unique<WinByCapturingAllFlagsQuestUIAdapter>(s));
    a.push_back(std::make_unique<CaptureOpponentsFlagQuestUIAdapter>(s));
    a.push_back(std::make_unique<WinByDefeatingAllEnemySquadsQuestUIAdapter>(s));
    a.push_back(std::make_unique<WinBeforeTimeRunsOutQuestUIAdapter>(s));
    a.push_back(std::make_unique<WinBattleWithCardQuestUIAdapter>(s));
    a.push_back(std::make_unique<PlaySquadQuestUIAdapter>(s));
    a.push_back(std::make_unique<PlayInBattleModeQuestUIAdapter>(s));
    a.push_back(std::make_unique<WinInBattleModeQuestUIAdapter>(s));
    a.push_back(std::make_unique<WatchAdsQuestUIAdapter>(s));
    a.push_back(std::make_unique<AddFriendQuestUIAdapter>(s));
    a.push_back(std::make_unique<WinBattleQuestUIAdapter>(s));
    a.push_back(std::make_unique<PlayBattleQuestUIAdapter>(s));
    a.push_back(std::make_unique<SpendGoldQuestUIAdapter>(s));
    a.push_back(std::make_unique<SpendGemsQuestUIAdapter>(s));
    a.push_back(std::make_unique<OpenChestQuestUIAdapter>(s));
    return a;
}

UIQuestFactory::UIQuestFactory(QuestDirector& questDirector, IQuestTileFactory& tiles, std::vector<IQuestUIAdapter*> adapters)
    : questDirector_(questDirector), tiles_(tiles) {
    // Each pointer is used at once, so none may be null.
    for (auto* adapter : adapters) adapters_.emplace_back(adapter->GetDataType(), adapter);
}

IQuestUIAdapter* UIQuestFactory::AdapterOf(const BaseQuestSettings& settings) const {
    // typeid on a polymorphic reference gives the class of the actual object. The match is exact:
    // settings of a class derived from a registered one find nothing. If two adapters shared a
    // key, the earlier would win.
    const std::type_index type = typeid(settings);
    for (const auto& [t, a] : adapters_)
        if (t == type) return a;
    return nullptr;
}

bool UIQuestFactory::TryGetQuestUIInfo(const BaseQuestData& data, QuestItemUIInfo& info) {
    // Reset before the search, so a caller that reuses a record doesn't keep the previous quest's
    // values when no adapter fits.
    info = {};
    auto* adapter = AdapterOf(data.GetSettings());
    return adapter && adapter->TryGetUIInfo(data, info);
}

bool UIQuestFactory::TryGetPlannedQuestUIInfo(const BaseQuestSettings& settings, bool isWarpass, QuestItemUIInfo& info) {
    info = {};
    auto* adapter = AdapterOf(settings);
    return adapter && adapter->TryGetPlannedUIInfo(settings, isWarpass, info);
}

bool UIQuestFactory::TryGetQuestUIInfo(const std::string& code, bool isPlannedQuest, QuestItemUIInfo& info) {
    info = {};
    if (isPlannedQuest) {
        const BaseQuestSettings* settings = nullptr;
        GeneratedQuest planned;
        // Both lookups must succeed: the settings give the text and reward, the generated entry
        // gives the war pass flag.
        if (!questDirector_.TryGetQuestSettings(code, settings) || !questDirector_.TryGetGeneratedQuest(code, planned)) return false;
        return TryGetPlannedQuestUIInfo(*settings, planned.isWarpass, info);
    }
    std::shared_ptr<BaseQuestData> data;
    return questDirector_.TryGetQuestData(code, data) && TryGetQuestUIInfo(*data, info);
}

bool UIQuestFactory::TryGetQuestUIItem(const std::string& code, bool passIsActive, std::function<void()> timerEndCallback,
                                       bool isPlannedQuest, IQuestItemUI*& tile) {
    tile = nullptr;
    QuestItemUIInfo info;
    // The record is filled before a tile is made, so an unknown quest creates no tile.
    if (!TryGetQuestUIInfo(code, isPlannedQuest, info)) return false;
    tile = tiles_.CreateQuestTile(std::string(QuestUIItemAddress));
    if (!tile) return false;
    tile->Init(code);
    tile->UpdateView(code, info, passIsActive, std::move(timerEndCallback));
    return true;
}

bool UIQuestFactory::TryGetQuestBattleUIInfo(const BaseQuestData& data, QuestItemBattleUIInfo& info) {
    info = {};
    auto* adapter = AdapterOf(data.GetSettings());
    return adapter && adapter->TryGetBattleUIInfo(data, info);
}

bool UIQuestFactory::TryGetQuestBattleUIInfo(const std::string& code, QuestItemBattleUIInfo& info) {
    info = {};
    std::shared_ptr<BaseQuestData> data;
    return questDirector_.TryGetQuestData(code, data) && TryGetQuestBattleUIInfo(*data, info);
}

void CardInfoQuestStateHandlerUI::SetupQuestProgress(const std::string& questCode, float currentProgress, float targetProgress,
                                                     const std::string& nameQuest) {
    questCode_ = questCode;
    // Stream formatting drops trailing zeros, so 3 of 10 prints as "3/10". It keeps six
    // significant digits: 1234567 would print as "1.23457e+06".
    auto general = [](float v) {
        std::ostringstream out;
        out << v;
        return out.str();
    };
    if (_progressText) _progressText->text = general(currentProgress) + "/" + general(targetProgress);
    if (_nameQuestText) _nameQuestText->text = nameQuest;
    // A zero target counts as done, which avoids the division. Progress 3 of 4 gives 0.75 and the
    // in-progress look; 5 of 4 gives 1.25, which is done and goes to the slider without a cap.
    const float ratio = targetProgress != 0 ? currentProgress / targetProgress : 1.0f;
    if (_progressSlider) _progressSlider->SetValue(ratio);
    const bool done = ratio >= 1;
    if (_fillerImage) _fillerImage->color = done ? _completedQuestFillerColor : _inProgressQuestFillerColor;
    if (_backgroundQuestImage) _backgroundQuestImage->sprite = done ? _completedQuestBGSprite : _inProgressQuestBGSprite;
    if (_progressText) _progressText->color = done ? _completedTextColor : _inProgressTextColor;
}

}  // namespace Halvrek::Client::Quests
