#pragma once
// The profile panel: one player's account, avatar and nickname, level and rank, trophies, arena and
// trophy-road progress, awards and cards found, battle statistics and current deck. The local player
// can rename themselves and change the avatar (through the avatar popup); another player's profile is
// loaded from the server and its deck can be copied.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"
#include "client/progression/trophy_road/TrophyRoadUIServices.h"
#include "client/services/PlayerData.h"
#include "meta/model/cards/CardModel.h"
#include "meta/model/cards/DeckSetModel.h"
#include "meta/model/progression/ArenaModel.h"
#include "meta/model/statistics/GameStatistics.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::Progression {

using CardModel = SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel;
using DeckModel = SharedLogic::MetaModels::Cards::Decks::DeckModel;
using DeckSetModel = SharedLogic::MetaModels::Cards::Decks::DeckSetModel;
using GameStatistics = SharedLogic::MetaModels::GameStatisticsModel::GameStatistics;

struct ProfileData {
    bool isLocalPlayer = false;
    std::string userId;
    std::string avatar;
    std::string nickname;
    int32_t exp = 0;
    int32_t trophyPoints = 0;
    int32_t maxTrophies = 0;
    GameStatistics gameStatistics;
    SharedLogic::RecordArray<SharedLogic::MetaModels::GameProgressionModel::ArenaModel> arenaModels;
    SharedLogic::RecordArray<DeckSetModel> deckSetModels;
    SharedLogic::RecordArray<CardModel> cardModels;
};

// What the profile asks of the lobby navigation and the signed-in account.
class IProfileNavigation {
public:
    virtual ~IProfileNavigation() = default;
    virtual void OpenAvatarChangePanel() = 0;
    virtual void OpenMainPanel() = 0;
    virtual void ClosePanel() = 0;  // the top panel
};
class IProfileIdentity {
public:
    virtual ~IProfileIdentity() = default;
    [[nodiscard]] virtual std::optional<std::string> GetPlayerId() const = 0;
};

// The deck services the profile uses: the deck factory's cost of a deck, the player's deck copy,
// the tutorial's deck lock, the default battle mode and the collection's card count.
class IProfileDecks {
public:
    virtual ~IProfileDecks() = default;
    // The cost and average cost of the client deck made from the model with 3 copies in a slot.
    virtual void GetDeckCost(const DeckModel& model, int32_t& cost, float& average) const = 0;
    virtual void CopyDeck(int32_t battleModeId, const DeckModel& deck) = 0;
    // A saved copy exists for the player's current battle mode.
    [[nodiscard]] virtual bool HasSavedDeck() const = 0;
    [[nodiscard]] virtual bool CanChangeDeck() const = 0;
    [[nodiscard]] virtual int32_t DefaultBattleMode() const = 0;
    // Cards unlocked and all cards of the models.
    [[nodiscard]] virtual std::pair<int32_t, int32_t> GetFoundedAndAllCardsCount(
        const SharedLogic::RecordArray<CardModel>& cards) const = 0;
};

// The profile's deck strip (a deck view with deck card views).
class IProfileDeckView {
public:
    virtual ~IProfileDeckView() = default;
    virtual void Setup(int32_t slotCount) = 0;
    [[nodiscard]] virtual int32_t SlotCount() const = 0;
    // A deck card of the code in slot `slot`, at the grade when given, its upgrade arrow hidden.
    virtual bool TryPutCard(int32_t slot, const std::string& code, int32_t amount, std::optional<int32_t> grade) = 0;
    virtual void Obscure(int32_t slot, bool status) = 0;
};

class ProfileLobbyPanelViewUI final : public Engine::Cloneable<ProfileLobbyPanelViewUI, UI::BaseViewUI> {
public:
    HandlerList<> OnClickChangeAvatar, OnEndEditPlayerName, OnClickBack, OnClickCopyDeck;

