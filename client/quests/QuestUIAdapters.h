/*
 * Splits the work of describing a quest into three layers. BaseQuestUIAdapterCore holds the rules
 * that don't depend on the kind, BaseQuestUIAdapter adds the typed reading of data, state and one
 * progress counter, and a macro declares a final class per kind on top. UIQuestFactory sees them
 * through IQuestUIAdapter, and the adapter checks the object's type again with dynamic_cast.
 * Adapters keep no quest data between calls, so a caller has to ask again after progress changes.
 */
#pragma once
// The display records of quests for the quest tiles, the card details and the battle results: one
// adapter per quest kind reads its progress, icon, background, availability and click action, and
// UIQuestFactory turns a quest code into a record or a filled quest tile. CardInfoQuestStateHandlerUI
// is a quest's progress row on the card details.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "client/progression/quests/QuestItemUIInfo.h"
#include "client/quests/QuestDirector.h"
#include "client/quests/QuestKinds.h"
#include "platform/engine/GameObject.h"
#include "platform/msgpack/TimeSpan.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Quests {

// The tiles of the quests screen show what these adapters fill in.
using Progression::ClickQuestType;
using Progression::QuestItemUIInfo;

// Picked by BackgroundType for a quest that has a state; a planned quest gets Locked.
enum class QuestBGType : int32_t { Default = 0, Claim = 1, Warpass = 2, Locked = 3 };
[[nodiscard]] std::string_view QuestBGTypeName(QuestBGType type);

// PrevProgress is the counter from before the battle and CurrentProgress the predicted one, capped
// at MaxProgress. isComplete comes from the quest's state, not from these numbers.
struct QuestItemBattleUIInfo {
    std::string Description;
    float CurrentProgress = 0;
    float PrevProgress = 0;
    float MaxProgress = 0;
    bool isComplete = false;
};

// The quest atlas' sprites (the shell's common sprites provider).
class IQuestSprites {
public:
    virtual ~IQuestSprites() = default;
    // "QuestIcon_" + key, else "QuestIcon_default".
    virtual std::optional<std::string> GetQuestIconSprite(const std::string& key) = 0;
    // "QuestBG_" + the name of the background type.
    virtual std::optional<std::string> GetQuestBGSprite(std::string_view typeName) = 0;
};

// The quest tile of the quests screen.
class IQuestItemUI {
public:
    virtual ~IQuestItemUI() = default;
    virtual void Init(const std::string& code) = 0;
    // The callback is passed by value, so a tile can keep it after the call returns.
    virtual void UpdateView(const std::string& code, const QuestItemUIInfo& info, bool passIsActive,
                            std::function<void()> timerEndCallback) = 0;
};
// Makes a quest tile from the template of the key; none when it cannot.
class IQuestTileFactory {
public:
    virtual ~IQuestTileFactory() = default;
    // UIQuestFactory passes the pointer on to its caller and doesn't delete it; null makes
    // TryGetQuestUIItem return false.
    virtual IQuestItemUI* CreateQuestTile(const std::string& templateKey) = 0;
};

class IQuestUIAdapter {
public:
    virtual ~IQuestUIAdapter() = default;
    // The key is the settings class, not the quest data class, so running and planned quests share
    // one lookup.
    [[nodiscard]] virtual std::type_index GetDataType() const = 0;
    virtual bool TryGetUIInfo(const BaseQuestData& data, QuestItemUIInfo& info) = 0;
    virtual bool TryGetBattleUIInfo(const BaseQuestData& data, QuestItemBattleUIInfo& info) = 0;
    // isWarpass is a separate argument because there is no quest state to read it from.
    virtual bool TryGetPlannedUIInfo(const BaseQuestSettings& settings, bool isWarpass, QuestItemUIInfo& info) = 0;
};

// The collaborators of every adapter.
struct QuestUIAdapterServices {
    // These are references, so the services must outlive each adapter; copying the struct copies
    // no service.
    IQuestSprites& commonSpritesProvider;
    IQuestSpecialEvents& specialEventsManager;
    WarPass::WarPassSystem& warPassSystem;
    QuestDirector& questDirector;
    Services::IMetaClock& timeDirector;
};

