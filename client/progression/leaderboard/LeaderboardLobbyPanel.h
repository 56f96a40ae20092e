/*
 * Splits a ranked list screen into a view, which holds the widgets and the fade state, and a
 * mediator, which holds the rows and serves them to a recycling list as its IRecycledCellSource.
 * Server entries become LeaderboardPlayerData rows, kept in one list for each board, and a single
 * pointer selects the list on display. Input travels the other way: rows and buttons publish
 * HandlerList events, and the mediator has matching entry points for actions, region changes and
 * row taps. The mediator reaches navigation, avatar icons and player data through references
 * bundled in its Services struct, so those objects have to outlive it.
 */
#pragma once
// The leaderboard panel: players ranked by trophies on the global board and on the board of the
// device's region, with the local player placed on each board, a pinned copy of the local player's
// row shown while that row is scrolled out of sight, and a tap on a row opening that player's profile.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/progression/trophy_road/CardStripServices.h"
#include "client/progression/trophy_road/TrophyRoadPanelServices.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/lobby/LeaderboardDirector.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::Progression {

using LeaderboardEntry = SharedLogic::Messages::LeaderboardEntry;

// A row ready for display, stored by value together with the entry it belongs to. Since position
// and arena count from 1, the default 0 in either lies outside the valid range and marks a row
// that has not been filled.
struct LeaderboardPlayerData {
    std::string userId;
    int32_t position = 0;  // 1-based rank shown
    std::string name;
    int32_t level = 0;
    int32_t arena = 0;  // 1-based
    int32_t trophy = 0;
    std::string avatar;
    bool isLocalPlayer = false;
    LeaderboardEntry leaderboardEntry;
};

// One value set covers both leaving the panel and moving within the list, so a single handler type
// can carry every button of the panel.
enum class LeaderboardAction : int32_t { OnClickBack = 0, OnClickHome = 1, OnClickBackToTop = 2, OnClickGoToCurrentPosition = 3 };

// The same component serves each button of the panel; what a given button means depends only on
// the value in _action, which is also the type its event passes on.
class LeaderboardButton final : public Engine::Cloneable<LeaderboardButton> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    LeaderboardAction _action = LeaderboardAction::OnClickBack;
    ::Halvrek::UI::Button* _button = nullptr;  // none: the button on the same object
    HandlerList<LeaderboardAction> OnLobbyLeaderboardActions;
    void Awake() override;
};

// What the panel asks of the lobby navigation and the UI data.
class ILeaderboardNavigation {
public:
    virtual ~ILeaderboardNavigation() = default;
    virtual void ClosePanel() = 0;
    virtual void OpenRemotePlayerProfilePanel(const std::string& userId) = 0;
};
class IAvatarIcons {
public:
    virtual ~IAvatarIcons() = default;
    // Turns a numeric avatar id into a string, the type in which a row stores its avatar.
    [[nodiscard]] virtual std::string GetAvatarIcon(int32_t avatarId) const = 0;
};

class LeaderboardPlayerItemUI final : public Engine::Cloneable<LeaderboardPlayerItemUI>, public RecycledCellView {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    static constexpr const char* Dashes = "---";
    ::Halvrek::UI::Text *_positionText = nullptr, *_nicknameText = nullptr, *_levelText = nullptr, *_arenaText = nullptr,
                        *_trophyText = nullptr;
    ::Halvrek::UI::Image* _foregroundImage = nullptr;
    std::string _activeForegroundSprite, _inactiveForegroundSprite;
    Engine::GameObject* _frameObject = nullptr;
    ::Halvrek::UI::Image* _frameImage = nullptr;
    std::vector<std::string> _frameSprites;  // at least four
    ::Halvrek::UI::Image* _avatarImage = nullptr;
    Engine::RectTransform* _rect = nullptr;  // the row's rectangle; its height is the row height

    // The row passes itself along, so one subscriber can serve many recycled rows and still know
    // which was touched. OnPointerUp differs from the rest in carrying no event data; a handler
    // that needs the position has to take it from one of the others.
    HandlerList<const PointerEventData&, LeaderboardPlayerItemUI*> OnPointerDown, OnBeginDrag, OnDrag, OnEndDrag;
    HandlerList<LeaderboardPlayerItemUI*> OnPointerUp;

