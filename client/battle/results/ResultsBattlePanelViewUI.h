#pragma once
// The results screen's view: the look per outcome, the three tabs, the loot and special reward, both
// plates and deck grids, the notifications and the quest strip with its grouped progress animations
// and paging. The intro animation calls SetupResultAnimationGO and StartFillQuestsEvent.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/battle/results/BattleResultStatsUI.h"
#include "client/battle/results/ResultsPorts.h"
#include "client/shell/util/GameType.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/ViewLink.h"
#include "meta/rules/settings/battle/BattleVariantRewardType.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::UI {
class PlayerDataUI;
}
namespace Halvrek::Client::Lobby {
class MessageDisplayUI;
}

namespace Halvrek::Client::Battle {

class ResultsBattlePanelViewUI final : public Engine::Cloneable<ResultsBattlePanelViewUI, UI::BaseViewUI> {
public:
    template <class T>
    using Link = UI::ViewLink<T>;
    using Text = Halvrek::UI::Text;
    using Image = Halvrek::UI::Image;

    struct TypeResult {
        Mathf::Color _statsTextColor{1, 1, 1, 1}, _tabImageColor{1, 1, 1, 1};
        std::string _bgStatsImage, _headlineImage, _headlineText;
        Link<Engine::GameObject> _typeResultBGGO, _typeResultAnimationGO;
    };
    struct Tabs {
        Link<Halvrek::UI::CanvasGroup> _buttonCanvasGroup;
        Link<Engine::GameObject> _tabRootGO;
        Link<Image> _tabImage;
        Link<Engine::GameObject> _viewNotification;
    };
    struct PlayerDeckContainers {
        Link<Engine::Transform> _small, _large;
    };

    Link<Halvrek::UI::PlayerDataUI> _playerData, _opponentData;
    Link<Text> _playerArmyCostText, _playerAverageCostText, _opponentArmyCostText, _opponentAverageCostText;
    PlayerDeckContainers _playerDeckContainer, _opponenDeckContainer;
    Link<Engine::GameObject> _addFriendButton;
    Link<Text> _typeGameModeText, _mapNameText, _battleTimeText, _typeResultText;
    std::vector<Link<Image>> _battleModeImages, _statsBGImages;
    Link<Engine::GameObject> _warTokensRoot;
    Link<Text> _trophyText, _goldText, _warTokensText, _calculationWarTokensText;
    Link<Engine::GameObject> _completedInviteSentNotification;
    Link<Lobby::MessageDisplayUI> _messageUi;
    Link<Engine::GameObject> _specialRewardsRoot, _specialRewardX3CardExperience, _specialRewardRuneChest, _specialRewardCardChest;
    Link<BattleResultStatsUI> _playerStatsUI, _opponentStatsUI;
    Link<Halvrek::UI::GridLayoutGroup> _playerGridLayoutGroup, _enemyGridLayoutGroup;
    std::vector<Link<Engine::GameObject>> _confettiParticleGO;
    Link<Image> _headlineImage;
    Link<Text> _headlineText;
    TypeResult _typeResults[3];
    Link<Engine::GameObject> _fightMoreButtonRoot;
    Link<Engine::RectTransform> _lobbyButtonRoot;
    Link<Halvrek::UI::ScrollRect> _contentScrollRect;
    Link<Engine::RectTransform> _contenRectTransform;
    Link<Halvrek::UI::LayoutElement> _questLayoutElementl;
    // The quest item template (outside the panel's tree).
    Engine::Ref<Engine::GameObject> _questTemplate;
    Link<Engine::GameObject> _questRootGO;
    Link<Halvrek::UI::CanvasGroup> _leftButtonCanvasGroup, _rightButtonCanvasGroup;
    Link<Halvrek::UI::Button> _leftButton, _rightButton;
    Tabs _tabs[3];
    // The results buttons below the view.
    std::vector<Link<Halvrek::UI::Common::Results::ResultsButton>> resultsButtons;
    Engine::TweenManager* tweens = nullptr;

    UI::ViewEvent<ResultsAction> OnResultsActions;
    UI::ViewEvent<> OnStartFillQuests;

    // Cell size and spacing of the deck grids at scale 1.
    static constexpr Mathf::Vector2 cellSizeGLG{73.6f, 103.04f};
    static constexpr Mathf::Vector2 spacingGLG{25, 25};

    // How long after the panel is filled its intro ends: the moment the outcome's animation object shows and
    // the quests start to fill (what an authored intro clip would time).
    float _introDelay = 1.0f;

    void Start() override;
    // The intro's delay runs on the frame loop.
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Update() override;
    void OnDestroy() override;
    // The intro, once the mediator has filled the panel: the loot tab first, then after `_introDelay` the
    // outcome's animation object and the quests.
    void PlayIntro();

