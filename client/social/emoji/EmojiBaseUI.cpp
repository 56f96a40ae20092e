/*
 * Runs an emoji view from setup to disposal. Both Setup calls pass through BaseSetup, which
 * removes the previous animated emoji and picks the visible look. Scaling and shaking share one
 * tween sequence in run_, so a new movement replaces the last, while an animated emoji instead
 * plays a show and a reset clip that Update steps through. Dispose undoes this state and hands the
 * view to its pool, or destroys it when no pool listens. Tweens need the manager from
 * InjectDependencies; without it the actions complete at once, with no movement.
 */
#include "client/social/emoji/EmojiBaseUI.h"

#include <algorithm>
#include <cmath>

#include "platform/di/DiContainer.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Social {

namespace {

// A shake of a transform's local position (or scale) that changes direction `vibrato` times a second
// within `randomness` degrees of the opposite direction and fades out; the start value (read when the
// shake begins) is restored at the end.
Engine::TweenHandle Shake(Engine::TweenManager& tweens, Engine::Transform& target, bool scale, float duration,
                          float strength, int32_t vibrato, float randomness) {
    // The target can be destroyed while the shake is still running, so the callback holds a Ref
    // and does nothing once the node is gone.
    Engine::Ref<Engine::Transform> ref(&target);
    // Shared through a pointer because the callback captures by value and may be copied; all
    // copies must see the one start value stored on the first tick.
    auto start = std::make_shared<std::optional<Engine::Vector3>>();
    auto tween = tweens.To([] { return 0.0f; },
                           [=](float t) {
                               Engine::Transform* node = ref.Get();
                               if (!node) return;
                               if (!*start) *start = scale ? node->localScale() : node->localPosition();
                               // At least one step, even for a zero vibrato or a very short shake.
                               // With vibrato 10 and a duration of 0.5 there are 5 steps, so t =
                               // 0.3 falls in step 1.
                               const float steps = std::max(1.0f, static_cast<float>(vibrato) * duration);
                               const int step = static_cast<int>(t * steps);
                               // Scrambles the step number into a repeatable pseudo-random value,
                               // so the direction holds steady for all frames of one step without
                               // being stored. The unsigned arithmetic wraps by definition, so
                               // overflow is harmless here.
                               uint32_t s = 0x9E3779B9u + static_cast<uint32_t>(step) * 747796405u;
                               s ^= s >> 13;
                               s *= 2891336453u;
                               const float spread = randomness / 180.0f * 3.14159265f;
                               // Each step adds half a turn, which reverses the direction. The
                               // remainder runs from 0 to 2000 and becomes a factor from -1 to 1,
                               // so a randomness of 90 bends the angle by up to 90 degrees either
                               // way.
                               const float angle = static_cast<float>(step) * 3.14159265f +
                                                   (static_cast<float>(s % 2001) / 1000.0f - 1.0f) * spread;
                               // Fades in a straight line: strength 4 gives 3 at t = 0.25. At the
                               // end the size is exactly 0, which puts the start value back.
                               const float size = t >= 1.0f ? 0.0f : strength * (1.0f - t);
                               const Engine::Vector3 from = **start;
                               const Engine::Vector3 v{from.x + std::cos(angle) * size, from.y + std::sin(angle) * size, from.z};
                               scale ? node->SetLocalScale(v) : node->SetLocalPosition(v);
                           },
                           1.0f, duration);
    // The fade and the steps are computed from t, so an easing curve would bend both.
    tween->ease = Engine::Ease::Linear;
    // Lets the manager find this tween by its transform, as KillTweensOf does.
    tween->target = &target;
    return tween;
}

}  // namespace