    void SetupPlayerView(const LeaderboardPlayerData& row, int32_t maxEntries);
    // Deliberately empty: a refresh from the list redraws nothing, so changed data reaches the row
    // only by calling SetupPlayerView again.
    void RefreshCellView() override {}
    // The reference points into the row object, and rows are recycled. Copy the data if it has to
    // survive the row or its next reuse for another player.
    [[nodiscard]] const LeaderboardPlayerData& Data() const { return data_; }

private:
    LeaderboardPlayerData data_;
};

// The recycled-cell list with what the leaderboard needs beyond the trophy road's use.
class LeaderboardScroller : public RecycledCellList {
public:
    virtual void ClearAll() = 0;
    [[nodiscard]] virtual float NormalizedScrollPosition() const = 0;
    // A tweened jump placing the cell at the scroller offset (0: top, 0.5: middle of the viewport).
    virtual void JumpToDataIndex(int32_t dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, float tweenTime) = 0;
};

class LeaderboardLobbyPanelViewUI final : public Engine::Cloneable<LeaderboardLobbyPanelViewUI, UI::BaseViewUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    HandlerList<LeaderboardAction> OnClickButton;
    HandlerList<float> OnRegionSwitched;

    ::Halvrek::UI::Slider* _regionSlider = nullptr;
    ::Halvrek::UI::Text* _backgroundRegionText = nullptr;
    ::Halvrek::UI::Text* _currentRegionText = nullptr;
    LeaderboardPlayerItemUI* _playerView = nullptr;  // the pinned row
    ::Halvrek::UI::CanvasGroup* _playerViewGroup = nullptr;
    ::Halvrek::UI::CanvasGroup* _backToTopGroup = nullptr;
    ::Halvrek::UI::CanvasGroup* _goToCurrentPositionGroup = nullptr;
    Engine::GameObject* _loader = nullptr;
    ::Halvrek::UI::LayoutGroup* _bottomLayoutGroup = nullptr;
    ICurrencyDisplayUI* _currencyDisplayUi = nullptr;
    LeaderboardScroller* _scroller = nullptr;
    std::vector<LeaderboardButton*> leaderboardButtons;
    std::string regionName;

    int32_t myIndex = 0;
    float duration = 0.1f;

    // Only the address is kept, so the manager must outlive its use by the view. Until this call
    // tweens_ is null, which is why it belongs before the first fade.
    void Inject(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    void Start() override;
    void OnDestroy() override;

    void SetSwitchRegionText(bool isLocal);
    void SetupLocalPlayerData(const LeaderboardPlayerData& row, int32_t maxEntries);
    void HideLoader();
    void SetBottomLayoutGroupStatus(bool enabled);
    void PositionCalculation();
    void SetButtonState(bool isBackToTopButtonActive, bool isGoToCurrentPositionButtonActive, bool isPlayerViewActive);
    // Each show and hide pair passes the same group and the same handle, so both directions of one
    // fade are tracked in one place while the three groups stay independent of each other.
    void ShowBackToTopButton() { Fade(_backToTopGroup, backToSequence, true); }
    void HideBackToTopButton() { Fade(_backToTopGroup, backToSequence, false); }
    void ShowGoToCurrentPositionButton() { Fade(_goToCurrentPositionGroup, goToSequence, true); }
    void HideGoToCurrentPositionButton() { Fade(_goToCurrentPositionGroup, goToSequence, false); }
    void ShowPlayerView() { Fade(_playerViewGroup, playerViewSequence, true); }
    void HidePlayerView() { Fade(_playerViewGroup, playerViewSequence, false); }
    // A null object is ignored, so callers can pass an optional widget without checking it first.
    static void SetStateButtonGO(bool state, Engine::GameObject* object) {
        if (object) object->SetActive(state);
    }

private:
    // The handle comes in by reference because it is the view's stored one for that group: a new
    // tween can replace it there, and the next call for the group sees it.
    void Fade(::Halvrek::UI::CanvasGroup* group, Engine::TweenHandle& sequence, bool show);
    Engine::TweenManager* tweens_ = nullptr;
    Engine::TweenHandle backToSequence, goToSequence, playerViewSequence;
    bool started_ = false;
};

