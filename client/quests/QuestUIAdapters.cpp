#include "client/quests/QuestUIAdapters.h"

#include <sstream>

#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Quests {

std::string_view QuestBGTypeName(QuestBGType type) {
    switch (type) {
        case QuestBGType::Default: return "Default";
        case QuestBGType::Claim: return "Claim";
        case QuestBGType::Warpass: return "Warpass";
        case QuestBGType::Locked: return "Locked";
    }
    return "Default";
}

std::string BaseQuestUIAdapterCore::GetLocalizedDescription(const std::string& code) const {
    return Extensions::StringExtensions::Localize(std::string(DescriptionLocalizationKey) + code);
}

bool BaseQuestUIAdapterCore::EventIsActive(const BaseQuestSettings& settings) const {
    SpecialEventInfo info;
    return services.specialEventsManager.TryGetSpecialEventInfo(settings.GetSpecialEventCode(), info) && info.IsActive;
}

QuestBGType BaseQuestUIAdapterCore::BackgroundType(const BaseQuestSettings& settings, const BaseQuestState& state) const {
    const bool premium = services.warPassSystem.PremiumPassIsActive();
    if ((settings.QuestType == SharedLogic::Quests::QuestType::Event && !EventIsActive(settings)) ||
        (state.IsWarpass && !premium))
        return QuestBGType::Locked;
    if (state.IsComplete) return QuestBGType::Claim;
    if (state.IsWarpass) return QuestBGType::Warpass;
    return QuestBGType::Default;
}

bool BaseQuestUIAdapterCore::IsActive(const BaseQuestSettings& settings, const BaseQuestState& state) const {
    if (settings.QuestType == SharedLogic::Quests::QuestType::Event && !EventIsActive(settings)) return false;
    return !state.IsWarpass || services.warPassSystem.PremiumPassIsActive();
}

bool BaseQuestUIAdapterCore::TryGetUnlockTimer(const BaseQuestSettings& settings, bool planned, Wire::TimeSpan& span) const {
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
                span = (info.IsActive ? info.EndDate : info.StartDate) - now;
                return true;
            }
            break;
        }
        case QuestType::Special: break;
    }
    Logger::LogError("Not implemented timer mechanic for quest: " + settings.Code.value_or(std::string()));
    return false;
}

namespace {
using SharedLogic::PlayerData::CardsData::ToString;

// An adapter whose icon key and click type are fixed or read from the settings.
template <class TData, int32_t TData::StateType::*Counter>
class KindAdapter final : public BaseQuestUIAdapter<TData, Counter> {
public:
    using Settings = typename TData::SettingsType;
    KindAdapter(const QuestUIAdapterServices& services, std::function<std::string(const Settings&)> icon, ClickQuestType click)
        : BaseQuestUIAdapter<TData, Counter>(services), icon_(std::move(icon)), click_(click) {}

protected:
    [[nodiscard]] std::string GetQuestIcon(const Settings& settings) const override { return icon_(settings); }
    [[nodiscard]] ClickQuestType GetClickQuestType() const override { return click_; }

private:
    std::function<std::string(const Settings&)> icon_;
    ClickQuestType click_;
};

template <class TData, int32_t TData::StateType::*Counter>
std::unique_ptr<IQuestUIAdapter> Fixed(const QuestUIAdapterServices& s, std::string icon, ClickQuestType click) {
    return std::make_unique<KindAdapter<TData, Counter>>(
        s, [icon](const typename TData::SettingsType&) { return icon; }, click);
}
}  // namespace

