#pragma once
// The chest opening screen: reveals a chest's content, or one single reward, item by item. The rewards
// were granted before it opens; it builds every reward view hidden under one root, starts the issue
// sequence that fits, forwards taps to it, turns its sound requests into sounds, and when the sequence
// ends announces it, closes itself when it is stacked and completes its task.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/progression/trophy_road/HandlerList.h"
#include "client/services/RewardAnimationDirector.h"
#include "client/shop/chests/IssueRewardAnimation.h"
#include "client/shop/chests/RewardViewPorts.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/UICompletion.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"
#include "platform/ui/PointerEventData.h"

namespace Halvrek::Client {
class UIAudioController;
}
namespace Halvrek::Client::UI {
class ConductorUI;
}

namespace Halvrek::Client::Shop {

class UIRewardFactory;

// A press anywhere on the screen goes to the running sequence: the screen takes the pointer itself.
class OpenChestLobbyPanelViewUI final : public Engine::Cloneable<OpenChestLobbyPanelViewUI, UI::BaseViewUI>,
                                        public INotificationView,
                                        public Halvrek::UI::IPointerHandler {
public:
    Halvrek::UI::Text* _chestNameText = nullptr;  // its parent object is the header block
    Halvrek::UI::Text* _goldRewardText = nullptr;
    Halvrek::UI::Text* _goldOnCardText = nullptr;
    Halvrek::UI::Text* _gemRewardText = nullptr;
    Halvrek::UI::Text* _countRevards = nullptr;
    Engine::GameObject* _nextCardNewEffectGO = nullptr;
    Engine::GameObject* _notificationGO = nullptr;
    Halvrek::UI::Text* _notificationText = nullptr;
    ChestSkeletonGraphic* _chestSkeleton = nullptr;
    Engine::GameObject* _rootChestGO = nullptr;
    Engine::Animation* _chestAnimation = nullptr;
    Engine::Transform* _cardsRoot = nullptr;
    Engine::GameObject* _goldItemTransform = nullptr;
    std::vector<BackgroundEffect> _backgroundEffects;
    Engine::Animation* _backgroundEffectAnimation = nullptr;
    Engine::TweenManager* tweens = nullptr;
    // Draws the awake animations' picks; a fresh generator unless set.
    std::function<int32_t(int32_t)> random;

    std::vector<ChestViewSO::AnimationReference> animationReference;
    std::shared_ptr<IssueRewardAnimationData> issueRewardAnimationData;
    Progression::HandlerList<> PointerDown;
    Progression::HandlerList<> CompletedOpening;
    Progression::HandlerList<ItemSound> PlaySound;

    OpenChestLobbyPanelViewUI() = default;
    OpenChestLobbyPanelViewUI(const OpenChestLobbyPanelViewUI& other);
    // A copy takes its own widgets: each reference field moves to the object of the field's name below
    // this view when there is one (the copied fields still point into the template).
    void Awake() override;

    void ResetGraphic();
    void HideHeader();
    void SetupChestSkeleton(const std::string& skeletonData, const std::string& material);
    void SetupReward(const std::string& chestName, int32_t goldReward, int32_t gemReward);
    // The reward root's scale for that many rewards on this screen's aspect.
    void SetupRewardGridScale(int32_t amountRewards);

    void PlayOpenChestAnimation(int32_t gold, const std::vector<RuneReward>& runes, const std::vector<ChestRewardCard>& cards);
    void PlayIssueWildCardAnimation(const std::vector<ChestRewardCard>& cards);
    void PlayIssueOneCardAnimation(const ChestRewardCard& card);
    void PlayIssueOneEmojiAnimation(const EmojiReward& emoji);
    void PlayIssueRuneAnimation(const RuneReward& rune);
    void PlayIssueAccessMapAnimation(const AccessMap& map);
    void PlayIssueAccessToQuestsAnimation(Engine::GameObject* accessToQuests);
    // Nothing can be shown: the opening ends on the next frame, as a finished sequence would.
    void EndWithoutSequence();

    [[nodiscard]] std::shared_ptr<IssueRewardAnimationData> CreateIssueRewardAnimationData();
    [[nodiscard]] IIssueRewardAnimatorUI* CurrentAnimator() const { return run_.currentAnimator.get(); }

    void ShowNotification() override;
    void HideNotification() override;
    void OnPointerDown(const Halvrek::UI::PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    template <class TAnimator>
    void StartSequence(int32_t gold, const std::vector<RuneReward>& runes, const std::vector<EmojiReward>& emojis,
                       const std::vector<AccessMap>& maps, Engine::GameObject* accessToQuests, const std::vector<ChestRewardCard>& cards);
    void RaiseCompleted();

    // Runtime state, not copied into clones.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        std::unique_ptr<IIssueRewardAnimatorUI> currentAnimator;
        Engine::TweenHandle notificationFade, notificationScale;
        bool starting = false;
        bool endedWhileStarting = false;
    };
    Runtime run_;
};

// The stack the screen closes itself from.
class IChestScreenConductor {
public:
    virtual ~IChestScreenConductor() = default;
    // An active chest opening screen is in the stack.
    [[nodiscard]] virtual bool HasActiveChestScreen() const = 0;
    virtual void ClosePanel() = 0;
};
// Over the lobby's screen conductor.
class ConductorChestScreens final : public IChestScreenConductor {
public:
    explicit ConductorChestScreens(UI::ConductorUI& conductor) : conductor_(conductor) {}
    [[nodiscard]] bool HasActiveChestScreen() const override;
    void ClosePanel() override;

private:
    UI::ConductorUI& conductor_;
};

struct OpenChestScreenServices {
    UIAudioController* uiAudio = nullptr;
    IRewardCards* cards = nullptr;  // the cards director and the card views factory
    IChestScreenConductor* lobbyConductor = nullptr;
    Signals::SignalHub* signalBus = nullptr;
    IRewardChests* lobbySettings = nullptr;
    IRewardEmojis* emojis = nullptr;  // the emoji director and the lobby's emoji views factory
    UIRewardFactory* rewardFactory = nullptr;
    IRewardViewData* uiDataProvider = nullptr;
    IRewardSprites* lobbySprites = nullptr;
};

class OpenChestLobbyPanelMediatorUI final : public UI::BaseMediatorUI<OpenChestLobbyPanelViewUI>,
                                            public Lobby::IOpenChestLobbyPanel,
                                            public IChestPanel {
public:
    using RewardGroup = SharedLogic::Source::RewardData::RewardGroup;
    using BaseReward = SharedLogic::Source::RewardData::BaseReward;

    OpenChestLobbyPanelMediatorUI(OpenChestLobbyPanelViewUI& view, OpenChestScreenServices services)
        : BaseMediatorUI(view), s_(services) {}

    void Initialize() override;
    void Show(const std::optional<RewardGroup>& rewardGroup, bool hideHeader) override;
    void Show(const BaseReward& reward, bool autoHideInEnd) override;
    void Show() override;
    void Hide() override;
    void Dispose() override { BaseMediatorUI::Dispose(); }

    // None before Initialize; completes with true when a sequence ends.
    [[nodiscard]] std::optional<Tasks::Task<bool>> GetCompletionTask(Tasks::FrameLoop& loop) const;
    [[nodiscard]] bool IsCompleted() const override { return animationCompleted && animationCompleted->IsCompleted(); }
    [[nodiscard]] bool AutoHideInEnd() const { return autoHideInEnd; }

    void OnPlaySound(ItemSound sound);
    void OnClickBackButton();

private:
    std::vector<ChestRewardCard> GenerateCardView(const std::vector<const BaseReward*>& rewards);
    std::vector<RuneReward> GenerateRuneView(const std::vector<const BaseReward*>& rewards);
    std::vector<EmojiReward> GenerateEmojiView(const std::vector<const BaseReward*>& rewards);
    std::vector<AccessMap> GenerateMapView(const std::vector<const BaseReward*>& rewards);
    Engine::GameObject* GenerateAccessToQuestView(const BaseReward& reward);

    OpenChestScreenServices s_;
    bool autoHideInEnd = true;
    std::optional<UI::UICompletion<bool>> animationCompleted;
};

}  // namespace Halvrek::Client::Shop
