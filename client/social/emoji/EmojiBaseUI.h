/*
 * Holds the widgets, sprites and running state of one emoji view and switches its parts on and
 * off. One Setup overload takes image content and the other a text, both with the emoji and its
 * three background sprites; the SetAs methods then choose between those sprites, and the small
 * inline setters toggle badges and buttons through two helpers that accept null. Press and scale
 * events arrive through the DeckItemUI overrides, reuse through the pool overrides. What belongs
 * to one running instance sits in Runtime, whose copy operations copy nothing, while links and
 * settings are plain members that travel with a copy.
 */
#pragma once
// The pooled emoji view of decks, the collection grid, the drag copy, battle and reward items: a text
// look or an image look (animated when an animation template is given), badges, a tooltip, the use and
// remove buttons, the deck press and scale animations and the show animation. It never reads the meta
// model: a factory hands it the emoji and what to show.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/collection/DeckItemUI.h"
#include "client/collection/DragController.h"
#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/social/emoji/EmojiAnimationUI.h"
#include "client/social/emoji/EmojiButton.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {

using Collection::DeckItemUI;

class EmojiBaseUI final : public Engine::Cloneable<EmojiBaseUI, DeckItemUI>, public IPoolableGO, public IInjectable {
public:
    // A link is resolved against this view at the moment of use, through Get(*this), and may give
    // null, so test the result before using it.
    template <class T>
    using Link = UI::ViewLink<T>;
    using Sprite = std::string;

    // One look, per emoji group.
    struct EmojiSettings {
        EmojiGroup type = EmojiGroup::Text;
        Link<Engine::Transform> root;
        Link<Halvrek::UI::Image> baseImage;
        Link<Halvrek::UI::Text> textContent;
        Link<Halvrek::UI::Image> imageContent;
    };
    struct AnimatedSettings {
        float shakeStrength = 10;
        float scaleStrength = 0.5f;
        int32_t vibrato = 10;
        float randomness = 90;
    };
    struct TooltipSettings {
        Link<Engine::Transform> _parent;
        Link<Engine::Transform> mainRoot;
        Link<Engine::GameObject> rootTextOnly;
        Link<Engine::GameObject> rootWithHeader;
        std::vector<Link<Halvrek::UI::Text>> headerText;
        std::vector<Link<Halvrek::UI::Text>> descriptionText;
        Link<Engine::Transform> centerInformation;
    };

    static constexpr float NormalEmojiScale = 1.1f;
    static constexpr float NormalAdditionalElementsScale = 1.1f;
    static constexpr const char* _showEmojiAnimKey = "show";
    static constexpr const char* _resetEmojiAnimKey = "reset";

    std::string _poolKey = "EmojiBaseUI";
    std::vector<EmojiSettings> _typeSettings;
    Link<Halvrek::UI::CanvasGroup> _rootCanvasGroup;
    Link<Engine::Transform> _rootAdditionalElements;
    Link<Halvrek::UI::Image> _chechMark, _lock, _notification, _info;
    TooltipSettings _tooltip;
    Link<Engine::GameObject> _backgroundInteraction;
    Link<EmojiButton> _useButton, _removeButton;
    float _enlargedEmojiScale = 1.18f;
    float _timeSwitchDownScale = 0.1f;
    float _timeSwitchUpScale = 0.3f;
    AnimatedSettings _animationSettings;
    Link<Collection::AppearanceAndHiding> appearanceAndHiding;
    std::vector<Link<EmojiButton>> _emojiButtons;
    Link<Engine::Animator> _shakeAnimation;
    Mathf::Color _normalTextColor{1, 1, 1, 1}, _lockedTextColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Link<Progression::UIEffect>> _effects;

    // The collection controller reads Code, CanUse, IsNew, Rarity and Group from here, so
    // selecting, sorting and tooltips depend on this member being filled before the view is used.
    Social::Emoji Emoji;
    // Sprites are held by name and start empty; they need their values before a SetAs method has
    // something to pass to SetBackgrounds.
    Sprite baseSprite, selectableSprite, enemySprite;
    bool useAndDetailsIsActive = false;
    float targetAlpha = 1;