    ::Halvrek::UI::Text *_battlesText = nullptr, *_winStrikeText = nullptr, *_wonText = nullptr, *_loseText = nullptr,
                        *_drawText = nullptr;
    ::Halvrek::UI::Text *_accountText = nullptr, *_rankValueText = nullptr, *_experienceText = nullptr, *_trophyText = nullptr,
                        *_highestTrophyText = nullptr;
    ::Halvrek::UI::Image* _avatarImage = nullptr;
    ::Halvrek::UI::Button* _avatarButton = nullptr;
    ::Halvrek::UI::InputField* _nicknameField = nullptr;
    Engine::GameObject* _editMarker = nullptr;
    ::Halvrek::UI::Slider* _experienceBar = nullptr;
    ::Halvrek::UI::Text *_arenaIdText = nullptr, *_arenaNameText = nullptr, *_progressText = nullptr, *_awardsText = nullptr,
                        *_allAwardsText = nullptr, *_cardsText = nullptr, *_allCardsText = nullptr, *_rankNameText = nullptr;
    ::Halvrek::UI::Image *_themedArenaImage = nullptr, *_arenaImage = nullptr;
    Engine::GameObject* _arenaImageRoot = nullptr;
    Engine::GameObject *_armyCostRoot = nullptr, *_averageCostRoot = nullptr;
    ::Halvrek::UI::Text *_armyCostText = nullptr, *_averageCostText = nullptr;
    Engine::GameObject* _copyButton = nullptr;
    // Both leave the profile for the main screen.
    ::Halvrek::UI::Button *_backButton = nullptr, *_homeButton = nullptr;
    float headerOffsetMaxX = 0;  // the header's right inset
    Engine::Transform* _bottom = nullptr;
    Engine::GameObject* _loader = nullptr;
    ::Halvrek::UI::CanvasGroup* _copyNotification = nullptr;
    Engine::GameObject* _notificationObject = nullptr;
    ::Halvrek::UI::Text* _notificationText = nullptr;
    IProfileDeckView* _deckView = nullptr;

    void Inject(Engine::TweenManager& tweens, Tasks::StepRoutines& routines) {
        tweens_ = &tweens;
        routines_ = &routines;
    }
    void Start() override;
    void OnDestroy() override;
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;

    void UpdatePlayerStatistics(int32_t battles, int32_t winStrike, int32_t won, int32_t lose, int32_t draw);
    void UpdatePlayerInfo(const std::string& idPlayer, const std::string& avatar, const std::string& nickName, int32_t rankValue,
                          const std::string& experience, float experienceFillAmount, int32_t trophy, int32_t highestTrophy);
    void UpdatePlayerProgress(int32_t arenaId, const std::string& arenaName, const std::string& arenaImage, bool isThemedArena,
                              int32_t arenaProgressPercent, int32_t awardsObtained, int32_t allAwards, int32_t cardsUnlocked,
                              int32_t allCards, const std::string& rankName);
    void SetupPlayerDeckData(int32_t armyCost, const std::string& averageCost, const std::string& averageCostFraction);
    void SetActiveArmyCost(bool isActive);
    void SetActiveCopyButton(bool value);
    void SetBottomScale(float scale);
    void ShowKeyboard();
    void DisableKeyboard();
    void OpenLoader();
    void HideLoader();
    void ShowNotification(const std::string& text);
    void HideNotification();
    void ShowCompletedCopyNotification(int32_t countSlots);
    void StopCompletedCopyNotification(int32_t countSlots);
    void UpdatePlayerName(const std::string& nickname);
    [[nodiscard]] std::string GetNickName() const;
    [[nodiscard]] bool NotificationRunning() const;

private:
    Tasks::Task<void> CopyNotification(int32_t countSlots);
    void ObscureCards(int32_t countSlots, bool status);
    Engine::TweenManager* tweens_ = nullptr;
    Tasks::StepRoutines* routines_ = nullptr;
    Engine::TweenHandle fadeTween, scaleTween;
    std::optional<Tasks::StepRoutines::RoutineId> notification_;
    bool started_ = false;
};

