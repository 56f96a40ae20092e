#pragma once
// The war-pass level widget: the current and next level, a bar of the points gained inside the
// current level (past the last level: the repeatable reward's progress), and token gains played as
// animations that wait in a queue while one plays. SeasonsNavigationButtonUI switches the war pass
// screen between the current season and the one before it. The same widget is the main lobby's war-pass
// bar and the quests screen's level bar, through their screens' own interfaces.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/progression/quests/QuestPanelServices.h"
#include "client/quests/WarPassSystem.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::WarPass {

class ProgressLevelUI : public Engine::Cloneable<ProgressLevelUI>,
                        public Lobby::IProgressLevel,
                        public Progression::IProgressLevelUI,
                        public IInjectable {
public:
    ProgressLevelUI() = default;
    // A copy takes the authored parts and the services, not the animations under way.
    ProgressLevelUI(const ProgressLevelUI& other);
    ProgressLevelUI& operator=(const ProgressLevelUI&) = delete;
    void RemapReferences(const Engine::CloneMap& map) override;
    // Set by the screen that holds the widget.
    WarPassSystem* warPassSystem = nullptr;
    Tasks::FrameLoop* loop = nullptr;
    Engine::TweenManager* tweens = nullptr;  // none: no punches
    // Editor parts.
    Engine::GameObject* levelDisplayRoot = nullptr;
    Engine::GameObject* maxLevelDisplayRoot = nullptr;
    std::vector<::Halvrek::UI::Text*> _currentLevelTexts, _nextLevelTexts, _progressTexts;
    Engine::Transform* _currentProgressTransform = nullptr;
    ::Halvrek::UI::Slider* _progressBarSlider = nullptr;

    // Draws a state at once.
    void UpdateProgress(int32_t currentPoints, int32_t lastLevelMinPoints, const WarPassLevelModelAndSettings& currentLevel,
                        const WarPassLevelModelAndSettings& nextLevel, int32_t currentRepeatableRewardPoints,
                        int32_t maxRepeatableRewardPoints);
    // The quests screen's form: levels as numbers and their tokens.
    void UpdateProgress(int32_t currentPoints, int32_t lastLevelMinPoints, Progression::WarPassLevelModelAndSettings currentLevel,
                        Progression::WarPassLevelModelAndSettings nextLevel, int32_t currentRepeatableRewardPoints,
                        int32_t maxRepeatableRewardPoints) override;
    // The main lobby's form: level numbers only; their tokens come from the current season's rows
    // (with no season running the bar is empty; a level without its row only writes the numbers).
    void UpdateProgress(int32_t tokens, int32_t lastLevelMinTokens, int32_t currentLevel, int32_t nextLevel, int32_t repeatableTokens,
                        int32_t repeatableMinTokens) override;
    // Animates a gain already added to the current season (delay in seconds).
    void PlayTokenRewardAnimation(int32_t rewardTokens, float delay) override;
    // The war pass and the tweens of the container the widget's template was made in.
    void InjectDependencies(DI::DiContainer& container) override;

    [[nodiscard]] bool IsPlaying() const { return animTask_.has_value() && !animTask_->IsCompleted(); }
    [[nodiscard]] size_t QueuedGains() const { return animationQueue_.size(); }
    // The transforms punched so far, in order (for inspection).
    std::vector<const Engine::Transform*> punchedTargets;

    void OnEnable() override;
    void OnDestroy() override;

private:
    using Row = WarPassLevelModelAndSettings;
    void Draw(int32_t points, int32_t lastLevelMinPoints, Progression::WarPassLevelModelAndSettings current,
              Progression::WarPassLevelModelAndSettings next, int32_t repeatablePoints, int32_t maxRepeatablePoints);
    void DrawLevel(int32_t points, const Row& current, const Row& next);
    void DrawLevel(int32_t points, int32_t fromTokens, int32_t toTokens);
    void DrawLastLevel(int32_t repeatablePoints, int32_t maxPoints);
    void SetLevelTexts(const Row& current, const Row& next);
    void SetLevelTexts(int32_t current, int32_t next);
    [[nodiscard]] Row LevelOf(int32_t tokens) const;
    [[nodiscard]] Row After(const Row& row) const;
    [[nodiscard]] int32_t LastMinTokens() const;
    void Punch(Engine::Transform* target, Engine::Vector3 punch, float duration);

    Tasks::Task<void> PlayQueue(Tasks::CancellationToken token);
    Tasks::Task<void> PlayGain(int32_t tokens, int32_t reward, float delay, Tasks::CancellationToken token);
    Tasks::Task<void> LevelAnimation(int32_t tokens, int32_t reward, Tasks::CancellationToken token);
    Tasks::Task<void> LastLevelAnimation(int32_t tokens, int32_t reward, Tasks::CancellationToken token);
    Tasks::Task<void> Fill(int32_t from, int32_t to, Tasks::CancellationToken token);
    Tasks::Task<void> LevelUp(int32_t points, Row row, Row next, Tasks::CancellationToken token);

    std::deque<std::array<float, 3>> animationQueue_;  // tokens after the gain, tokens gained, delay
    std::optional<Tasks::Task<void>> animTask_;
    std::unique_ptr<Tasks::CancellationTokenSource> cancellation_ = std::make_unique<Tasks::CancellationTokenSource>();
};

class SeasonsNavigationButtonUI : public Engine::Cloneable<SeasonsNavigationButtonUI> {
public:
    void RemapReferences(const Engine::CloneMap& map) override;
    static constexpr std::string_view daysAgoLocalizedKey = "WarPass/PrevSeasonEnded";
    ::Halvrek::UI::Text* _prevSeasonRewardCountText = nullptr;
    ::Halvrek::UI::Text* _prevSeasonLevelText = nullptr;
    ::Halvrek::UI::Text* _timerText = nullptr;
    Engine::GameObject* _prevSeasonButtonRoot = nullptr;
    Engine::GameObject* _currentSeasonButtonRoot = nullptr;

    void UpdateView(bool isShowingPrevSeason, int32_t prevSeasonRewardCount, int32_t prevSeasonLevel, int32_t daysAgo);
    void SetActive(bool value) { gameObject().SetActive(value); }
};

}  // namespace Halvrek::Client::WarPass