// The kind-independent adapter over quest data of class TData.
class BaseQuestUIAdapterCore {
public:
    static constexpr std::string_view DescriptionLocalizationKey = "Quest/Description/";
    static constexpr std::string_view DefaultIconKey = "default";
    explicit BaseQuestUIAdapterCore(const QuestUIAdapterServices& services) : services(services) {}

protected:
    [[nodiscard]] std::string GetLocalizedDescription(const std::string& code) const;
    [[nodiscard]] QuestBGType BackgroundType(const BaseQuestSettings& settings, const BaseQuestState& state) const;
    [[nodiscard]] bool IsActive(const BaseQuestSettings& settings, const BaseQuestState& state) const;
    bool TryGetUnlockTimer(const BaseQuestSettings& settings, bool planned, Wire::TimeSpan& span) const;
    [[nodiscard]] bool EventIsActive(const BaseQuestSettings& settings) const;

    // A copy, so the struct given to the constructor may be a temporary.
    QuestUIAdapterServices services;
};

// Counter is a pointer to an int32_t member of the state class, fixed at compile time. FlagCapture
// passes &Q::FlagCaptureQuestState::FlagsCaptured, so State()->*Counter reads FlagsCaptured, and a
// kind with another counter name needs no reading code of its own.
template <class TData, int32_t TData::StateType::*Counter>
class BaseQuestUIAdapter : public BaseQuestUIAdapterCore, public IQuestUIAdapter {
public:
    using Settings = typename TData::SettingsType;
    using BaseQuestUIAdapterCore::BaseQuestUIAdapterCore;

    [[nodiscard]] std::type_index GetDataType() const override { return typeid(Settings); }

    bool TryGetUIInfo(const BaseQuestData& base, QuestItemUIInfo& info) override {
        info = {};
        // A quest of another kind makes the cast null, and State() may be null too; both end in
        // false with an empty record. GetProgress relies on this check.
        const auto* data = dynamic_cast<const TData*>(&base);
        const auto* state = data ? data->State() : nullptr;
        if (!data || !state) return false;
        const std::string code = data->GetCode();
        info.Description = GetLocalizedDescription(code);
        info.TokenReward = data->Settings.Tokens;
        // A missing sprite becomes an empty name, and the rest of the record is still filled.
        info.BGSprite = services.commonSpritesProvider.GetQuestBGSprite(QuestBGTypeName(BackgroundType(data->Settings, *state)))
                            .value_or(std::string());
        info.QuestIcon = services.commonSpritesProvider.GetQuestIconSprite(GetQuestIcon(data->Settings)).value_or(std::string());
        // The order is previous, current, maximum. All three are floats, so a swap would compile
        // unnoticed.
        GetProgress(*data, info.PrevProgress, info.CurrentProgress, info.MaxProgress);
        info.isComplete = state->IsComplete;
        info.isWarPassQuest = state->IsWarpass;
        info.isViewedQuest = state->IsViewedQuest;
        // isActiveQuest also needs a running event, while isAvailable looks at the war pass alone.
        // An event quest outside the pass whose event isn't running is available but not active.
        info.isActiveQuest = IsActive(data->Settings, *state);
        info.isAvailable = !state->IsWarpass || services.warPassSystem.PremiumPassIsActive();
        info.clickQuestType = GetClickQuestType();
        return true;
    }
    bool TryGetBattleUIInfo(const BaseQuestData& base, QuestItemBattleUIInfo& info) override {
        info = {};
        const auto* data = dynamic_cast<const TData*>(&base);
        const auto* state = data ? data->State() : nullptr;
        if (!data || !state) return false;
        info.Description = GetLocalizedDescription(data->GetCode());
        GetPredictedProgress(*data, info.PrevProgress, info.CurrentProgress, info.MaxProgress);
        // A prediction can run past the target: with a target of 5, 3 before the battle and 7
        // predicted, the record says 3, 5, 5. TryGetUIInfo applies no such cap.
        info.CurrentProgress = std::min(info.CurrentProgress, info.MaxProgress);
        info.isComplete = state->IsComplete;
        return true;
    }
    bool TryGetPlannedUIInfo(const BaseQuestSettings& base, bool isWarpass, QuestItemUIInfo& info) override {
        info = {};
        const auto* settings = dynamic_cast<const Settings*>(&base);
        if (!settings) return false;
        info.Description = GetLocalizedDescription(settings->Code.value_or(std::string()));
        info.TokenReward = settings->Tokens;
        // Fixed here because BackgroundType needs a state, which a planned quest doesn't have.
        info.BGSprite = services.commonSpritesProvider.GetQuestBGSprite(QuestBGTypeName(QuestBGType::Locked)).value_or(std::string());
        info.isWarPassQuest = isWarpass;
        // Without a timer, as for Special quests, the flag is false and UnlockTimeSpan is zero.
        // Progress, icon and click action keep their defaults.
        info.IsNeedStartTimer = TryGetUnlockTimer(*settings, true, info.UnlockTimeSpan);
        info.isPlanned = true;
        return true;
    }

protected:
    [[nodiscard]] virtual std::string GetQuestIcon(const Settings&) const { return std::string(DefaultIconKey); }
    [[nodiscard]] virtual ClickQuestType GetClickQuestType() const { return ClickQuestType::Default; }
    // State() must not be null here. The int32_t counters become floats, which are exact up to
    // 16777216.
    virtual void GetProgress(const TData& data, float& previous, float& current, float& maximum) const {
        previous = static_cast<float>(data.StateBeforeBattle.*Counter);
        current = static_cast<float>(data.State()->*Counter);
        maximum = static_cast<float>(data.Settings.Count);
    }
    // Differs from GetProgress in the middle value, which comes from PredictedState and so doesn't
    // depend on State() having caught up with the battle.
    virtual void GetPredictedProgress(const TData& data, float& previous, float& current, float& maximum) const {
        previous = static_cast<float>(data.StateBeforeBattle.*Counter);
        current = static_cast<float>(data.PredictedState.*Counter);
        maximum = static_cast<float>(data.Settings.Count);
    }
};