class ProfileLobbyPanelMediatorUI final : public UI::BaseMediatorUI<ProfileLobbyPanelViewUI>, public Lobby::IProfileLobbyPanel {
public:
    static constexpr int32_t MaxNameLength = 20;  // 16-bit units

    struct Services {
        IProfileNavigation& lobbyConductor;
        IProfileIdentity& backendDirector;
        Client::Services::PlayerData& playerData;
        Leaderboard::LeaderboardDirector& leaderboardDirector;
        Client::Services::IGameSettingsSource& settingsProvider;
        Client::Services::IMetaModelFeed& metaModelDirector;
        Client::Services::IMetaSignalPort& metaSignals;
        IAvatarIcons& avatars;
        IUIDataProvider& uiDataProvider;  // themed arenas
        ILobbySpritesProvider& spritesProvider;
        IProfileDecks& decks;
        Tasks::StepRoutines& routines;
        Engine::TweenManager& tweens;
    };

    ProfileLobbyPanelMediatorUI(ProfileLobbyPanelViewUI& view, Services services);
    ~ProfileLobbyPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;

    void ShowLocalPlayer() override;
    void ShowRemotePlayer(const std::string& userId) override;
    void UpdatePanel(const ProfileData& data);
    void SetupPlayerDeck(const ProfileData& data);
    void SetNewName();
    void OnClickCopyDeckButton();
    [[nodiscard]] bool Loading() const;
    // The name as sent: at most MaxNameLength 16-bit units, a pair of surrogates kept whole; none
    // for a name of 2 units or fewer.
    [[nodiscard]] static std::optional<std::string> NameToSend(const std::string& typed);

private:
    Tasks::Task<void> LoadRemote(std::string userId);
    void ShowKeyboardIfNeeded();
    bool TryProceedTutorialLock();

    Services s_;
    std::optional<DeckSetModel> displayedDeck;
    std::optional<Tasks::StepRoutines::RoutineId> loading_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The avatar popup over the local profile.
class ChangeAvatarLobbyPanelViewUI final : public Engine::Cloneable<ChangeAvatarLobbyPanelViewUI, UI::BaseViewUI> {
public:
    std::vector<Engine::GameObject*> _availableAvatars;  // in avatar-number order
    Engine::Transform* _selectionGO = nullptr;
    std::vector<NavigationButton*> navigationButtons;
    HandlerList<UINavigationAction> OnNavigation;
    HandlerList<int32_t> OnSelectAvatar;

    // A copy points its references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    // Wires the navigation buttons and each avatar's button (a press selects that avatar).
    void Start() override;
    void SelectAvatar(int32_t id);

private:
    bool started_ = false;
};

class ChangeAvatarLobbyPanelMediatorUI final : public UI::BaseMediatorUI<ChangeAvatarLobbyPanelViewUI> {
public:
    // refreshProfile: ShowLocalPlayer on the topmost active profile panel.
    ChangeAvatarLobbyPanelMediatorUI(ChangeAvatarLobbyPanelViewUI& view, Leaderboard::LeaderboardDirector& leaderboardDirector,
                                     Client::Services::PlayerData& playerData, IProfileNavigation& lobbyConductor,
                                     std::function<void()> refreshProfile)
        : BaseMediatorUI(view),
          leaderboardDirector_(leaderboardDirector),
          playerData_(playerData),
          lobbyConductor_(lobbyConductor),
          refreshProfile_(std::move(refreshProfile)) {}
    void Initialize() override;
    void Show() override;
    void OnNavigation(UINavigationAction action);
    [[nodiscard]] int32_t TemporaryId() const { return temporaryId; }

private:
    Leaderboard::LeaderboardDirector& leaderboardDirector_;
    Client::Services::PlayerData& playerData_;
    IProfileNavigation& lobbyConductor_;
    std::function<void()> refreshProfile_;
    int32_t temporaryId = 0;
};

}  // namespace Halvrek::Client::Progression
