#pragma once
// The battle history: the player's recent battles as the server sends them, one cell per battle with
// both sides, their decks, the mode, map, result, length and a live time-ago text. From a cell the
// player opens a profile or invites a real opponent who is not yet a friend.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/popups/RewardPanels.h"
#include "client/ui/MediatorUI.h"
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

// What the screen needs of the hub, friends and player services and of the settings.
class IBattleHistoryServices {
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
    [[nodiscard]] virtual int32_t GetLevel(int32_t experience) const = 0;
    [[nodiscard]] virtual std::string GetBattleVariantSprite(const std::string& code) const = 0;
};

// One cell (the recycled list's cell template, presentation only).
class BattleHistoryItemViewUI final : public Engine::Cloneable<BattleHistoryItemViewUI> {
public:
    void Apply(const BattleHistoryCellData& data);
    [[nodiscard]] const BattleHistoryCellData& Data() const { return data_; }
    // The time-ago text: two units and the translated "BattleHistory/Ago".
    [[nodiscard]] static std::string TimeAgoText(int64_t elapsedSeconds);
    Halvrek::UI::Text *_battleResult = nullptr, *_battlePastTime = nullptr, *_typeGameModeText = nullptr, *_mapNameText = nullptr,
                      *_timeLenght = nullptr;
    Engine::GameObject* _addFriendButtonRoot = nullptr;

private:
    BattleHistoryCellData data_;
};

class BattleHistoryPanelViewUI final : public ActionView<BattleHistoryPanelViewUI, NavigationButton, UINavigationAction> {
public:
    void Awake() override;
    void SetActiveEmptyLogText(bool active) {
        if (_emptyLogInformationText) _emptyLogInformationText->SetActive(active);
    }
    void DisableLoader() {
        if (_loader) _loader->SetActive(false);
    }
    void ShowNotification(const std::string& message) {
        if (_messageUi) _messageUi->ShowMessage(message);
    }
    Engine::Transform* _content = nullptr;  // the list's cells
    Engine::GameObject* _emptyLogInformationText = nullptr;
    Engine::GameObject* _loader = nullptr;
    Engine::GameObject* _completedInviteSentNotification = nullptr;
    MessageDisplayUI* _messageUi = nullptr;
};

class BattleHistoryPanelMediatorUI final : public UI::BaseMediatorUI<BattleHistoryPanelViewUI>, public BattleHistoryPanel {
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
    // Cells made under the view's list, one per record.
    std::function<BattleHistoryItemViewUI*(Engine::Transform* parent)> createCell;

private:
    Tasks::Task<void> Load();
    void Refill();

    std::shared_ptr<LobbyConductorUI> conductor_;
    std::shared_ptr<IBattleHistoryServices> services_;
    std::vector<BattleResultData> currentDisplayedPlayersData;
    std::optional<std::vector<std::string>> currentFriends;
    std::vector<BattleHistoryItemViewUI*> cells_;
    Tasks::CancellationTokenSource cancellationTokenSource;
    std::unique_ptr<Tasks::StepRoutines> routines_;
};

}  // namespace Halvrek::Client::Lobby
