#pragma once
// The main lobby's battle-mode button: the current variant and, after a change the player has not
// seen yet, the previous one and the new one with a change animation.
#include <string>
#include <vector>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/lobby/variants/BattleVariantLook.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Lobby {

class BattleVariantButtonViewUI final : public Engine::Cloneable<BattleVariantButtonViewUI> {
public:
    Halvrek::UI::Text *_currentBattleVariantNameText = nullptr, *_nextBattleVariantNameText = nullptr;
    Halvrek::UI::Image *_currentBattleVariantIcon = nullptr, *_nextBattleVariantIcon = nullptr;
    Engine::GameObject* _frameGO = nullptr;
    std::vector<Halvrek::UI::Image*> _frameImages;
    // The animation player on the button's own object when the template names none.
    IAnimationPlayer* _gameModeChangeAnimation = nullptr;

    Halvrek::UI::UIEvent<> OnUpdateBattleMode;

    void Awake() override;
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    void SetupCuerrentButtonView(const BattleVariantView& battleVariant, const std::string& battleVariantIcon);
    void SetupNextButtonView(const BattleVariantView& nextBattleVariant, const std::string& nextBattleVariantIcon);
    void PlayGameModeChangeAnimation();
    // Bound in the template (the change animation's end).
    void UpdateBattleMode() { OnUpdateBattleMode.Invoke(); }

private:
    void SetupHalf(Halvrek::UI::Text* name, Halvrek::UI::Image* icon, const BattleVariantView& variant, const std::string& iconSprite);
};

// The mode button's change: the current half slides up out of the button while the next half slides in
// from below; at the end both go back to their places, the next half hidden, and the button is told
// (its UpdateBattleMode), so that it shows the new variant in the current half. Without tweens it ends
// at once.
class BattleVariantChangeAnimationUI final : public Engine::Cloneable<BattleVariantChangeAnimationUI>,
                                             public IAnimationPlayer,
                                             public IInjectable {
public:
    static constexpr float Duration = 0.45f;

    Engine::RectTransform *_currentHalf = nullptr, *_nextHalf = nullptr;

    void InjectDependencies(DI::DiContainer& container) override;
    void SetTweens(Engine::TweenManager* tweens) { tweens_ = tweens; }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_currentHalf, _nextHalf); }
    void OnDestroy() override {
        if (sequence_) sequence_->Kill();
        sequence_.reset();
    }

    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }
    void Play() override;
    void Play(const std::string&) override { Play(); }
    void Rewind() override {}
    void Sample() override {}
    void Stop() override;
    void SetSpeed(const std::string&, float) override {}
    [[nodiscard]] bool IsPlaying() const { return sequence_ && sequence_->IsActive(); }

private:
    void Kill();
    void Home();
    // The next half hidden; then the button's end event.
    void Finish();
    Engine::TweenManager* tweens_ = nullptr;
    Engine::TweenHandle sequence_;
    Engine::Vector3 currentHome_, nextHome_;  // the halves' places, from the change's start
};

}  // namespace Halvrek::Client::Lobby