// The switch has no default, so compilers can warn when a new action lacks a name. A value outside
// the enum falls through to "Unknown".
const char* EmojiActionName(EmojiAction action) {
    switch (action) {
        case EmojiAction::OnClickUse: return "OnClickUse";
        case EmojiAction::OnClickRemove: return "OnClickRemove";
        case EmojiAction::OnClickShowEmojisInBattle: return "OnClickShowEmojisInBattle";
        case EmojiAction::OnClickHideEmojisInBattle: return "OnClickHideEmojisInBattle";
        case EmojiAction::OnClickBack: return "OnClickBack";
        case EmojiAction::OnClickHome: return "OnClickHome";
        case EmojiAction::OnClickGold: return "OnClickGold";
        case EmojiAction::OnClickGems: return "OnClickGems";
        case EmojiAction::OnClickBackground: return "OnClickBackground";
        case EmojiAction::OnClickSort: return "OnClickSort";
    }
    return "Unknown";
}

// Prefers the linked button and falls back to one on the same object; the result can still be
// null.
Halvrek::UI::Button* EmojiButton::Target() const {
    if (auto* button = _button.Get(*this)) return button;
    return gameObject().GetComponent<Halvrek::UI::Button>();
}

void EmojiButton::Awake() {
    // An id of 0 means not registered, so a second Awake adds no second listener and a click is
    // not reported twice.
    if (listener_.id) return;
    if (auto* button = Target()) listener_.id = button->onClick.AddListener([this] { ButtonClick(); });
}

void EmojiButton::OnDestroy() {
    if (auto* button = Target(); button && listener_.id) button->onClick.RemoveListener(listener_.id);
    listener_.id = 0;
}