// The adapter of one quest kind, under the name the screens' factory knows it by; its icon key and
// click action are the kind's.
#define HALVREK_QUEST_UI_ADAPTER(Name, Kind, CounterMember)                                                  \
    class Name final : public BaseQuestUIAdapter<Kind##QuestData, &Q::Kind##QuestState::CounterMember> {   \
    public:                                                                                                 \
        explicit Name(const QuestUIAdapterServices& services);                                              \
        ~Name() override;                                                                                   \
        Name(const Name&) = delete;                                                                         \
        Name& operator=(const Name&) = delete;                                                              \
                                                                                                            \
    protected:                                                                                              \
        [[nodiscard]] std::string GetQuestIcon(const Settings& settings) const override;                    \
        [[nodiscard]] ClickQuestType GetClickQuestType() const override;                                    \
    }

// Each row gives the class, the kind and the counter. The kind is pasted into type names, so
// FlagCapture gives FlagCaptureQuestData and Q::FlagCaptureQuestState.
HALVREK_QUEST_UI_ADAPTER(FlagCaptureQuestUIAdapter, FlagCapture, FlagsCaptured);
HALVREK_QUEST_UI_ADAPTER(MakeCardUpgradeQuestUIAdapter, MakeCardUpgrade, CardsUpgraded);
// Serves DefeatAnyUnits; the similarly named DefeatSquadsQuestUIAdapter serves DefeatSquad.
HALVREK_QUEST_UI_ADAPTER(DefeatSquadsUIAdapter, DefeatAnyUnits, DefeatCount);
HALVREK_QUEST_UI_ADAPTER(DefeatUnitsWhitCardTypeQuestUIAdapter, DefeatUnitsWhitCardType, DefeatCount);
HALVREK_QUEST_UI_ADAPTER(WinInBattleLocationQuestUIAdapter, WinInBattleLocation, BattlesWonCount);
HALVREK_QUEST_UI_ADAPTER(WinByCapturingAllFlagsQuestUIAdapter, WinByCapturingAllFlags, BattlesWonCount);
HALVREK_QUEST_UI_ADAPTER(PlayCardWithCardTypeQuestUIAdapter, PlayCardWithCardType, PlayCount);
HALVREK_QUEST_UI_ADAPTER(WinByEarningPointsQuestUIAdapter, WinByEarningPoints, WinCount);
HALVREK_QUEST_UI_ADAPTER(DefeatSquadsQuestUIAdapter, DefeatSquad, DefeatCount);
HALVREK_QUEST_UI_ADAPTER(WinByDefeatingAllEnemySquadsQuestUIAdapter, WinByDefeatingAllEnemySquads, BattlesWonCount);
HALVREK_QUEST_UI_ADAPTER(WinBeforeTimeRunsOutQuestUIAdapter, WinBeforeTimeRunsOut, BattlesWonCount);
HALVREK_QUEST_UI_ADAPTER(CaptureOpponentsFlagQuestUIAdapter, CaptureOpponentsFlag, CountOfCapturedFlags);
HALVREK_QUEST_UI_ADAPTER(WinBattleWithCardQuestUIAdapter, WinBattleWithCard, BattlesWonWithCardCount);
HALVREK_QUEST_UI_ADAPTER(PlaySquadQuestUIAdapter, PlaySquad, NumberOfUses);
HALVREK_QUEST_UI_ADAPTER(PlayInBattleModeQuestUIAdapter, PlayInBattleMode, BattlesPlayedInGameMode);
HALVREK_QUEST_UI_ADAPTER(WinInBattleModeQuestUIAdapter, WinInBattleMode, BattlesWonInGameMode);
HALVREK_QUEST_UI_ADAPTER(WatchAdsQuestUIAdapter, WatchAds, AdsViewed);
// Count here is the progress counter in the state class. The target is a different Count, the one
// GetProgress reads from the settings.
HALVREK_QUEST_UI_ADAPTER(AddFriendQuestUIAdapter, AddFriend, Count);
HALVREK_QUEST_UI_ADAPTER(OpenChestQuestUIAdapter, OpenChest, Count);
HALVREK_QUEST_UI_ADAPTER(SpendGemsQuestUIAdapter, SpendGems, Count);
HALVREK_QUEST_UI_ADAPTER(SpendGoldQuestUIAdapter, SpendGold, Count);
HALVREK_QUEST_UI_ADAPTER(WinBattleQuestUIAdapter, WinBattle, Count);
HALVREK_QUEST_UI_ADAPTER(PlayBattleQuestUIAdapter, PlayBattle, Count);
#undef HALVREK_QUEST_UI_ADAPTER

