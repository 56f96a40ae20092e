#pragma once
// The trophy road panel's view: the scrolling list of arena cells and the endless cell, the markers of
// the current and the highest trophies, the highest-rank box, the side informers that point to an
// off-screen current position or first claimable reward, the arena information box, and the scrolling.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadArenaRewardUI.h"
#include "client/progression/trophy_road/TrophyRoadAvailableCardsUI.h"
#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/ui/MediatorUI.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/msgpack/DateTime.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client::Progression {

// A side informer's reward picture.
class TrophyRoadRewardInformerUI final : public Engine::Cloneable<TrophyRoadRewardInformerUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    Engine::Transform* _rootReward = nullptr;
    ::Halvrek::UI::Button* _informerButton = nullptr;
    HandlerList<> OnInformerClicked;

    bool TrySetupInformer(const SharedLogic::Source::RewardData::BaseReward& reward, IInformerRewardFactory& factory,
                          const std::string& prefix, RewardForInformerItemUI*& item);
    void ClearInformer();
    [[nodiscard]] Engine::GameObject* InformerItem() const { return informerItem.Get(); }

private:
    Engine::Ref<Engine::GameObject> informerItem;
};

// The first claimable reward: the cell that holds it, its item's rect when the cell exists, and its
// length from the start of the cell.
struct RewardCellData {
    int32_t dataIndex = 0;
    Engine::RectTransform* root = nullptr;
    float scrollPositionOffset = 0;
    bool existReward = false;

    RewardCellData() = default;
    RewardCellData(int32_t index, Engine::RectTransform* r) : dataIndex(index), root(r), existReward(true) {}
    RewardCellData(int32_t index, Engine::RectTransform* r, float offset)
        : dataIndex(index), root(r), scrollPositionOffset(offset), existReward(true) {}
    RewardCellData(int32_t index, Engine::RectTransform* r, float offset, bool exists)
        : dataIndex(index), root(r), scrollPositionOffset(offset), existReward(exists) {}
};