// The manager is optional, and the methods that animate test tweens_ for null. Only a raw pointer
// is kept, so the manager must outlive the view.
void EmojiBaseUI::InjectDependencies(DI::DiContainer& container) {
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

// Returns the first entry of the group, or null. The pointer refers into _typeSettings and must
// not be kept across a change to that list.
const EmojiBaseUI::EmojiSettings* EmojiBaseUI::LookOf(EmojiGroup group) const {
    for (const EmojiSettings& look : _typeSettings)
        if (look.type == group) return &look;
    return nullptr;
}

// Common start of both Setup calls. It must run before a new animation is stored, because it
// destroys whatever run_ holds from the emoji shown before.
void EmojiBaseUI::BaseSetup(const Social::Emoji& emoji) {
    Emoji = emoji;
    DestroySpriteAnimation();
    SetBackgroundActive(false);
    SetUseButtonActive(false);
    SetRemoveButtonActive(false);
    for (const EmojiSettings& look : _typeSettings) {
        Engine::Transform* root = look.root.Get(*this);
        if (!root) continue;
        // A look is chosen by the content it links, not by its type field. A look with neither
        // content keeps its state, and where both are linked the text check decides.
        if (look.imageContent.Get(*this)) root->gameObject().SetActive(emoji.Group == EmojiGroup::Image);
        if (look.textContent.Get(*this)) root->gameObject().SetActive(emoji.Group == EmojiGroup::Text);
    }
}

void EmojiBaseUI::Setup(const Social::Emoji& emoji, const Sprite& baseImage, const Sprite& selectableImage,
                        const Sprite& enemyImage, const Sprite& contentEmoji, Engine::Animation* emojiSpriteAnimation) {
    BaseSetup(emoji);
    baseSprite = baseImage;
    selectableSprite = selectableImage;
    enemySprite = enemyImage;
    const EmojiSettings* look = LookOf(EmojiGroup::Image);
    Halvrek::UI::Image* content = look ? look->imageContent.Get(*this) : nullptr;
    // Handled before the look is checked, so the animation is registered and kept from playing
    // even when the view has no image look.
    if (emojiSpriteAnimation) {
        run_.spriteAnimation = emojiSpriteAnimation;
        emojiSpriteAnimation->wrapMode = Engine::WrapMode::Once;
        emojiSpriteAnimation->SetEnabled(false);  // no automatic play
        if (content) content->SetEnabled(false);  // the animation draws the emoji
        Engine::GameObject& animated = emojiSpriteAnimation->gameObject();
        // Either component may be missing on the template; their users check the Ref.
        run_.overrideVisibleTime = animated.GetComponent<Collection::OverrideVisibleTime>();
        run_.emojiAnimationUi = animated.GetComponent<EmojiAnimationUI>();
    } else if (content) {
        // An animated emoji shown earlier on this pooled view may have left the image disabled.
        content->SetEnabled(true);
    }
    if (!look) return;
    if (auto* background = look->baseImage.Get(*this)) background->sprite = baseImage;
    if (content) content->sprite = contentEmoji;
}

void EmojiBaseUI::Setup(const Social::Emoji& emoji, const Sprite& baseImage, const Sprite& selectableImage,
                        const Sprite& enemyImage, const std::string& contentText, Mathf::Color textColor) {
    BaseSetup(emoji);
    baseSprite = baseImage;
    selectableSprite = selectableImage;
    enemySprite = enemyImage;
    const EmojiSettings* look = LookOf(EmojiGroup::Text);
    if (!look) return;
    if (auto* background = look->baseImage.Get(*this)) background->sprite = baseImage;
    if (auto* label = look->textContent.Get(*this)) {
        label->text = contentText;
        label->color = textColor;
    }
}

void EmojiBaseUI::SetBackgrounds(const Sprite& sprite, bool mirrored) {
    for (const EmojiSettings& look : _typeSettings) {
        auto* background = look.baseImage.Get(*this);
        if (!background) continue;
        background->sprite = sprite;
        // Turning half a circle about the y axis mirrors the picture. The 0 is written as well, so
        // that a view mirrored earlier turns back.
        background->transform().SetLocalEulerAngles({0, mirrored ? 180.0f : 0.0f, 0});
    }
}

// Touches only the looks that link content of the given group; the others keep their state.
void EmojiBaseUI::ShowLooks(EmojiGroup group, bool active) {
    for (const EmojiSettings& look : _typeSettings) {
        const bool matches = group == EmojiGroup::Image ? look.imageContent.Get(*this) != nullptr
                                                        : look.textContent.Get(*this) != nullptr;
        if (!matches) continue;
        if (auto* root = look.root.Get(*this)) root->gameObject().SetActive(active);
    }
}

// Switches the locked look in three places: the effects on the animated template, the view's own
// effects, and the text, which has no effect to switch and changes colour instead.
void EmojiBaseUI::SetActiveEffect(bool value) {
    if (auto* animated = run_.emojiAnimationUi.Get()) animated->SetActiveEffect(value);
    for (const auto& link : _effects)
        if (auto* effect = link.Get(*this)) effect->SetEnabled(value);
    if (const EmojiSettings* look = LookOf(EmojiGroup::Text))
        if (auto* label = look->textContent.Get(*this)) label->color = value ? _lockedTextColor : _normalTextColor;
}

// The argument is the amount added to normal size: 0 restores it and 0.2 gives a scale of 1.2.
void EmojiBaseUI::SetEmojiScale(float c) {
    for (const EmojiSettings& look : _typeSettings)
        if (auto* root = look.root.Get(*this)) root->SetLocalScale({1 + c, 1 + c, 1 + c});
}

// Sets the target and the current alpha together, so the change is immediate and Update finds
// nothing left to fade.
void EmojiBaseUI::HardObscure(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    targetAlpha = alpha;
    if (auto* group = _rootCanvasGroup.Get(*this)) group->alpha = alpha;
}

// The offset is added to the label's present world position, so repeated calls add up.
void EmojiBaseUI::SetEmojiTextOffset(Engine::Vector3 offset) {
    const EmojiSettings* look = LookOf(EmojiGroup::Text);
    auto* label = look ? look->textContent.Get(*this) : nullptr;
    if (!label) return;
    const Engine::Vector3 p = label->transform().position();
    label->transform().SetPosition({p.x + offset.x, p.y + offset.y, p.z + offset.z});
}

std::string EmojiBaseUI::ImageContentName() const {
    const EmojiSettings* look = LookOf(EmojiGroup::Image);
    auto* content = look ? look->imageContent.Get(*this) : nullptr;
    return content ? content->sprite : std::string();
}

Engine::Transform* EmojiBaseUI::ImageContentRoot() const {
    const EmojiSettings* look = LookOf(EmojiGroup::Image);
    auto* content = look ? look->imageContent.Get(*this) : nullptr;
    return content ? &content->transform() : nullptr;
}

// Scales the look of the current group and its badges in one or two steps, then calls done. A
// running sequence is killed first, since two of them would write the same scales. Without a tween
// manager done is called at once, so a caller that waits for it is not left hanging.
void EmojiBaseUI::ScaleLookTo(float first, float firstDuration, Engine::Ease firstEase, std::optional<float> second,
                              float secondDuration, std::function<void()> done) {
    if (run_.sequence) run_.sequence->Kill();
    run_.sequence = nullptr;
    if (!tweens_) {
        if (done) done();
        return;
    }
    const EmojiSettings* look = LookOf(Emoji.Group);
    Engine::Transform* lookRoot = look ? look->root.Get(*this) : nullptr;
    Engine::Transform* badges = _rootAdditionalElements.Get(*this);
    auto sequence = tweens_->Sequence();
    // The first tween is appended and the other joined to it, so look and badges move together and
    // the next step waits for both.
    auto step = [&](float end, float duration, Engine::Ease ease, bool append) {
        bool joined = false;
        for (Engine::Transform* t : {lookRoot, badges}) {
            if (!t) continue;
            auto tween = tweens_->DOScale(*t, end, duration);
            tween->ease = ease;
            if (append && !joined)
                sequence->Append(tween);
            else
                sequence->Join(tween);
            joined = true;
        }
        // With nothing to scale, an interval of the same length keeps the time at which done is
        // called.
        if (!joined) sequence->AppendInterval(duration);
    };
    step(first, firstDuration, firstEase, true);
    if (second) step(*second, secondDuration, Engine::Ease::OutBack, true);
    if (done) sequence->onComplete = std::move(done);
    run_.sequence = sequence;
}

void EmojiBaseUI::OnDeckItemPressed() {
    // Presses the item in slightly from the size it should have now: an enlarged scale of 1.2 goes
    // to 1.14, while an item of normal size goes to 1.045.
    const float end = useAndDetailsIsActive ? _enlargedEmojiScale * 0.95f : 1.045f;
    ScaleLookTo(end, _timeSwitchDownScale, Engine::Ease::InOutCubic, std::nullopt, 0);
}

// The flag is set first, so a press during the growth already reckons with the enlarged size. The
// animated emoji plays only when the growth has finished. That callback holds this, so the
// sequence has to be killed before the view goes away, which KillAnimations does.
void EmojiBaseUI::OnDeckItemScaleUp() {
    useAndDetailsIsActive = true;
    ScaleLookTo(_enlargedEmojiScale, _timeSwitchUpScale, Engine::Ease::OutBack, std::nullopt, 0,
                [this] { PlaySpriteAnimation({}); });
}

// Clears the flag at once, but stops the animated emoji only when the view is back to normal size.
void EmojiBaseUI::OnDeckItemScaleDown() {
    useAndDetailsIsActive = false;
    ScaleLookTo(NormalEmojiScale, _timeSwitchDownScale, Engine::Ease::OutBack, std::nullopt, 0,
                [this] { StopSpriteAnimation(); });
}

void EmojiBaseUI::OnNormalDeckItemChanged() {
    ScaleLookTo(NormalEmojiScale, 0.1f, Engine::Ease::InOutCubic, NormalEmojiScale, 0.25f);
}

void EmojiBaseUI::OnEnlargedDeckItemChanged() {
    ScaleLookTo(_enlargedEmojiScale, 0.1f, Engine::Ease::InOutCubic, _enlargedEmojiScale, 0.25f);
}

// Plays the emoji in one of three ways: the clips of an animated emoji, a pulsing background with
// a shaking picture, or a shake of the whole view for text. With clips the duration is ignored, as
// their own length decides. Without clips or a tween manager the action runs at once.
void EmojiBaseUI::AnimatedEmoji(float duration, std::function<void()> completeAction) {
    if (run_.sequence) run_.sequence->Kill();
    run_.sequence = nullptr;
    if (Emoji.Group == EmojiGroup::Image && run_.spriteAnimation.Get()) {
        PlaySpriteAnimation(std::move(completeAction));
        return;
    }
    if (!tweens_) {
        if (completeAction) completeAction();
        return;
    }
    auto sequence = tweens_->Sequence();
    const AnimatedSettings& a = _animationSettings;
    if (Emoji.Group == EmojiGroup::Image) {
        const EmojiSettings* look = LookOf(EmojiGroup::Image);
        auto* background = look ? look->baseImage.Get(*this) : nullptr;
        auto* content = look ? look->imageContent.Get(*this) : nullptr;
        // The pulses get a sequence of their own so that the shakes below can join them as one
        // block and run beside all three.
        auto pulses = tweens_->Sequence();
        if (background) {
            // Three restarting loops of a grow to 1.1 times the current scale.
            Engine::Transform& t = background->transform();
            // Read once, so each loop starts from the same size and the growth does not build up.
            // A duration of 1.5 gives three pulses of 0.5 seconds, each from 1 to 1.1 for a scale
            // of 1.
            const Engine::Vector3 from = t.localScale();
            Engine::Ref<Engine::Transform> ref(&t);
            for (int loop = 0; loop < 3; ++loop) {
                pulses->AppendCallback([ref, from] {
                    if (auto* node = ref.Get()) node->SetLocalScale(from);
                });
                auto grow = tweens_->To([from] { return from; },
                                        [ref](Engine::Vector3 v) {
                                            if (auto* node = ref.Get()) node->SetLocalScale(v);
                                        },
                                        {from.x * 1.1f, from.y * 1.1f, from.z * 1.1f}, duration / 3);
                grow->target = &t;
                pulses->Append(grow);
            }
        } else {
            // Holds the place of the missing pulses, so the sequence keeps its length.
            pulses->AppendInterval(duration);
        }
        sequence->Append(pulses);
        if (content) {
            Engine::Transform& t = content->transform();
            // Position and scale are shaken by separate tweens. They share duration, vibrato and
            // randomness, so they change direction at the same moments.
            sequence->Join(Shake(*tweens_, t, false, duration, a.shakeStrength, a.vibrato, a.randomness));
            sequence->Join(Shake(*tweens_, t, true, duration, a.scaleStrength, a.vibrato, a.randomness));
        }
    } else {
        sequence->Append(Shake(*tweens_, transform(), false, duration, a.shakeStrength, a.vibrato, a.randomness));
    }
    if (completeAction) sequence->onComplete = std::move(completeAction);
    run_.sequence = sequence;
}

// Without an animation the action is dropped uncalled; AnimatedEmoji therefore comes here only
// when one is present. Phase and action are stored before the first advance, because that call can
// already finish a clip that does not play.
void EmojiBaseUI::PlaySpriteAnimation(std::function<void()> completeAction) {
    Engine::Animation* animation = run_.spriteAnimation.Get();
    if (!animation) return;
    run_.phase = Runtime::Phase::Show;
    run_.animationDone = std::move(completeAction);
    animation->SetEnabled(true);
    animation->Play(std::string(_showEmojiAnimKey) + "_" + Emoji.Code);
    AdvanceSpriteAnimation();
}

// Moves from the show clip to the reset clip and then to rest. The checks follow each other, so
// several steps can happen in one call; a destroyed animation just ends the run.
void EmojiBaseUI::AdvanceSpriteAnimation() {
    Engine::Animation* animation = run_.spriteAnimation.Get();
    if (!animation) {
        run_.phase = Runtime::Phase::None;
        return;
    }
    if (run_.phase == Runtime::Phase::Show && !animation->isPlaying()) {
        run_.phase = Runtime::Phase::Reset;
        animation->Play(std::string(_resetEmojiAnimKey) + "_" + Emoji.Code);
    }
    if (run_.phase == Runtime::Phase::Reset && !animation->isPlaying()) {
        animation->SetEnabled(false);
        run_.phase = Runtime::Phase::None;
        // The action is moved out and the state cleared before the call, so the action can start
        // another animation without having its new state wiped afterwards.
        auto done = std::move(run_.animationDone);
        run_.animationDone = nullptr;
        if (done) done();
    }
}

// Returns the emoji to its reset pose. The phase is cleared first, so Update does not follow this
// clip, and an action still waiting is dropped without being called.
void EmojiBaseUI::StopSpriteAnimation() {
    Engine::Animation* animation = run_.spriteAnimation.Get();
    if (!animation) return;
    run_.phase = Runtime::Phase::None;
    run_.animationDone = nullptr;
    animation->Play(std::string(_resetEmojiAnimKey) + "_" + Emoji.Code);
}

void EmojiBaseUI::ShowAppear(int32_t playerIndex) {
    if (auto* appear = appearanceAndHiding.Get(*this)) appear->Appear(playerIndex, true, false);
}

// The index is ignored. When no appearance component is linked, the action still runs, so the
// caller can always continue.
void EmojiBaseUI::Hide(int32_t, std::function<void()> completeAction) {
    if (auto* appear = appearanceAndHiding.Get(*this))
        appear->HideInTheCenter(std::move(completeAction));
    else if (completeAction)
        completeAction();
}

// Writes 0 to time when there is no override, so the result has to be checked before the value is
// used.
bool EmojiBaseUI::TryGetOverrideVisibleTime(float& time) const {
    const auto* visible = run_.overrideVisibleTime.Get();
    time = visible ? visible->VisibleTime() : 0;
    return visible != nullptr;
}

// Resolves the tooltip's root and home once, before SetTooltipActive can move the root under
// another parent.
void EmojiBaseUI::BindTooltip() {
    if (run_.tooltipBound) return;
    run_.tooltipBound = true;
    run_.tooltipRoot = _tooltip.mainRoot.Get(*this);
    run_.tooltipAnchor = _tooltip._parent.Get(*this);
}

// Writes the texts into the labels of both layouts and shows the one asked for. The main root is
// left as it is; SetTooltipActive shows it. centerInformation is null when its link is empty.
void EmojiBaseUI::ShowTooltip(const std::string& headerText, const std::string& descriptionText, bool showWithHeader,
                              Engine::Transform*& centerInformation) {
    BindTooltip();
    for (const auto& link : _tooltip.headerText)
        if (auto* label = link.Get(*this)) label->text = headerText;
    for (const auto& link : _tooltip.descriptionText)
        if (auto* label = link.Get(*this)) label->text = descriptionText;
    Show(_tooltip.rootWithHeader.Get(*this), showWithHeader);
    Show(_tooltip.rootTextOnly.Get(*this), !showWithHeader);
    centerInformation = _tooltip.centerInformation.Get(*this);
}

// For showing, the given parent is moved to the tooltip's home and the root is attached to it, so
// pass a node that may be moved. Hiding takes the root back home. With visible set and no parent,
// the tooltip opens where it is.
void EmojiBaseUI::SetTooltipActive(bool visible, Engine::Transform* parent) {
    BindTooltip();
    Engine::Transform* root = run_.tooltipRoot.Get();
    Engine::Transform* anchor = run_.tooltipAnchor.Get();
    if (!root) return;
    if (visible && parent) {
        if (anchor) parent->SetPosition(anchor->position());
        root->SetParent(parent);
    } else if (!visible && anchor) {
        root->SetParent(anchor);
    }
    root->gameObject().SetActive(visible);
    // Done after activation, so that the layouts take the size of the new texts immediately. Only
    // a RectTransform can be laid out, hence the cast.
    for (Engine::GameObject* layout : {_tooltip.rootTextOnly.Get(*this), _tooltip.rootWithHeader.Get(*this)})
        if (layout)
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&layout->transform()))
                Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