// The 23 adapters in the director's processor order.
[[nodiscard]] std::vector<std::unique_ptr<IQuestUIAdapter>> CreateQuestUIAdapters(const QuestUIAdapterServices& services);

// Owns neither the director, the tile factory nor the adapters, so they all must outlive it.
class UIQuestFactory {
public:
    // One template serves all quest kinds; the record makes the tiles differ.
    static constexpr std::string_view QuestUIItemAddress = "UI/Quest/Default";
    UIQuestFactory(QuestDirector& questDirector, IQuestTileFactory& tiles, std::vector<IQuestUIAdapter*> adapters);

    // False leaves tile null; true means a tile was created, initialised and filled.
    bool TryGetQuestUIItem(const std::string& code, bool passIsActive, std::function<void()> timerEndCallback,
                           bool isPlannedQuest, IQuestItemUI*& tile);
    bool TryGetQuestUIInfo(const std::string& code, bool isPlannedQuest, QuestItemUIInfo& info);
    bool TryGetQuestUIInfo(const BaseQuestData& data, QuestItemUIInfo& info);
    bool TryGetPlannedQuestUIInfo(const BaseQuestSettings& settings, bool isWarpass, QuestItemUIInfo& info);
    bool TryGetQuestBattleUIInfo(const std::string& code, QuestItemBattleUIInfo& info);
    bool TryGetQuestBattleUIInfo(const BaseQuestData& data, QuestItemBattleUIInfo& info);

private:
    [[nodiscard]] IQuestUIAdapter* AdapterOf(const BaseQuestSettings& settings) const;
    QuestDirector& questDirector_;
    IQuestTileFactory& tiles_;
    // Filled once in the constructor and searched from the front on each lookup.
    std::vector<std::pair<std::type_index, IQuestUIAdapter*>> adapters_;
};

// The widget pointers start as null and SetupQuestProgress tests each before use, so a row may
// lack some of them.
class CardInfoQuestStateHandlerUI : public Engine::Component {
public:
    ::Halvrek::UI::Slider* _progressSlider = nullptr;
    ::Halvrek::UI::Text* _nameQuestText = nullptr;
    ::Halvrek::UI::Text* _progressText = nullptr;
    ::Halvrek::UI::Image* _fillerImage = nullptr;
    ::Halvrek::UI::Image* _backgroundQuestImage = nullptr;
    Mathf::Color _completedQuestFillerColor, _inProgressQuestFillerColor, _completedTextColor, _inProgressTextColor;
    std::string _completedQuestBGSprite, _inProgressQuestBGSprite;
    ::Halvrek::UI::UIEvent<std::string> OnClickQuestItem;

    void SetupQuestProgress(const std::string& questCode, float currentProgress, float targetProgress,
                            const std::string& nameQuest);
    void OnClick() {
        // Sends the code of the quest set up last, which is empty before the first
        // SetupQuestProgress.
        if (OnClickQuestItem.GetListenerCount() > 0) OnClickQuestItem.Invoke(questCode_);
    }

private:
    std::string questCode_;
};

}  // namespace Halvrek::Client::Quests