class TrophyRoadLobbyPanelViewUI final : public Engine::Cloneable<TrophyRoadLobbyPanelViewUI, ::Halvrek::Client::UI::BaseViewUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    struct InformerData {
        ::Halvrek::UI::LayoutGroup* _rootLayotGroup = nullptr;
        Engine::GameObject* _trophyRoot = nullptr;
        ::Halvrek::UI::Text* _trophyText = nullptr;
        ::Halvrek::UI::Button* _trophyButton = nullptr;
        Engine::GameObject* _rewardRoot = nullptr;
        TrophyRoadRewardInformerUI* _rewardInformer = nullptr;
    };

    TrophyRoadLobbyPanelViewUI() = default;
    TrophyRoadLobbyPanelViewUI(const TrophyRoadLobbyPanelViewUI& other);

    HandlerList<> OnClickTrophyInformer, OnClickRewardInformer;
    HandlerList<UINavigationAction> OnClickNavigationButton;

    // Authored.
    Engine::GameObject* _currentProgressGO = nullptr;
    ::Halvrek::UI::Text* _currentProgressText = nullptr;
    TrophyRoadArenaRewardUI* _arenaReward = nullptr;
    Engine::RectTransform* _bgProgress = nullptr;
    IMessageDisplayUI* _messageDisplayUi = nullptr;
    ICurrencyDisplayUI* _currencyDisplayUi = nullptr;
    ::Halvrek::UI::ScrollRect* _scrollRect = nullptr;
    RecycledCellList* _trophyRoadScroller = nullptr;
    AnimationClipPlayer* _arenaUnclokAnimation = nullptr;
    Engine::RectTransform* _viewportRectTransform = nullptr;
    Engine::RectTransform* _centreRectTransform = nullptr;
    InformerData _leftInformer, _rightInformer;
    ITokenDoublersAnimationUI* tokenDoublersAnimationUI = nullptr;
    Engine::GameObject* _loaderGO = nullptr;
    ::Halvrek::UI::CanvasGroup* _bottomCanvasGroup = nullptr;
    Engine::RectTransform* _highestRankRoot = nullptr;
    ::Halvrek::UI::Text* _highestRankTrophy = nullptr;
    ::Halvrek::UI::Text* _highestRankDate = nullptr;
    Engine::Transform* _arenasPoolRoot = nullptr;
    float _animationOffset = 1;
    std::vector<NavigationButton*> navigationButtons;

    void Inject(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    void SetProviders(ILobbySettingsProvider& settings, ILobbySpritesProvider& sprites, float widthFactor);

    // Wires the navigation buttons, the scroll area and the informers (once).
    void Start() override;
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void OnDisable() override;

    void FadeBottom(bool state);
    void HideLoader();
    void UpdateDataPositions();
    void UpdateTextProgress(const Services::TrophyRoadSystem& trophyRoadSystem);
    void UpdateHighestRankData(int32_t currentTrophy, int32_t maxTrophy, Wire::DateTime maxTrophyData);
    // Take effect at the end of the frame.
    void SetDynamicProgressTarget(Engine::RectTransform* rect);
    void SetMaxTrophyProgressTarget(Engine::RectTransform* rect);
    void UpdateDynamicProgress();
    void SetUnreceivedRewardInformerView(const SharedLogic::Source::RewardData::BaseReward& reward, IInformerRewardFactory& factory);
    void ClearInformers();
    void GoToPosition(float position, bool withAnimation, bool inCenter = true);
    void GoToCurrentPosition(float position, bool withAnimation = true) { GoToPosition(position, withAnimation, true); }
    void GoToRewardPosition();
    void GoToArenaPosition(int32_t arenaIndex, float arenaOffset, bool isArenaUnlock);
    void ShowArenaInfo(int32_t arenaId, const std::vector<Services::ArenaModelAndSettings>& arenas, int32_t rating);
    void PlayArenaUnlockAnimation();
    void SetupAvailableCards(TrophyRoadAvailableCardsUI& strip);
    void Deinit();
    void CollectButtonsOnPanel();

    RewardCellData unreceivedRewardData;
    bool AccessToUpdateRewardInformer = true;

    [[nodiscard]] Engine::RectTransform* DynamicProgressTarget() const { return dynamicProgressTarget.Get(); }
    [[nodiscard]] Engine::RectTransform* MaxProgressTarget() const { return maxProgressTarget.Get(); }
    [[nodiscard]] Engine::RectTransform* ContentRect() const;
    [[nodiscard]] ILobbySettingsProvider* LobbySettings() const { return lobbySettingsProvider; }
    [[nodiscard]] ILobbySpritesProvider* LobbySprites() const { return lobbySpritesProvider; }

private:
    void UpdateInformers();
    // Whether a corner of the target lies in the viewport; else the informer on the target's side shows.
    void OverlapTest(Engine::RectTransform& target, Engine::GameObject* left, Engine::GameObject* right);
    void RewardTest(const RewardCellData& data, Engine::GameObject* left, Engine::GameObject* right);
    Tasks::Task<void> SetTargetAtEndOfFrame(Engine::Ref<Engine::RectTransform>* slot, Engine::RectTransform* rect);

    Engine::TweenManager* tweens_ = nullptr;
    ILobbySettingsProvider* lobbySettingsProvider = nullptr;
    ILobbySpritesProvider* lobbySpritesProvider = nullptr;
    Engine::TweenHandle anchorPosTween;
    Engine::TweenHandle bottomSequence;
    bool needUpdateBg = true;
    bool needUpdateReward = true;
    Engine::Ref<Engine::RectTransform> dynamicProgressTarget;
    Engine::Ref<Engine::RectTransform> maxProgressTarget;
    float widthFactor = 1;
    bool started_ = false;
    std::vector<Tasks::Task<void>> pendingTargets_;
};

}  // namespace Halvrek::Client::Progression
