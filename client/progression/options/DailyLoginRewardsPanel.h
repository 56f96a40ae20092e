#pragma once
// The daily login rewards panel: one tile per day of the current cycle with that day's reward and its
// obtained, ready or not-available look; the ready reward is claimed through the daily-login service
// and flies in from its tile when the model reports it applied. Drags that start on a tile scroll the
// list.
#include <functional>
#include <string>
#include <vector>

#include "client/progression/trophy_road/CardStripServices.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/services/DailyLoginDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/RewardAnimationDirector.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/ui/MediatorUI.h"

namespace Halvrek::Client::Progression {

// A button's press and release scales.
class TweenedButton final : public Engine::Cloneable<TweenedButton> {
public:
    float buttonDownScale = 0.96f, buttonUpScale_1 = 1.04f, buttonUpScale_2 = 1.0f;
};

class DailyLoginRewardsItemUI final : public Engine::Behaviour<DailyLoginRewardsItemUI> {
public:
    Engine::RectTransform* _rewardsRoot = nullptr;
    std::string _activeBGSprite, _inactiveBGSprite;
    ::Halvrek::UI::Text* _daysText = nullptr;
    ::Halvrek::UI::Image* _backGroundImage = nullptr;
    Engine::RectTransform* _obtainedStateRoot = nullptr;
    Engine::RectTransform* _notAvailableStateRoot = nullptr;
    ::Halvrek::UI::Button* _claimButton = nullptr;

    HandlerList<DailyLoginRewardsItemUI&> OnClickClaim;
    HandlerList<const PointerEventData&, DailyLoginRewardsItemUI&> OnPointerUpHandler, OnPointerDownHandler, OnBeginDragHandler,
        OnDragHandler, OnEndDragHandler;

    // A clone takes its widgets from its own objects of the fields' names; a field with no such object
    // keeps its reference.
    void Awake() override;
    void Start() override;
    void OnPointerDown(const PointerEventData& e) { OnPointerDownHandler.Invoke(e, *this); }
    void OnPointerUp(const PointerEventData& e) { OnPointerUpHandler.Invoke(e, *this); }
    void OnBeginDrag(const PointerEventData& e) { OnBeginDragHandler.Invoke(e, *this); }
    void OnDrag(const PointerEventData& e) { OnDragHandler.Invoke(e, *this); }
    void OnEndDrag(const PointerEventData& e) { OnEndDragHandler.Invoke(e, *this); }

    void SetDaysHeader(int32_t dayNumber);
    [[nodiscard]] Engine::RectTransform* GetRewardsRoot() const { return _rewardsRoot; }
    void SetupObtainedViewState() { Look(_inactiveBGSprite, true, false, false); }
    void SetupReadyToClaimViewState() { Look(_activeBGSprite, false, true, false); }
    void SetupNotAvailableViewState() { Look(_inactiveBGSprite, false, false, true); }

private:
    void Look(const std::string& bg, bool obtained, bool claim, bool notAvailable);
    bool started_ = false;
};

class DailyLoginRewardsPanelViewUI final : public Engine::Cloneable<DailyLoginRewardsPanelViewUI, ::Halvrek::Client::UI::BaseViewUI> {
public:
    ::Halvrek::UI::Text* _panelHeader = nullptr;
    ::Halvrek::UI::ScrollRect* _scrollRect = nullptr;
    ITokenDoublersAnimationUI* _tokenDoublersAnimationUI = nullptr;
    ICurrencyDisplayUI* _currencyDisplayUi = nullptr;
    std::vector<NavigationButton*> _panelButtons;
    HandlerList<UINavigationAction> OnClickNavigationButton;

    // A clone takes its header and scroll list from its own objects of the fields' names, the list's
    // content from the list's "Content" object (a field with no such object keeps its reference), and
    // its navigation buttons from below it when it has any.
    void Awake() override;
    void Start() override;
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    [[nodiscard]] Engine::RectTransform* GetItemsRoot() const { return _scrollRect ? _scrollRect->content : nullptr; }
    void UpdateHeaderCounter(int32_t countDays);
    void OnScrollPointerDown(const PointerEventData&);
    void OnScrollBeginDrag(const PointerEventData& e);
    void OnScrollDrag(const PointerEventData& e);
    void OnScrollEndDrag(const PointerEventData& e);
    void SetContentPosition(float widthFactor);

private:
    bool dragging_ = false;
    Mathf::Vector2 last_;
    bool started_ = false;
};

// The reward factory's daily-login items and the tile template.
class IDailyLoginItems {
public:
    virtual ~IDailyLoginItems() = default;
    virtual bool TryGetUIItemForDailyLoginReward(const SharedLogic::Source::RewardData::BaseReward& reward, Engine::Transform* root,
                                                 ProgressRewardItemUI*& item) = 0;
    // "UI/DailyLoginRewardsItemUI", instantiated with its dependencies.
    virtual DailyLoginRewardsItemUI* InstantiateTile() = 0;
};

class DailyLoginRewardsPanelMediatorUI final : public UI::BaseMediatorUI<DailyLoginRewardsPanelViewUI> {
public:
    static constexpr const char* DailyLoginRewardsItemUIAddress = "UI/DailyLoginRewardsItemUI";

    struct Services {
        IDailyLoginItems& items;
        Client::Services::DailyLoginDirector& dailyLoginDirector;
        ILobbyConductorUI& lobbyConductor;
        IRewardPanels& rewardPanels;
        Signals::SignalHub& signalBus;
        Client::Services::IMetaModelFeed& metaModelDirector;
        Client::Services::PlayerResourceDirector& playerResources;
        UIAudioController& uiAudio;
        Tasks::FrameLoop& loop;
    };

    DailyLoginRewardsPanelMediatorUI(DailyLoginRewardsPanelViewUI& view, Services services);
    ~DailyLoginRewardsPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Dispose() override;

    void OnClickNavigationButton(UINavigationAction action);
    void OnClickItemUI(DailyLoginRewardsItemUI& item);
    void UpdateItemsView();
    void OnApplyRewardGroup(const std::vector<SharedLogic::Source::RewardData::RewardGroup>& groups, int32_t visualId);
    void ProceedRewardAudio(SharedLogic::Source::RewardData::RewardType rewardType) { s_.uiAudio.PlayClickRewardSound(rewardType); }

    [[nodiscard]] const std::vector<DailyLoginRewardsItemUI*>& Tiles() const { return dailyLoginItems; }
    [[nodiscard]] const std::vector<ProgressRewardItemUI*>& RewardItems() const { return rewardItems; }

private:
    void FillDailyLoginRewards();
    bool TryCreateRewardItem(const SharedLogic::Source::RewardData::BaseReward& reward, Engine::RectTransform* root,
                             ProgressRewardItemUI*& item);
    void ProceedRewardAnimation(const SharedLogic::Source::RewardData::BaseReward& reward, Mathf::Vector3 position);
    void Unsubscribe();
    void StartModeTracking(DailyLoginRewardsItemUI& tile);

    Services s_;
    RewardAnimationDirector rewardAnimationDirector;
    std::vector<DailyLoginRewardsItemUI*> dailyLoginItems;
    std::vector<ProgressRewardItemUI*> rewardItems;
    SharedLogic::MetaModels::MetaModel* model_ = nullptr;
    uint64_t rewardToken_ = 0, dailyToken_ = 0;
    struct Tracking {
        int up = 0, begin = 0, drag = 0, end = 0;
    };
    std::map<DailyLoginRewardsItemUI*, Tracking> tracking_;
};

}  // namespace Halvrek::Client::Progression
