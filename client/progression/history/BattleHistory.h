#pragma once
// The battle history: the player's recent battles as the server sends them, one cell per battle with
// both sides, their decks, the mode, map, result, length and a live time-ago text. From a cell the
// player opens a profile or invites a real opponent who is not yet a friend.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyConductorForward.h"
#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/lobby/popups/RewardPanels.h"
#include "client/progression/players/RecycledCellScroller.h"
#include "client/progression/trophy_road/HandlerList.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/cards/GameResultCardUI.h"
#include "platform/ui/PointerEventData.h"
#include "platform/tasks/StepRoutines.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/profile/BattleResults.h"

namespace Halvrek::Client::Lobby {

using SharedLogic::Messages::BattleResultData;
using SharedLogic::Messages::PlayerBattleData;

enum class BattleResult : int32_t { Victory = 0, Defeat = 1, Draw = 2 };

// One deck slot as a cell shows it.
struct HistoryCard {
    std::string cardCode;
    int32_t copies = 0;
    int32_t level = 0;  // grade + 1
};
struct HistorySide {
    std::string nickname, userId;
    int32_t avatarId = 0, level = 0, rating = 0;
    std::string avatarSprite;
    BattleResult result = BattleResult::Defeat;
    std::string trophyChange;  // "", "+12", "-7"
    int32_t armyCost = 0;
    std::string averageCost, averageCostFraction;
    std::vector<HistoryCard> cards;
};
// Everything a cell shows of one record.
struct BattleHistoryCellData {
    HistorySide player, opponent;
    std::string modeText, modeIcon, mapName, resultText, lengthText;
    bool showAddFriend = false;
    bool eightCardLayout = false;
    Wire::DateTime timeStamp;
};

[[nodiscard]] BattleResult SideResult(const BattleResultData& record, const PlayerBattleData* side);
[[nodiscard]] std::string TrophyChangeText(int32_t trophyGained);
[[nodiscard]] std::string BattleLengthText(Wire::TimeSpan length);

// Fills a card slot's result card from one deck entry: the card's picture, rarity looks, copies and
// level; false for a card the player's card list does not know (the slot then shows no card).
class IHistoryCardFaces {
public:
    virtual ~IHistoryCardFaces() = default;
    virtual bool SetupCard(Halvrek::UI::GameResultCardUI& view, const HistoryCard& card) = 0;
};

// What the screen needs of the hub, friends and player services and of the settings.
class IBattleHistoryServices : public IHistoryCardFaces {
public:
    virtual ~IBattleHistoryServices() = default;
    virtual Tasks::Task<std::optional<SharedLogic::Messages::BattleResults>> LoadBattleResults() = 0;
    virtual Tasks::Task<std::optional<SharedLogic::Messages::FriendStates>> GetFriends() = 0;
    struct InviteResult {
        bool success = false;
        std::string errorCode;  // the localisation key of the failure
    };
    virtual Tasks::Task<InviteResult> SendFriendInvite(std::string userId) = 0;
    [[nodiscard]] virtual std::string GetUserId() const = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual int32_t IdAvatar() const = 0;
    // The picture of an avatar id (empty when there is none).
    [[nodiscard]] virtual std::string AvatarSprite(int32_t avatarId) const = 0;
    [[nodiscard]] virtual int32_t GetLevel(int32_t experience) const = 0;
    [[nodiscard]] virtual std::string GetBattleVariantSprite(const std::string& code) const = 0;
    // The loaded cell template "UI/BattleHistoryItemBase"; none when it cannot be loaded.
    virtual const class BattleHistoryItemViewUI* LoadCellTemplate() = 0;
};

// One side's part of a cell: its plate, touch area, pressed parts, trophy and cost texts and card slots.
struct BattleHistoryPersonDataUI {
    Halvrek::UI::Image* avatar = nullptr;
    Halvrek::UI::Text *nickname = nullptr, *level = nullptr, *rating = nullptr, *additionalTrophy = nullptr, *armyCostText = nullptr,
                      *averageCostText = nullptr;
    Engine::RectTransform* rootPersonInfo = nullptr;
    std::vector<Engine::Transform*> pressedAnimation;
    Halvrek::UI::GridLayoutGroup* gridLayoutGroup = nullptr;
    // One object per card slot ("Slot1".."Slot8"), each with its result card "card" below it (or, in a
    // plain cell, the card code and level texts "card" and "cardLevel").
    std::vector<Engine::GameObject*> slots;
};

// A result's look: the banner sprite and the colours of the trophy change and of the result text.
struct BattleResultInfo {
    BattleResult type = BattleResult::Victory;
    std::string topBackground;
    Mathf::Color trophyDifferenceColor{1, 1, 1, 1};
    Mathf::Color textBattleResultColor{1, 1, 1, 1};
};
struct GridSettings {
    Engine::Vector2 cellSize{100, 100};
    Engine::Vector2 spacing{};
    int32_t constraintCount = 1;
};

// One cell of the recycled list (presentation only): the mediator fills it and reacts to its touches.
class BattleHistoryItemViewUI final : public Engine::Behaviour<BattleHistoryItemViewUI>,
                                      public Progression::RecycledCellView,
                                      public Halvrek::UI::IPointerHandler {
public:
    using PointerEvent = Progression::HandlerList<const Halvrek::UI::PointerEventData&, BattleHistoryItemViewUI&>;
    static constexpr float PressedScale = 0.95f;

    BattleHistoryItemViewUI() = default;
    // A copy starts with its own events, routine and animations; its widgets are bound when it wakes.
    BattleHistoryItemViewUI(const BattleHistoryItemViewUI& other)
        : Behaviour(other), _fadeDuration(other._fadeDuration), _scaleDuration(other._scaleDuration), _resultSettings(other._resultSettings),
          _cardSettings6(other._cardSettings6), _cardSettings8(other._cardSettings8) {}

    void Awake() override;
    void Update() override;

    void Apply(const BattleHistoryCellData& data);
    [[nodiscard]] const BattleHistoryCellData& Data() const { return data_; }
    // The time-ago text: two units and the translated "BattleHistory/Ago".
    [[nodiscard]] static std::string TimeAgoText(int64_t elapsedSeconds);
    // The average cost with its fraction raised and smaller.
    [[nodiscard]] static std::string AverageCostText(const std::string& averageCost, const std::string& fraction);
    void UpdatePassTime(Wire::DateTime battleTimestamp);
    void RefreshCellView() override;
    void SetBattleResult(const std::string& result, BattleResult info);

    [[nodiscard]] bool PositionInPlayerRect(Engine::Vector2 position) const;
    [[nodiscard]] bool PositionInOpponentRect(Engine::Vector2 position) const;
    [[nodiscard]] bool PositionInAddFriendButton(Engine::Vector2 position) const;
    void OnPlayerScaleDown() { Press(true, true); }
    void OnPlayerScaleUp() { Press(true, false); }
    void OnOpponentScaleDown() { Press(false, true); }
    void OnOpponentScaleUp() { Press(false, false); }
    [[nodiscard]] bool HasPlayerScaleDown() const { return playerPressed_; }
    [[nodiscard]] bool HasOpponentScaleDown() const { return opponentPressed_; }
    [[nodiscard]] float CardsLaidOutFor() const { return eightCards_ ? 8.0f : 6.0f; }

    bool WantsDrag() const override { return true; }
    void OnPointerDown(const Halvrek::UI::PointerEventData& e) override { OnPointerDownEvent.Invoke(e, *this); }
    void OnPointerUp(const Halvrek::UI::PointerEventData& e) override { OnPointerUpEvent.Invoke(e, *this); }
    void OnBeginDrag(const Halvrek::UI::PointerEventData& e) override { OnBeginDragEvent.Invoke(e, *this); }
    void OnDrag(const Halvrek::UI::PointerEventData& e) override { OnDragEvent.Invoke(e, *this); }
    void OnEndDrag(const Halvrek::UI::PointerEventData& e) override { OnEndDragEvent.Invoke(e, *this); }
    PointerEvent OnPointerDownEvent, OnPointerUpEvent, OnBeginDragEvent, OnDragEvent, OnEndDragEvent;

    Halvrek::UI::Image *_topSprite = nullptr, *_iconGameMode = nullptr;
    Halvrek::UI::Text *_battleResult = nullptr, *_battlePastTime = nullptr, *_typeGameModeText = nullptr, *_mapNameText = nullptr,
                      *_timeLenght = nullptr;
    Engine::GameObject* _addFriendButtonRoot = nullptr;
    BattleHistoryPersonDataUI _playerData, _opponentData;
    Halvrek::UI::CanvasGroup* _rootCanvasGroup = nullptr;
    float _fadeDuration = 0.6f;
    float _scaleDuration = 0.2f;
    std::vector<BattleResultInfo> _resultSettings;
    GridSettings _cardSettings6, _cardSettings8;
    // Given by the screen with every cell it fills; without it the slots show texts only.
    IHistoryCardFaces* cardFaces = nullptr;

private:
    const BattleResultInfo* ResultInfo(BattleResult type) const;
    void FillSide(BattleHistoryPersonDataUI& side, const HistorySide& data);
    void ApplyGrid(const GridSettings& settings);
    void Press(bool player, bool down);
    void ShowTimeAgo();

    BattleHistoryCellData data_;
    bool timeKnown_ = false;
    int64_t shownSeconds_ = -1;
    float fadeElapsed_ = -1;  // below zero: no fade running
    bool fadedIn_ = false;
    bool playerPressed_ = false, opponentPressed_ = false;
    float scaleElapsed_ = -1;
    float scaleFrom_ = 1, scaleTo_ = 1;
    std::vector<Engine::Transform*> scaling_;
    bool eightCards_ = false;
};

class BattleHistoryPanelViewUI final : public ActionView<BattleHistoryPanelViewUI, NavigationButton, UINavigationAction> {
public:
    static constexpr double InviteNotificationSeconds = 1.3;
    BattleHistoryPanelViewUI() = default;
    // A copy binds its own widgets when it wakes and runs its own notification.
    BattleHistoryPanelViewUI(const BattleHistoryPanelViewUI& other) : ActionView(other) {}
    void Awake() override;
    void OnDestroy() override;
    void SetActiveEmptyLogText(bool active) {
        if (_emptyLogInformationText) _emptyLogInformationText->SetActive(active);
    }
    void DisableLoader() {
        if (_loader) _loader->SetActive(false);
    }
    void ShowNotification(const std::string& message) {
        if (_messageUi) _messageUi->ShowMessage(message);
    }
    // The list's content is laid out around its one cell, across the whole list.
    void SetAsOneElement();
    // The notification comes in, hides 1.3 s later, then the action (if any) runs; a second call
    // restarts it.
    void ShowInviteSentNotification(std::function<void()> completeAction = {});
    [[nodiscard]] Progression::RecycledCellScroller* BattleHistoryScroller() const { return _battleHistoryScroller; }