class LeaderboardLobbyPanelMediatorUI final : public UI::BaseMediatorUI<LeaderboardLobbyPanelViewUI>, public IRecycledCellSource {
public:
    static constexpr int32_t maxEntries = 200;
    static constexpr const char* LeaderboardPlayerItemUIAddress = "UI/LeaderboardItemUI";

    // The reference members let this struct be copied into the mediator but not reassigned
    // afterwards. Initialisation is by position, so a new member changes every place that builds
    // one.
    struct Services {
        ILeaderboardNavigation& lobbyConductor;
        IAvatarIcons& uiDataProvider;
        Client::Services::PlayerResourceDirector& playerResources;
        Leaderboard::LeaderboardDirector& leaderboardDirector;
        Client::Services::IGameSettingsSource& settingsProvider;
        // Loads "UI/LeaderboardItemUI" (none when it cannot).
        std::function<LeaderboardPlayerItemUI*()> loadRowTemplate;
        Leaderboard::ILeaderboardPlayer& playerData;
        const Engine::DeviceInfo& device;
        Tasks::StepRoutines& routines;
        Engine::TweenManager& tweens;
    };

    LeaderboardLobbyPanelMediatorUI(LeaderboardLobbyPanelViewUI& view, Services services);
    ~LeaderboardLobbyPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;

    int32_t GetNumberOfCells(RecycledCellList& list) override;
    float GetCellViewSize(RecycledCellList& list, int32_t dataIndex) override;
    RecycledCellView* GetCellView(RecycledCellList& list, int32_t dataIndex, int32_t cellIndex) override;

    void ClickButton(LeaderboardAction action);
    void RegionSwitched(float value);
    // Writes to the list given by the caller and leaves the mediator untouched, so the same code
    // can fill the global or the regional rows.
    void GeneratePlayersData(const LeaderboardEntry& myEntry, const std::vector<LeaderboardEntry>& entries,
                             std::vector<LeaderboardPlayerData>& target) const;
    [[nodiscard]] LeaderboardPlayerData CreateLeaderboardPlayerData(int32_t position, bool isLocalPlayer, const LeaderboardEntry& entry) const;
    void OnClickPlayer(const LeaderboardPlayerData& row);

    // The reference is to the list selected at the time of the call. Fetch it again after a board
    // switch or a reload instead of keeping it.
    [[nodiscard]] const std::vector<LeaderboardPlayerData>& Displayed() const { return *currentDisplayedPlayersData; }
    [[nodiscard]] const std::vector<LeaderboardPlayerData>& GlobalRows() const { return globalPlayersData; }
    [[nodiscard]] const std::vector<LeaderboardPlayerData>& LocalRows() const { return localPlayersData; }
    [[nodiscard]] bool Loading() const;

private:
    Tasks::Task<void> Load();
    void InitData(std::vector<LeaderboardPlayerData>& list);
    void SetupLocalPlayer();
    void SwitchToLocalLeaderboard();
    void SwitchToGlobalLeaderboard();
    [[nodiscard]] int32_t FirstLocalIndex() const;
    void RowPointerDown(LeaderboardPlayerItemUI* row);
    void PinnedPointerDown();

    Services s_;
    std::vector<LeaderboardPlayerData> globalPlayersData, localPlayersData, emptyData_;
    // Starts at the empty list rather than at null, so Displayed() can dereference it before any
    // rows have arrived. It points at a member of this same object; a copied mediator would still
    // point into the source.
    std::vector<LeaderboardPlayerData>* currentDisplayedPlayersData = &emptyData_;
    LeaderboardPlayerItemUI* rowTemplate_ = nullptr;
    float lastScrollNormalizedPosition = 0;
    // Empty while no routine id is held, so an id never needs a reserved "none" value.
    std::optional<Tasks::StepRoutines::RoutineId> loading_;
    // A callback holding its own copy of this pointer can still read the flag after the mediator
    // is destroyed, when reading through this would be invalid.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Progression