bool EmojiBaseUI::TooltipShown() const {
    // A const method cannot bind, so before the first binding the root is read from the link.
    const Engine::Transform* root = run_.tooltipBound ? run_.tooltipRoot.Get() : _tooltip.mainRoot.Get(*this);
    return root && root->gameObject().activeSelf();
}

// Destroys the whole animated object and drops everything read from it. A waiting action is
// dropped too, without being called.
void EmojiBaseUI::DestroySpriteAnimation() {
    if (Engine::Animation* animation = run_.spriteAnimation.Get()) world().Destroy(animation->gameObject());
    run_.spriteAnimation = {};
    run_.overrideVisibleTime = {};
    run_.emojiAnimationUi = {};
    run_.phase = Runtime::Phase::None;
    run_.animationDone = nullptr;
}

// Ends the shared sequence, then kills tweens that still act on the badges or the look roots, even
// if they were started outside it.
void EmojiBaseUI::KillAnimations() {
    if (run_.sequence) run_.sequence->Kill();
    run_.sequence = nullptr;
    if (!tweens_) return;
    if (auto* badges = _rootAdditionalElements.Get(*this)) tweens_->KillTweensOf(badges);
    for (const EmojiSettings& look : _typeSettings)
        if (auto* root = look.root.Get(*this)) tweens_->KillTweensOf(root);
}

