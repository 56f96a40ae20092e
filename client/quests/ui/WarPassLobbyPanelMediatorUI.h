#pragma once
// The war pass screen: builds the records of the row (one per level row of the shown season, then the
// repeatable reward), is the row's cell source, scrolls to the first claimable reward on its first
// show, claims rewards and asks for level purchases through WarPassSystem, switches to the previous
// season while it has unclaimed rewards, plays the rewards the model reports as applied and presents
// a premium pass activation.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/quests/ui/LobbyNavigation.h"
#include "client/quests/ui/WarPassItemUI.h"
#include "client/quests/ui/WarPassLobbyPanelViewUI.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/RewardAnimationDirector.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client::Quests {
class QuestDirector;
}
namespace Halvrek::Client::Tutorial {
class TutorialDirector;
}

namespace Halvrek::Client::WarPass {

// What the screen asks of the lobby navigation beyond the war-pass panels.
class IWarPassNavigation : public ILobbyNavigation {
public:
    // Closes every panel but the given number at the bottom of the stack.
    virtual void CloseAllExcept(int32_t count) = 0;
    // Opens the quests screen hiding all other panels (none: no target quest).
    virtual void OpenQuestPanel(const std::optional<std::string>& questCode) = 0;
    // 1 / the UI root's x scale.
    [[nodiscard]] virtual float WidthFactor() const = 0;
};

// The quest facts the screen's badge and quests button read.
class IWarPassQuests {
public:
    virtual ~IWarPassQuests() = default;
    [[nodiscard]] virtual bool IsQuestsEnabled() const = 0;
    [[nodiscard]] virtual int32_t GetCompletedQuestCount() const = 0;
    [[nodiscard]] virtual int32_t GetNewQuestsCount() = 0;
};
class QuestDirectorWarPassQuests final : public IWarPassQuests {
public:
    explicit QuestDirectorWarPassQuests(Quests::QuestDirector& director) : director_(director) {}
    [[nodiscard]] bool IsQuestsEnabled() const override;
    [[nodiscard]] int32_t GetCompletedQuestCount() const override;
    [[nodiscard]] int32_t GetNewQuestsCount() override;

private:
    Quests::QuestDirector& director_;
};

// Whether the battle tutorials are still being played.
class IBattleTutorialState {
public:
    virtual ~IBattleTutorialState() = default;
    [[nodiscard]] virtual bool IsBattleInProgress() const = 0;
};
class TutorialDirectorBattleState final : public IBattleTutorialState {
public:
    explicit TutorialDirectorBattleState(const Tutorial::TutorialDirector& director) : director_(director) {}
    [[nodiscard]] bool IsBattleInProgress() const override;

private:
    const Tutorial::TutorialDirector& director_;
};

// The two cell templates, loaded by key from the downloadable content and kept until the scene's
// pool is cleared.
class IWarPassCellTemplates {
public:
    virtual ~IWarPassCellTemplates() = default;
    [[nodiscard]] virtual WarPassItemUI* LoadLevelCell() = 0;                 // "UI/WarPassItemUI"
    [[nodiscard]] virtual WarPassRepeatableItemUI* LoadRepeatableCell() = 0;  // "UI/WarPassRepeatableItemUI"
};

class WarPassLobbyPanelMediatorUI final : public UI::BaseMediatorUI<WarPassLobbyPanelViewUI>, public Progression::IRecycledCellSource {
public:
    static constexpr const char* SeasonEndedMessage = "SeasonEnded";
    static constexpr const char* QuestNotAvailableMessage = "QuestNotAvailableMessage";
    static constexpr const char* OnClickLockedRewardMessage = "WarPass/OnClickLockedReward";
    static constexpr const char* OnClickLockedRewardWithPassMessage = "WarPass/OnClickLockedRewardWithPass";
    static constexpr const char* TutorialInProgressMessage = "LockedInBattleTutorial";
    static constexpr const char* BattlePassProgressItemUiKey = "UI/WarPassItemUI";
    static constexpr const char* BattlePassRepeatableItemUiKey = "UI/WarPassRepeatableItemUI";