    void InjectDependencies(DI::DiContainer& container) override;
    void SetTweenManager(Engine::TweenManager& tweens) { tweens_ = &tweens; }

    // Set-up by a factory.
    void Setup(const Social::Emoji& emoji, const Sprite& baseImage, const Sprite& selectableImage, const Sprite& enemyImage,
               const Sprite& contentEmoji, Engine::Animation* emojiSpriteAnimation);
    void Setup(const Social::Emoji& emoji, const Sprite& baseImage, const Sprite& selectableImage, const Sprite& enemyImage,
               const std::string& contentText, Mathf::Color textColor);
    void BaseSetup(const Social::Emoji& emoji);

    // Looks and badges.
    void SetAsSelectedImage() { SetBackgrounds(baseSprite, false); }
    // Takes selectableSprite, where SetAsSelectedImage takes baseSprite. In the collection grid
    // this one goes with a check mark, for an emoji that is in the current deck, and baseSprite
    // with an emoji that is not.
    void SetAsNotSelectedImage() { SetBackgrounds(selectableSprite, false); }
    void SetAsEnemyImage() { SetBackgrounds(enemySprite, false); }
    // Same sprite as SetAsEnemyImage; the mirrored flag is the one difference.
    void SetAsMirroredEnemyImage() { SetBackgrounds(enemySprite, true); }
    // This link points at an object and not at a component, so it goes to Show directly instead of
    // through ShowComponent.
    void SetBackgroundActive(bool active) { Show(_backgroundInteraction.Get(*this), active); }
    void SetUseButtonActive(bool active) { ShowComponent(_useButton.Get(*this), active); }
    void SetRemoveButtonActive(bool active) { ShowComponent(_removeButton.Get(*this), active); }
    void SetNotificationActive(bool active) { ShowComponent(_notification.Get(*this), active); }
    void SetActiveCheckMark(bool active) { ShowComponent(_chechMark.Get(*this), active); }
    void SetActiveLock(bool active) { ShowComponent(_lock.Get(*this), active); }
    void SetActiveInfo(bool active) { ShowComponent(_info.Get(*this), active); }
    // Works on the looks of a whole group rather than on a single widget, and leaves the text
    // looks to SetContentTextActive.
    void SetContentEmojiActive(bool active) { ShowLooks(EmojiGroup::Image, active); }
    void SetContentTextActive(bool active) { ShowLooks(EmojiGroup::Text, active); }
    void SetActiveEffect(bool value);
    void SetEmojiScale(float c);
    void HardObscure(float alpha);
    void SetEmojiTextOffset(Engine::Vector3 offset);
    [[nodiscard]] std::string ImageContentName() const;
    [[nodiscard]] Engine::Transform* ImageContentRoot() const;

    // Showing.
    void AnimatedEmoji(float duration, std::function<void()> completeAction);
    void PlaySpriteAnimation(std::function<void()> completeAction);
    void StopSpriteAnimation();
    void ShowAppear(int32_t playerIndex);
    void Hide(int32_t playerIndex, std::function<void()> completeAction);
    bool TryGetOverrideVisibleTime(float& time) const;
    // Null while no sprite animation is held; callers have to check.
    [[nodiscard]] Engine::Animation* SpriteAnimation() const { return run_.spriteAnimation.Get(); }

    // Tooltip.
    void ShowTooltip(const std::string& headerText, const std::string& descriptionText, bool showWithHeader,
                     Engine::Transform*& centerInformation);
    // The collection controller calls ShowTooltip with the texts first and then this method, and
    // it passes the same parent again when it hides the tooltip.
    void SetTooltipActive(bool visible, Engine::Transform* parent);
    [[nodiscard]] bool TooltipShown() const;

