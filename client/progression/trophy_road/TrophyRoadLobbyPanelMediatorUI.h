#pragma once
// The trophy road panel: builds the records of the list's cells (one per arena, then the endless
// cell), is the list's cell source, scrolls to the player's position when it opens (playing a newly
// reached arena's unlock the first time), claims reached rewards through the trophy road service and
// plays the rewards the model reports as applied. It changes the model only through TrophyRoadSystem.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadEndlessItemUI.h"
#include "client/progression/trophy_road/TrophyRoadItemUI.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelViewUI.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/RewardAnimationDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shell/util/RewardIssueSignals.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client::Progression {

// The reward presentations the panel asks the lobby for.
using Client::ShowIssueAccessMapAnimationSignal;
using Client::ShowIssueAccessToQuestsAnimationSignal;
using Client::ShowIssueCardAnimationSignal;
using Client::ShowIssueEmojiAnimationSignal;
using Client::ShowIssueRuneAnimationSignal;
// The panel closed through its navigation.
using Client::CloseTrophyRoadPanelSignal;

// The loaded cell templates (the panel also asks them for lengths).
class ITrophyRoadCellTemplates {
public:
    virtual ~ITrophyRoadCellTemplates() = default;
    [[nodiscard]] virtual TrophyRoadItemUI* LoadArenaCell() = 0;          // "UI/TrophyRoadItemUI"
    [[nodiscard]] virtual TrophyRoadEndlessItemUI* LoadEndlessCell() = 0;  // "UI/TrophyRoadEndlessItemUI"
    // "UI/TrophyRoadThemedArena/ArenaLevel_" + the level; none when missing or without the art.
    [[nodiscard]] virtual TrophyRoadThemedArena* LoadThemedArena(int32_t arenaLevel) {
        (void)arenaLevel;
        return nullptr;
    }
};

class TrophyRoadLobbyPanelMediatorUI final : public UI::BaseMediatorUI<TrophyRoadLobbyPanelViewUI>, public IRecycledCellSource {
public:
    static constexpr const char* OnClickLockedRewardMessage = "TrophyRoad/OnClickLockedReward";
    static constexpr const char* TrophyRoadItemUiKey = "UI/TrophyRoadItemUI";
    static constexpr const char* TrophyRoadEndlessItemUiKey = "UI/TrophyRoadEndlessItemUI";
    // + the arena's level: the art of a themed arena.
    static constexpr const char* ThemedArenaKeyPrefix = "UI/TrophyRoadThemedArena/ArenaLevel_";

    struct Services {
        ILobbyConductorUI& lobbyConductor;
        Client::Services::TrophyRoadSystem& trophyRoadSystem;
        ILobbySpritesProvider& spritesProvider;
        IUIRewardFactory& rewardFactory;
        IInformerRewardFactory& informerFactory;
        Signals::SignalHub& signalBus;
        IBackgroundAudio& backgroundAudio;
        UIAudioController& rewardAudio;
        Tasks::StepRoutines& stepRoutineHolder;
        Client::Services::PlayerResourceDirector& playerResources;
        ILobbySettingsProvider& lobbySettings;
        Client::Services::IMetaModelFeed& metaModelDirector;
        UIAudioController& cellAudio;
        Cards::CardsDirector& cardsDirector;
        IUIDataProvider& uiDataProvider;
        ITrophyRoadCellTemplates& templates;
        IRewardPanels& rewardPanels;
        Engine::TweenManager& tweens;
    };

    TrophyRoadLobbyPanelMediatorUI(TrophyRoadLobbyPanelViewUI& view, Services services);
    ~TrophyRoadLobbyPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void Dispose() override;

    int32_t GetNumberOfCells(RecycledCellList& list) override;
    float GetCellViewSize(RecycledCellList& list, int32_t dataIndex) override;
    RecycledCellView* GetCellView(RecycledCellList& list, int32_t dataIndex, int32_t cellIndex) override;

    void ClickNavigationButton(UINavigationAction action);
    void ClickTrophyInformer();
    void ClickFirstAvailableRewardInformer();
    void ShowArenaInfo(int32_t arenaID);
    void OnClickLockedReward();
    void RewardButtonClicked(Client::Services::TrophyRoadRewardId rewardId, Engine::Transform& rewardItemRoot);
    void OnApplyRewardGroup(const std::vector<SharedLogic::Source::RewardData::RewardGroup>& groups, int32_t visualId);

    void UpdateTrophyRoadData();
    // The themed arenas' art, one slot per arena (empty without a themed picture or art).
    void WarmArenas();
    [[nodiscard]] TrophyRoadThemedArena* GetArenaWithAnimation(int32_t arenaIndex) const;
    // Every art's clip time follows its position between the screen's bounds.
    void OnScrollRectChanged();
    void UpdateView(bool updateInNextFrame);
    [[nodiscard]] float GetTrophyPosition() const;
    static bool ContainsAvailableReward(const std::vector<RewardState>& states, int32_t& index);

    [[nodiscard]] const std::vector<std::shared_ptr<TrophyRoadDataUI>>& Records() const { return trophyRoadsData; }
    [[nodiscard]] bool OpeningRoutineRunning() const;

private:
    void OnClickBackButton();
    void SubscribeRewards(SharedLogic::MetaModels::MetaModel* model);
    void PlayRewardAnimation(const SharedLogic::Source::RewardData::BaseReward& reward);
    void UpdateOrAdd(size_t index, TrophyRoadDataUI record);
    [[nodiscard]] bool IsThemed(int32_t arenaIndex) const;
    [[nodiscard]] Mathf::Vector3 RewardStart() const;
    Tasks::Task<void> SetScrollPosition();
    Tasks::Task<void> UpdateViewLater();
    void DoUpdateView();
    void ChooseArenaMarkers(TrophyRoadItemUI& cell, const TrophyRoadDataUI& record);
    void ChooseEndlessMarkers(TrophyRoadEndlessItemUI& cell);

    Services s_;
    RewardAnimationDirector rewardAnimationDirector;
    Engine::Ref<Engine::Transform> rewardItemRoot;
    std::optional<Tasks::StepRoutines::RoutineId> scrollRoutine;
    bool cancelScrollToCurrentPosition = false;
    TrophyRoadItemUI* trophyRoadItemTemplate = nullptr;
    TrophyRoadEndlessItemUI* trophyRoadEndlessItemTemplate = nullptr;
    std::vector<std::shared_ptr<TrophyRoadDataUI>> trophyRoadsData;
    std::vector<Engine::Ref<TrophyRoadThemedArena>> themedArenas;
    SharedLogic::MetaModels::MetaModel* subscribedModel_ = nullptr;
    uint64_t rewardToken_ = 0;
    Signals::SignalSubscription modelUpdated_;
    std::vector<Tasks::Task<void>> pendingViews_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Progression