    Progression::RecycledCellScroller* _battleHistoryScroller = nullptr;
    Engine::GameObject* _emptyLogInformationText = nullptr;
    Engine::GameObject* _loader = nullptr;
    Engine::GameObject* _completedInviteSentNotification = nullptr;
    MessageDisplayUI* _messageUi = nullptr;

private:
    std::unique_ptr<Tasks::StepRoutines> routines_;
    Tasks::StepRoutines::RoutineId notification_ = 0;
};

class BattleHistoryPanelMediatorUI final : public UI::BaseMediatorUI<BattleHistoryPanelViewUI>,
                                           public BattleHistoryPanel,
                                           public Progression::IRecycledCellSource {
public:
    static constexpr const char* BattleHistoryItemUIAddress = "UI/BattleHistoryItemBase";
    static constexpr const char* FriendlyBattleLocalizationKey = "Friends/FriendlyBattle";

    BattleHistoryPanelMediatorUI(BattleHistoryPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor,
                                 std::shared_ptr<IBattleHistoryServices> services);
    ~BattleHistoryPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Dispose() override;
    void OnClickBackButton(UINavigationAction action);
    Tasks::Task<void> SendFriendInvite(std::string userId);
    void UpdateLocalPlayerData();
    [[nodiscard]] BattleHistoryCellData SetupBattleHistoryItem(const BattleResultData& record) const;
    // Taps on a cell's areas.
    void OnOpponentTap(const BattleHistoryCellData& cell);
    void OnPlayerTap();
    void OnAddFriendTap(const BattleHistoryCellData& cell);

    [[nodiscard]] const std::vector<BattleResultData>& Displayed() const { return currentDisplayedPlayersData; }

    // The recycled list's source.
    [[nodiscard]] int32_t GetNumberOfCells(Progression::RecycledCellList& list) override;
    [[nodiscard]] float GetCellViewSize(Progression::RecycledCellList& list, int32_t dataIndex) override;
    Progression::RecycledCellView* GetCellView(Progression::RecycledCellList& list, int32_t dataIndex, int32_t cellIndex) override;

    // Touch tracking: a press that turns into a drag scrolls the list and taps nothing.
    void OnCellPointerDown(const Halvrek::UI::PointerEventData& e, BattleHistoryItemViewUI& cell);
    void OnCellBeginDrag(const Halvrek::UI::PointerEventData& e, BattleHistoryItemViewUI& cell);
    void OnCellPointerUp(const Halvrek::UI::PointerEventData& e, BattleHistoryItemViewUI& cell);

private:
    Tasks::Task<void> Load();
    struct Tracked {
        int down = 0, up = 0, beginDrag = 0, drag = 0, endDrag = 0;
    };
    Tracked& TrackOf(BattleHistoryItemViewUI& cell);

    std::shared_ptr<LobbyConductorUI> conductor_;
    std::shared_ptr<IBattleHistoryServices> services_;
    std::vector<BattleResultData> currentDisplayedPlayersData;
    std::optional<std::vector<std::string>> currentFriends;
    const BattleHistoryItemViewUI* cellTemplate_ = nullptr;
    std::map<BattleHistoryItemViewUI*, Tracked> tracked_;
    Tasks::CancellationTokenSource cancellationTokenSource;
    std::unique_ptr<Tasks::StepRoutines> routines_;
};

}  // namespace Halvrek::Client::Lobby