    struct Services {
        WarPassSystem& warPassSystem;
        IWarPassNavigation& lobbyConductor;
        IWarPassRewardFactory& uiRewardFactory;
        IWarPassQuests& questDirector;
        Signals::SignalHub& signalBus;
        Progression::IBackgroundAudio& backgroundAudio;
        UIAudioController& uiAudioController;
        Client::Services::PlayerResourceDirector& playerResources;
        IBattleTutorialState& tutorialDirector;
        IWarPassCellTemplates& templates;
        Client::Services::IMetaModelFeed& metaModelDirector;
        IRewardPanels& rewardPanels;
        Tasks::StepRoutines& routines;
        Engine::TweenManager& tweens;
    };

    WarPassLobbyPanelMediatorUI(WarPassLobbyPanelViewUI& view, Services services);
    ~WarPassLobbyPanelMediatorUI() override;

    void Initialize() override;
    void Show() override;
    void Dispose() override;

    int32_t GetNumberOfCells(Progression::RecycledCellList& list) override;
    float GetCellViewSize(Progression::RecycledCellList& list, int32_t dataIndex) override;
    Progression::RecycledCellView* GetCellView(Progression::RecycledCellList& list, int32_t dataIndex, int32_t cellIndex) override;

    // Presents a premium pass activation (delay in milliseconds).
    void ShowBuyBattlePassAnimation(const std::string& warpassCode, int32_t delay);
    void OnPanelAction(WarPassPanelAction action);
    void OnApplyRewardGroup(const std::vector<RewardGroup>& groups, int32_t visualId);
    void BuyLevelButtonClicked(int32_t level);
    void UpdateData(int32_t seasonId, const std::vector<WarPassLevelModelAndSettings>& levels);
    void RefreshPanel();
    void UpdateView(int32_t seasonId);
    void GoToActiveRewardItem();

    [[nodiscard]] int32_t ActiveDisplayedSeasonId() const { return activeDisplayedSeasonId; }
    [[nodiscard]] bool IsShowingPrevSeason() const { return isShowingPrevSeason; }
    [[nodiscard]] const std::vector<std::shared_ptr<WarPassDataUI>>& Records() const { return warPassData; }
    [[nodiscard]] bool AnimationRunning() const;

private:
    void SubscribeRewards(SharedLogic::MetaModels::MetaModel* model);
    void SetupWarPassItem(WarPassItemUI& item, int32_t dataIndex);
    void SetupWarPassRepeatableItem(WarPassRepeatableItemUI& item, int32_t dataIndex);
    void Store(size_t index, const WarPassDataUI& record);
    void Claim(WarPassRewardId rewardId, Engine::Transform& root);
    void ClaimRepeatable(Engine::Transform& root);
    void ShowLockedRewardMessage();
    void ShowLockedPremiumMessage();
    void ShowMessage(const char* key);
    void CloseScreen();
    void SwitchSeason();
    void ForceUpdateBackgroundTarget(bool inNextFrame);
    void DoUpdateBackgroundTarget();
    void PlayRewardAnimation(const BaseReward& reward);
    [[nodiscard]] Mathf::Vector3 RewardStart() const;
    [[nodiscard]] Progression::RecycledCellView* CellAt(int32_t dataIndex) const;
    void StartRoutine(Tasks::Task<void> routine);
    Tasks::Task<void> BackgroundTargetNextFrame();
    Tasks::Task<void> BuyBattlePassAnimation(std::string warpassCode, int32_t delay, Tasks::CancellationToken token);
    Tasks::Task<void> RewardUnlockWave(Tasks::CancellationToken token);
    Tasks::Task<void> LevelUnlockWave(int32_t start, int32_t end, Tasks::CancellationToken token);

    Services s_;
    RewardAnimationDirector rewardAnimationDirector;
    int32_t activeDisplayedSeasonId = -1;
    bool isShowingPrevSeason = false;
    bool cancelScrollToCurrentPosition = false;
    Engine::Ref<Engine::Transform> activeRewardItemRoot;
    std::vector<std::shared_ptr<WarPassDataUI>> warPassData;
    WarPassItemUI* warPassItemTemplate = nullptr;
    WarPassRepeatableItemUI* warPassRepeatableItemTemplate = nullptr;
    Tasks::CancellationTokenSource cancellation_;
    std::vector<Tasks::StepRoutines::RoutineId> routines_;
    SharedLogic::MetaModels::MetaModel* subscribedModel_ = nullptr;
    uint64_t rewardToken_ = 0;
    Signals::SignalSubscription modelUpdated_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::WarPass
