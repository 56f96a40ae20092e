#pragma once
// Text widgets that cycle through numbered advice texts of the localization tables: the matchmaking
// screen's carousel (repeats until hidden, optionally shuffled) and the battle tutorial's carousel
// (plays its advices once, each zooming in and then pulsing).
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Tutorial {

// The texts of prefix + 0, 1, 2, ... up to the first missing or empty one.
[[nodiscard]] std::vector<std::string> CollectAdvices(const std::string& keyPrefix);

// The matchmaking screen finds it as its advice carousel, the one shown and hidden with the screen.
class AdvicesCarouselUI final : public Engine::Cloneable<AdvicesCarouselUI>, public Lobby::IShowHide {
public:
    AdvicesCarouselUI() = default;
    // A copy (of a template) takes the editor values, not the loop: it runs on its own world's loop,
    // and runs nothing until shown.
    AdvicesCarouselUI(const AdvicesCarouselUI& other)
        : Cloneable(other), _text(other._text), _isShuffle(other._isShuffle), _changeDeltaTime(other._changeDeltaTime),
          _localizationKey(other._localizationKey) {}
    void RemapReferences(const Engine::CloneMap& map) override;
    // Without a loop or a text given, the world's loop and the first text below.
    void Awake() override;

    Tasks::FrameLoop* loop = nullptr;
    ::Halvrek::UI::Text* _text = nullptr;
    bool _isShuffle = false;
    float _changeDeltaTime = 3;
    std::string _localizationKey;

    void Show() override;
    void Hide() override;
    [[nodiscard]] bool IsRunning() const { return routine_.has_value() && !routine_->IsCompleted(); }

private:
    Tasks::Task<void> Routine(Tasks::CancellationToken token);
    std::unique_ptr<Tasks::CancellationTokenSource> cancellation_;
    std::optional<Tasks::Task<void>> routine_;
};

// The battle HUD's carousel, shown once the battle tutorial ends when its settings ask for advices.
class BattleTutorialAdvicesCarouselUI final : public Engine::Cloneable<BattleTutorialAdvicesCarouselUI> {
public:
    static constexpr std::string_view LocalizationKey = "BattleTutorialAdvice/";
    BattleTutorialAdvicesCarouselUI() = default;
    // A copy (of a template) takes the editor values, not the loop: it runs on its own world's loop,
    // and runs nothing until shown.
    BattleTutorialAdvicesCarouselUI(const BattleTutorialAdvicesCarouselUI& other)
        : Cloneable(other), tweens(other.tweens), _text(other._text), _rect(other._rect),
          _changeDeltaTime(other._changeDeltaTime) {}
    void RemapReferences(const Engine::CloneMap& map) override;
    // Without a loop, a text or its rectangle given, the world's loop and the first text below.
    void Awake() override;

    Tasks::FrameLoop* loop = nullptr;
    Engine::TweenManager* tweens = nullptr;
    ::Halvrek::UI::Text* _text = nullptr;
    Engine::Transform* _rect = nullptr;
    float _changeDeltaTime = 3;

    void Show();
    void Hide();
    [[nodiscard]] std::vector<std::string> GetAdvices() const { return CollectAdvices(std::string(LocalizationKey)); }
    void PlayAdviceSequence(const std::string& adviceText);
    [[nodiscard]] bool IsRunning() const { return routine_.has_value() && !routine_->IsCompleted(); }
    [[nodiscard]] bool IsAnimating() const { return sequence_ && sequence_->IsActive(); }

private:
    Tasks::Task<void> Routine(Tasks::CancellationToken token);
    void KillSequence();
    void Pulse(float to);
    std::unique_ptr<Tasks::CancellationTokenSource> cancellation_;
    std::optional<Tasks::Task<void>> routine_;
    Engine::TweenHandle sequence_;
};

}  // namespace Halvrek::Client::Tutorial