void EmojiBaseUI::Dispose() {
    // Raised first, while the listeners are attached and the view is still intact.
    OnItemDestroy.Invoke(this);
    KillAnimations();
    DestroySpriteAnimation();
    SetActiveInfo(false);
    SetActiveEffect(false);
    SetActiveLock(false);
    SetActiveCheckMark(false);
    // Brings a tooltip shown under another parent back home; otherwise it would stay behind there
    // when the view leaves.
    SetTooltipActive(false, nullptr);
    DisposeEvents();
    targetAlpha = 1;
    // DisposeEvents does not cover this event. Clearing it also means that OnDestroy, which raises
    // it again, reaches no listener a second time.
    OnItemDestroy.RemoveAllListeners();
    // A handler means that a pool owns the view and takes it back; without one the view destroys
    // itself.
    if (run_.returnToPool.HandlerCount() > 0)
        run_.returnToPool.Raise(*this);
    else
        world().Destroy(gameObject());
}

void EmojiBaseUI::ChangeParent(Engine::Transform* parent) {
    // The local scale and position are relative to the parent, so they are reset after the move.
    transform().SetParent(parent);
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition({0, 0, 0});
    SetEmojiScale(0);
}

void EmojiBaseUI::Start() {
    for (const auto& link : _emojiButtons) {
        EmojiButton* button = link.Get(*this);
        if (!button) continue;
        const int id = button->OnCollectionActions.AddListener([this](EmojiAction action) { OnDeckItemButton(action); });
        // Each listener is kept with a Ref to its button, as a button may be destroyed before this
        // view.
        run_.buttonListeners.emplace_back(button, id);
    }
}

void EmojiBaseUI::Update() {
    if (auto* group = _rootCanvasGroup.Get(*this)) {
        // Alpha changes by 2 per second, so a full fade takes half a second; a frame of 0.016
        // seconds moves it by 0.032. The min and max below stop it exactly at the target.
        const float step = 2.0f * world().loop().DeltaTime();
        if (group->alpha < targetAlpha)
            group->alpha = std::min(targetAlpha, group->alpha + step);
        else if (group->alpha > targetAlpha)
            group->alpha = std::max(targetAlpha, group->alpha - step);
    }
    if (run_.phase != Runtime::Phase::None) AdvanceSpriteAnimation();
}

void EmojiBaseUI::OnDestroy() {
    OnItemDestroy.Invoke(this);
    KillAnimations();
    // The listeners capture this, so they must be taken off the buttons that outlive the view.
    for (auto& [button, id] : run_.buttonListeners)
        if (EmojiButton* b = button.Get()) b->OnCollectionActions.RemoveListener(id);
    run_.buttonListeners.clear();
}

}  // namespace Halvrek::Client::Social
