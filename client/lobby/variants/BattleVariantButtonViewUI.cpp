/*
 * Shows the current and the next battle variant as two halves of a button and slides from one to
 * the other. The button fills the halves and starts the change; the animation moves them, puts
 * them back, hides the next half and then has the button run UpdateBattleMode(). Without an
 * animation player, or without what the animation needs, the update happens at once.
 */
#include "client/lobby/variants/BattleVariantButtonViewUI.h"

#include "client/shell/util/StringExtensions.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Lobby {

void BattleVariantButtonViewUI::Awake() {
    if (!_gameModeChangeAnimation) _gameModeChangeAnimation = gameObject().GetComponent<IAnimationPlayer>();
}

void BattleVariantButtonViewUI::RemapReferences(const Engine::CloneMap& map) {
    // A copied button still points at the original's children; the map swaps these references for
    // the copy's own.
    map.Remap(_currentBattleVariantNameText, _nextBattleVariantNameText, _currentBattleVariantIcon, _nextBattleVariantIcon, _frameGO,
              _frameImages);
    // The animation player is found again on the copy's own object.
    _gameModeChangeAnimation = nullptr;
}

// Name and icon belong to one half, but the frame is shared, so the later of the two set-up calls
// decides whether it is visible.
void BattleVariantButtonViewUI::SetupHalf(Halvrek::UI::Text* name, Halvrek::UI::Image* icon, const BattleVariantView& variant,
                                          const std::string& iconSprite) {
    if (name) {
        name->text = Extensions::StringExtensions::Localize("BattleMode/" + std::string(BattleModeName(variant.battleMode)) + "/Name");
        name->color = variant.battleModeColor;
    }
    if (icon) icon->sprite = iconSprite;
    if (_frameGO) _frameGO->SetActive(variant.isSpecialEvent);
    // An empty frame sprite keeps the images as they are.
    if (variant.isSpecialEvent && !variant.frameTopSprite.empty())
        for (auto* image : _frameImages) image->sprite = variant.frameTopSprite;
}

void BattleVariantButtonViewUI::SetupCuerrentButtonView(const BattleVariantView& battleVariant, const std::string& battleVariantIcon) {
    SetupHalf(_currentBattleVariantNameText, _currentBattleVariantIcon, battleVariant, battleVariantIcon);
}

void BattleVariantButtonViewUI::SetupNextButtonView(const BattleVariantView& nextBattleVariant, const std::string& nextBattleVariantIcon) {
    SetupHalf(_nextBattleVariantNameText, _nextBattleVariantIcon, nextBattleVariant, nextBattleVariantIcon);
}

void BattleVariantButtonViewUI::PlayGameModeChangeAnimation() {
    if (_gameModeChangeAnimation) {
        _gameModeChangeAnimation->Play();
    } else {
        UpdateBattleMode();  // nothing to animate: the change shows at once
    }
}

// ---- the change animation ----

void BattleVariantChangeAnimationUI::InjectDependencies(DI::DiContainer& container) {
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

// A change cut short leaves both halves at their places.
void BattleVariantChangeAnimationUI::Kill() {
    // Asked before the sequence is dropped. Home() runs only for a running change, because before
    // the first Play() no home positions have been recorded.
    const bool running = IsPlaying();
    if (sequence_) sequence_->Kill();
    sequence_.reset();
    if (running) Home();
}

// Needs both halves and their recorded places, so it may run only once Play() has got past its
// checks.
void BattleVariantChangeAnimationUI::Home() {
    _currentHalf->SetLocalPosition(currentHome_);
    _nextHalf->SetLocalPosition(nextHome_);
}

void BattleVariantChangeAnimationUI::Play() {
    // Ending an earlier change first returns the halves to rest, so the positions read below are
    // home positions and not points along the way.
    Kill();
    if (!tweens_ || !_currentHalf || !_nextHalf) {
        Finish();
        return;
    }
    currentHome_ = _currentHalf->localPosition();
    nextHome_ = _nextHalf->localPosition();
    // One button height up: the current half leaves at the top, the next one comes from the bottom.
    const float height = _currentHalf->sizeDelta.y;
    _nextHalf->gameObject().SetActive(true);
    // With a home y of 0 and a height of 120, the next half starts at -120 and rises to 0 while
    // the current one goes from 0 to 120.
    _nextHalf->SetLocalPosition({nextHome_.x, nextHome_.y - height, nextHome_.z});
    sequence_ = tweens_->Sequence();
    sequence_->Append(tweens_->DOLocalMove(*_currentHalf, {currentHome_.x, currentHome_.y + height, currentHome_.z}, Duration));
    sequence_->Join(tweens_->DOLocalMove(*_nextHalf, nextHome_, Duration));
    // The callback holds a reference it can test instead of a bare this, and does nothing if the
    // animation is gone by then.
    Engine::Ref<BattleVariantChangeAnimationUI> self(this);
    sequence_->AppendCallback([self] {
        auto* animation = self.Get();
        if (!animation) return;
        animation->Home();
        animation->Finish();
    });
}

// Unlike Kill(), passes true to the sequence and leaves the halves alone itself; with no change
// running it does nothing.
void BattleVariantChangeAnimationUI::Stop() {
    if (!IsPlaying()) return;
    sequence_->Kill(true);
}

// Reached both at the end of a slide and when there is nothing to slide, so the button's update
// runs in either case.
void BattleVariantChangeAnimationUI::Finish() {
    if (_nextHalf) _nextHalf->gameObject().SetActive(false);
    if (auto* button = gameObject().GetComponent<BattleVariantButtonViewUI>()) button->UpdateBattleMode();
}

}  // namespace Halvrek::Client::Lobby