    // ---- outcome and battle line ----
    void SetResultsView(int32_t idLocalTeamWinner);
    void SetKonfetiStatus(bool status);
    void SetBattleView(const std::string& modeName, const std::string& mapName, const std::string& finishText,
                       const std::string& battleTime);
    void SetBattleResult(const std::string& battleModeIcon, bool isTrainingOrTutorial, bool canShowFightMore, bool isFriendlyBattle);
    void SetupResultAnimationGO();

    // ---- plates and decks ----
    void SetPlayerInfo(const PlayerRoomInfo& playerInfo);
    void SetEnemyInfo(const PlayerRoomInfo& playerInfo);
    void SetupPlayerDeckData(int32_t armyCost, const std::string& averageCost, const std::string& averageCostFraction);
    void SetupOpponentDeckData(int32_t armyCost, const std::string& averageCost, const std::string& averageCostFraction);
    [[nodiscard]] Engine::Transform* GetPlayerCardRoot(int32_t idSlot, bool isSmallDeck) const;
    [[nodiscard]] Engine::Transform* GetOpponentCardRoot(int32_t idSlot, bool isSmallDeck) const;
    void SetupGridsLayoutGroup(bool useScale, float scale, float spacingScale);

    // ---- loot and rewards ----
    void SetupLootView(int32_t trophy, int32_t gold, int32_t warTokens, int32_t tokenDoublers, bool isTutorial);
    void SetupSpecialRewardView(int32_t idLocalTeamWinner, GameType gameType, SharedLogic::GameSettingsModels::BattleVariantRewardType rewardType);

    // ---- tabs, buttons and notifications ----
    void ClickTab(int32_t indexTab);
    void ClickLoot() { ClickTab(0); }
    void ClickArmies() { ClickTab(1); }
    void ClickStats() { ClickTab(2); }
    void SetActiveAddFriendButton(bool value);
    void ShowNotification(const std::string& message);
    void ShowInviteSentNotification();
    void StartFillQuestsEvent();

    // ---- quest strip ----
    void SetQuestStatus(bool isActive);
    void FillQuests(const std::vector<std::pair<std::string, Progression::QuestItemBattleUIInfo>>& questsInfos);
    void NextQuest(int32_t index);
    void NextQuest();
    void PreviousQuest();

    [[nodiscard]] BattleResultStatsUI* PlayerStatsUI() const { return _playerStatsUI.Get(*this); }
    [[nodiscard]] BattleResultStatsUI* OpponentStatsUI() const { return _opponentStatsUI.Get(*this); }
    [[nodiscard]] const std::map<std::string, ResultsQuestStateHandlerUI*>& QuestItems() const { return questUIItems; }
    [[nodiscard]] size_t QueuedGroups() const { return animationQueue.size(); }
    [[nodiscard]] int32_t AnimationQuestIndex() const { return animationQuestIndex; }

private:
    void SetupDeckData(Text* costText, Text* averageText, int32_t armyCost, const std::string& averageCost,
                       const std::string& averageCostFraction);
    void SetupQuest(const std::string& code, const Progression::QuestItemBattleUIInfo& info);
    void StartQuestAnimationsQueue();
    void PlayNexAnimationQueue();
    void PlayQuestAnimation(const std::string& code);
    void OnAnimationEnd(const std::string& code);
    void SetQuestButtonView(bool isActive, Halvrek::UI::CanvasGroup* canvasGroup, Halvrek::UI::Button* button);
    void ScrollTo(float target);
    void KillAnimations();
    [[nodiscard]] int32_t ContentChildren() const;
    Tasks::StepRoutines& Routines();

    int32_t idTeamWinner = 0;
    float introIn = -1;  // seconds left of the intro; negative when none runs
    std::optional<float> lobbyHomeX;  // the lobby button's place beside fight more, as the template has it
    bool isTrainingOrTutorial = false, isFriendlyBattle = false, canShowFightMore = false;
    std::deque<std::vector<std::string>> animationQueue;
    std::vector<std::string> expectedAnimations;
    int32_t animationQuestIndex = 0;
    std::map<std::string, ResultsQuestStateHandlerUI*> questUIItems;
    std::map<std::string, UI::ListenerSlot> questListeners;
    std::vector<std::pair<std::string, Progression::QuestItemBattleUIInfo>> questItemInfos;
    Engine::TweenHandle horizontalNormalizedTween;
    std::vector<UI::ListenerSlot> buttonListeners;
    Tasks::ScheduledCall completedInviteSentRoutine;
    std::shared_ptr<Tasks::StepRoutines> routines_;
};

}  // namespace Halvrek::Client::Battle