std::vector<std::unique_ptr<IQuestUIAdapter>> CreateQuestUIAdapters(const QuestUIAdapterServices& s) {
    using C = ClickQuestType;
    std::vector<std::unique_ptr<IQuestUIAdapter>> a;
    a.push_back(Fixed<FlagCaptureQuestData, &Q::FlagCaptureQuestState::FlagsCaptured>(s, "flag-capture", C::HighlightPlayButton));
    a.push_back(Fixed<MakeCardUpgradeQuestData, &Q::MakeCardUpgradeQuestState::CardsUpgraded>(s, "default", C::GoToCollectionForUpgrade));
    a.push_back(Fixed<DefeatAnyUnitsQuestData, &Q::DefeatAnyUnitsQuestState::DefeatCount>(s, "default", C::HighlightPlayButton));
    a.push_back(Fixed<DefeatUnitsWhitCardTypeQuestData, &Q::DefeatUnitsWhitCardTypeQuestState::DefeatCount>(s, "default", C::HighlightPlayButton));
    a.push_back(std::make_unique<KindAdapter<WinInBattleLocationQuestData, &Q::WinInBattleLocationQuestState::BattlesWonCount>>(
        s, [](const auto& x) { return x.BattleLocationCode.value_or(std::string()); }, C::HighlightPlayButton));
    a.push_back(Fixed<PlayCardWithCardTypeQuestData, &Q::PlayCardWithCardTypeQuestState::PlayCount>(s, "default", C::GoToCollectionForSort));
    a.push_back(Fixed<WinByEarningPointsQuestData, &Q::WinByEarningPointsQuestState::WinCount>(s, "default", C::GoToBattleVariants));
    a.push_back(std::make_unique<KindAdapter<DefeatSquadQuestData, &Q::DefeatSquadQuestState::DefeatCount>>(
        s, [](const auto& x) { return x.SquadCode.value_or(std::string()); }, C::HighlightPlayButton));
    a.push_back(Fixed<WinByCapturingAllFlagsQuestData, &Q::WinByCapturingAllFlagsQuestState::BattlesWonCount>(s, "flag-capture", C::HighlightPlayButton));
    a.push_back(Fixed<CaptureOpponentsFlagQuestData, &Q::CaptureOpponentsFlagQuestState::CountOfCapturedFlags>(s, "flag-capture", C::HighlightPlayButton));
    a.push_back(Fixed<WinByDefeatingAllEnemySquadsQuestData, &Q::WinByDefeatingAllEnemySquadsQuestState::BattlesWonCount>(s, "default", C::HighlightPlayButton));
    a.push_back(Fixed<WinBeforeTimeRunsOutQuestData, &Q::WinBeforeTimeRunsOutQuestState::BattlesWonCount>(s, "default", C::HighlightPlayButton));
    a.push_back(std::make_unique<KindAdapter<WinBattleWithCardQuestData, &Q::WinBattleWithCardQuestState::BattlesWonWithCardCount>>(
        s, [](const auto& x) { return x.CardCode.value_or(std::string()); }, C::GoToCollectionToSpecificCard));
    a.push_back(std::make_unique<KindAdapter<PlaySquadQuestData, &Q::PlaySquadQuestState::NumberOfUses>>(
        s, [](const auto& x) { return x.CardCode.value_or(std::string()); }, C::GoToCollectionToSpecificCard));
    a.push_back(std::make_unique<KindAdapter<PlayInBattleModeQuestData, &Q::PlayInBattleModeQuestState::BattlesPlayedInGameMode>>(
        s, [](const auto& x) { return ToString(x.BattleMode); }, C::GoToBattleVariants));
    a.push_back(std::make_unique<KindAdapter<WinInBattleModeQuestData, &Q::WinInBattleModeQuestState::BattlesWonInGameMode>>(
        s, [](const auto& x) { return ToString(x.BattleMode); }, C::GoToBattleVariants));
    a.push_back(Fixed<WatchAdsQuestData, &Q::WatchAdsQuestState::AdsViewed>(s, "AdsIcon", C::Default));
    a.push_back(Fixed<AddFriendQuestData, &Q::AddFriendQuestState::Count>(s, "Friend", C::GoToFriends));
    a.push_back(Fixed<WinBattleQuestData, &Q::WinBattleQuestState::Count>(s, "default", C::Default));
    a.push_back(Fixed<PlayBattleQuestData, &Q::PlayBattleQuestState::Count>(s, "default", C::Default));
    a.push_back(Fixed<SpendGoldQuestData, &Q::SpendGoldQuestState::Count>(s, "default", C::Default));
    a.push_back(Fixed<SpendGemsQuestData, &Q::SpendGemsQuestState::Count>(s, "default", C::Default));
    a.push_back(Fixed<OpenChestQuestData, &Q::OpenChestQuestState::Count>(s, "default", C::Default));
    return a;
}

UIQuestFactory::UIQuestFactory(QuestDirector& questDirector, IQuestTileFactory& tiles, std::vector<IQuestUIAdapter*> adapters)
    : questDirector_(questDirector), tiles_(tiles) {
    for (auto* adapter : adapters) adapters_.emplace_back(adapter->GetDataType(), adapter);
}

IQuestUIAdapter* UIQuestFactory::AdapterOf(const BaseQuestSettings& settings) const {
    const std::type_index type = typeid(settings);
    for (const auto& [t, a] : adapters_)
        if (t == type) return a;
    return nullptr;
}

bool UIQuestFactory::TryGetQuestUIInfo(const BaseQuestData& data, QuestItemUIInfo& info) {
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
    auto general = [](float v) {
        std::ostringstream out;
        out << v;
        return out.str();
    };
    if (_progressText) _progressText->text = general(currentProgress) + "/" + general(targetProgress);
    if (_nameQuestText) _nameQuestText->text = nameQuest;
    const float ratio = targetProgress != 0 ? currentProgress / targetProgress : 1.0f;
    if (_progressSlider) _progressSlider->SetValue(ratio);
    const bool done = ratio >= 1;
    if (_fillerImage) _fillerImage->color = done ? _completedQuestFillerColor : _inProgressQuestFillerColor;
    if (_backgroundQuestImage) _backgroundQuestImage->sprite = done ? _completedQuestBGSprite : _inProgressQuestBGSprite;
    if (_progressText) _progressText->color = done ? _completedTextColor : _inProgressTextColor;
}

}  // namespace Halvrek::Client::Quests