    // DeckItemUI.
    [[nodiscard]] Engine::Animator* ShakeAnimation() const override { return _shakeAnimation.Get(*this); }
    [[nodiscard]] std::string Code() const override { return Emoji.Code; }
    // DeckItemUI asks for this method, but the count is ignored here.
    void SetCopies(int32_t) override {}
    void OnDeckItemPressed() override;
    // Records the target alpha and changes no widget itself. With status true the value is 0.5,
    // unless this is the current item, which keeps 1; with status false it is 1 for both.
    void Obscure(bool status, bool isCurrentItem) override { targetAlpha = status && !isCurrentItem ? 0.5f : 1.0f; }
    void OnDeckItemScaleUp() override;
    void OnDeckItemScaleDown() override;
    void OnEnlargedDeckItemChanged() override;
    void OnNormalDeckItemChanged() override;

    // Pool.
    [[nodiscard]] std::string Key() const override { return _poolKey; }
    [[nodiscard]] bool IsUIElement() const override { return true; }
    // The pool's call without arguments has nothing to do: the content comes through the overloads
    // that take an emoji.
    void Setup() override {}
    void Dispose() override;
    // The event lives in run_, so a clone has its own event and does not notify the listeners of
    // the view it was copied from.
    ReturnToPoolEvent& ReturnToPool() override { return run_.returnToPool; }
    void ChangeParent(Engine::Transform* parent) override;
    void SetActive(bool active) override { gameObject().SetActive(active); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }

    void KillAnimations();
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // State of one instance; a clone of the view starts without any of it.
    struct Runtime {
        // Has to be spelled out, because declaring the copy constructor below removes the implicit
        // default constructor.
        Runtime() = default;
        // Leaves the source unread, so each member starts at its default: no tween, no animation,
        // no listener ids. A field added to Runtime is therefore reset in a copy; put it outside
        // if a clone should inherit it.
        Runtime(const Runtime&) {}
        // Assignment keeps the target's own state untouched instead of clearing it.
        Runtime& operator=(const Runtime&) { return *this; }
        Engine::TweenHandle sequence;
        Engine::Ref<Engine::Animation> spriteAnimation;
        Engine::Ref<Collection::OverrideVisibleTime> overrideVisibleTime;
        Engine::Ref<EmojiAnimationUI> emojiAnimationUi;
        Engine::Ref<Engine::Transform> tooltipRoot, tooltipAnchor;
        bool tooltipBound = false;
        enum class Phase { None, Show, Reset } phase = Phase::None;
        std::function<void()> animationDone;
        ReturnToPoolEvent returnToPool;
        // Each button is stored with the id of its listener, since an id is what removes a
        // listener later.
        std::vector<std::pair<Engine::Ref<EmojiButton>, int>> buttonListeners;
    };

    [[nodiscard]] const EmojiSettings* LookOf(EmojiGroup group) const;
    void SetBackgrounds(const Sprite& sprite, bool mirrored);
    void ShowLooks(EmojiGroup group, bool active);
    void ScaleLookTo(float first, float firstDuration, Engine::Ease firstEase, std::optional<float> second,
                     float secondDuration, std::function<void()> done = {});
    void AdvanceSpriteAnimation();
    void DestroySpriteAnimation();
    void BindTooltip();
    // Accepts null, so a prefab that leaves a widget unlinked can still be driven by the same
    // calls.
    static void Show(Engine::GameObject* object, bool active) {
        if (object) object->SetActive(active);
    }
    // Switches the object that carries the component, which affects everything on that object and
    // not just the component.
    template <class T>
    static void ShowComponent(T* component, bool active) {
        if (component) component->gameObject().SetActive(active);
    }

    // Not owned, and null until it is set. It lies outside run_, so a copy of the view keeps using
    // the same manager.
    Engine::TweenManager* tweens_ = nullptr;
    Runtime run_;
};

}  // namespace Halvrek::Client::Social
