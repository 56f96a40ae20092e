#pragma once
// The trophy widget of the lobby's main panel: progress towards the next trophy road reward, the
// current arena's number, the next reward's picture (bouncing while it can be claimed), the badge of
// rewards waiting, and the trophy number's animations after a battle (icons flying in for a gain, a
// one-second count-down with punches for a loss).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/progression/trophy_road/ClaimableBounce.h"
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

// The reward screens' fly-in data of one counter.
struct RewardAnimationData {
    Engine::RectTransform* endRectTransform = nullptr;
    Engine::GameObject* rewardAnimItem = nullptr;
    Engine::GameObject* blinkParticleSystem = nullptr;
    ::Halvrek::UI::Text* valueText = nullptr;
    Engine::GameObject* spendAnimationSequence = nullptr;
};

// The reward screens' fly-in of icons into a counter.
class IRewardAnimationControllerUI {
public:
    virtual ~IRewardAnimationControllerUI() = default;
    virtual void PlayRewardAnimation(int32_t amount, int32_t currentValue, Mathf::Vector3 startPos, const RewardAnimationData& data,
                                     std::function<void()> onAnimationEnd, float& firstDestroyDelay, int32_t maxCount,
                                     float startDelay) = 0;
    virtual void Dispose() = 0;
};

// The reward factory's main-panel informer items.
class IMainPanelInformerFactory {
public:
    virtual ~IMainPanelInformerFactory() = default;
    virtual bool TryGetUIItemForMainPanelRewardInformer(const SharedLogic::Source::RewardData::BaseReward& reward,
                                                        Engine::Transform* parent, RewardForInformerItemUI*& item) = 0;
};

class TrophyDisplayUI final : public Engine::Cloneable<TrophyDisplayUI>, public Lobby::ITrophyDisplay {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    static constexpr int32_t MaxIcons = 20;

    TrophyDisplayUI() = default;
    TrophyDisplayUI(const TrophyDisplayUI& other)
        : Cloneable(other), _settings(other._settings), _bgButtonImage(other._bgButtonImage), _progressBarSlider(other._progressBarSlider),
          _activeBGSprite(other._activeBGSprite), _inactiveBGSprite(other._inactiveBGSprite), _currentArenaText(other._currentArenaText),
          _nextRewardRootTransform(other._nextRewardRootTransform), _rewardForArenaUnlockGO(other._rewardForArenaUnlockGO),
          _rewardForArenaUnlockCountText(other._rewardForArenaUnlockCountText) {}

    RewardAnimationData _settings;
    ::Halvrek::UI::Image* _bgButtonImage = nullptr;
    ::Halvrek::UI::Slider* _progressBarSlider = nullptr;
    std::string _activeBGSprite, _inactiveBGSprite;
    ::Halvrek::UI::Text* _currentArenaText = nullptr;
    Engine::Transform* _nextRewardRootTransform = nullptr;
    Engine::GameObject* _rewardForArenaUnlockGO = nullptr;
    ::Halvrek::UI::Text* _rewardForArenaUnlockCountText = nullptr;

    void Inject(Engine::TweenManager& tweens, std::unique_ptr<IRewardAnimationControllerUI> animationController);
    // Where the main screen's next-reward picture comes from; without one no picture is shown.
    void SetInformerFactory(std::shared_ptr<IMainPanelInformerFactory> factory) { informerFactory_ = std::move(factory); }

    // The main screen's calls: the reward as "<type name>:<code>:<value>" (empty: none).
    void SetProgress(float fraction, int32_t arenaNumber, const std::string& reward, bool claimable, int32_t claimableCount) override;
    void PlayTrophyRewardAnimation(int32_t amount, int32_t currentTrophies, Mathf::Vector3 startPosition, float delay,
                                   float& firstArrivalDelay) override;
    // The reward a "<type name>:<code>:<value>" text names; none for an empty or unknown one.
    [[nodiscard]] static std::optional<SharedLogic::Source::RewardData::BaseReward> RewardOfCode(const std::string& code);

    void SetProgress(float currentProgress, int32_t currentArena,
                     const std::optional<SharedLogic::Source::RewardData::BaseReward>& reward, bool canClimeReward,
                     IMainPanelInformerFactory& uiRewardFactory, int32_t rewardCount);
    void PlayTrophyRewardAnimation(int32_t amount, int32_t currentGoldValue, Mathf::Vector3 startPos, float& firstDestroyDelay,
                                   float delay);
    void PlaySpendTrophyPointsAnimation(int32_t amount, int32_t currentValue) override;
    void StartBounce();
    void StopBounce();

    [[nodiscard]] Engine::GameObject* CurrentReward() const { return currentReward.Get(); }
    [[nodiscard]] bool Bounces() const { return sequence.IsRunning(); }

    void OnDestroy() override;

private:
    Engine::TweenManager* tweens_ = nullptr;
    std::shared_ptr<IMainPanelInformerFactory> informerFactory_;
    std::shared_ptr<IRewardAnimationControllerUI> animationController;
    Engine::Ref<Engine::GameObject> currentReward;
    ClaimableBounce sequence;
    Engine::TweenHandle spendSequence_;
};

}  // namespace Halvrek::Client::Progression
