/*
 * Holds the links, settings and running state of the hand strip. The overriding methods serve
 * callers that know only IHandView or IInjectable, or the engine's own calls; the plain public
 * ones, such as SetupMana, the tutorial calls and the emoji calls, need the concrete class. Slot
 * data is kept as the view's own vectors, and mana is kept both as floats and as a whole number.
 * Tweens and loops are held in handles, so that a later call can stop what an earlier one started.
 * The tween manager is null until it is injected.
 */
#pragma once
// The bottom strip of the battle screen: the row of hand cards with its holder and placeholders, the
// stack of next cards, the mana counter with its whole-point and fractional bars, the aimed copy of a
// card and the emoji button with its fan. The hand controller lays the cards out through it; every
// frame it eases the shown mana toward the army's mana and greys the cards the player cannot afford.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/battle/hand/HandPorts.h"
#include "client/battle/hud/HandCardUI.h"
#include "client/battle/hud/HudPorts.h"
#include "client/battle/hud/HudTweens.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/ViewLink.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle::Hud {

class HandViewUI final : public Engine::Cloneable<HandViewUI, Engine::Behaviour<HandViewUI>>,
                         public IHandView,
                         public IInjectable {
public:
    // Inside this namespace a bare UI means the client's own UI namespace, where ViewLink lives.
    // That is why the platform widgets below are spelled Halvrek::UI.
    template <class T>
    using Link = UI::ViewLink<T>;
    using Vector3 = Mathf::Vector3;
    static constexpr float ManaEasePerFrame = 0.1f;
    static constexpr float HolderSmoothTime = 0.1f;
    static constexpr float DraggableFadeTime = 0.2f;
    static constexpr int32_t VisibleNextCards = 3;

    struct CardsSettings {
        Link<Engine::Transform> _root;
        Vector3 _offset{};
        Link<Engine::GameObject> _nextHolder;
        Link<Engine::Transform> _nextRoot;
        Vector3 _nextCardOffset{};
        Vector3 _nextCardDecreaseScale{};
    };
    struct EmojiSettings {
        float _visibleTime = 3;
        Vector3 _offset{}, _offsetWith{};
        std::vector<Link<EmojiButton>> _buttons;
        Link<Engine::Transform> _root;
        Link<Halvrek::UI::CanvasGroup> _canvasGroupButton, _background;
        Link<Engine::GameObject> _slotRoot;
        std::vector<Link<Engine::Transform>> _slots;
        Link<Engine::Transform> _startSpawnPoint;
        float _animationDuration = 0.2f, _alphaDuration = 0.2f;
        Vector3 _targetScale{1, 1, 1}, _startScale{0, 0, 0};
    };

    Link<Halvrek::UI::Text> _manaPointsText, _maxManaPointsText;
    Link<Engine::Transform> _manaPointsTransform;
    Link<Halvrek::UI::Image> _manaPointsBarImage, _manaBarImage;
    Link<Engine::GameObject> _manaPointsBoostRoot;
    Link<Engine::Transform> _manaPointsBoostTransform;
    Link<Halvrek::UI::Image> _manaPointsBoostImage;
    Link<Engine::RectTransform> _holderTransform;
    float _holderBaseWidth = 0, _holderExtraPerSlot = 0;
    std::vector<Link<Engine::GameObject>> _holderCardPlaceholders;
    Link<Engine::RectTransform> _areaTransform;
    float _areaBaseWidth = 0, _areaExtraPerSlot = 0;
    Link<Engine::RectTransform> _handShadowTransform;
    float _handShadowBaseWidth = 0, _handShadowRightOffset = 0, _slotWidth = 0, _endlessDeckWidth = 0, _emojiWidth = 0;
    CardsSettings _cardsSettings;
    EmojiSettings _emojiSettings;

    void InjectDependencies(DI::DiContainer& container) override;
    void CustomInject(Engine::TweenManager* tweenManager) { tweens = tweenManager; }

    // ---- slots ----
    [[nodiscard]] std::vector<HandSlotData> GetAllSlots() const;
    // How many cards the show animation reveals once the hand has had its first layout (the row and the
    // queue's shown cards); none before it.
    [[nodiscard]] int32_t CardsToReveal() const;
    // The result comes back through the reference and the bool tells whether there is one, so read
    // the slot only after checking the return value.
    bool TryGetSlotByIndex(int32_t index, HandSlotData& slot) const;
    // This and UpdateVisibleSlots take the caller's vector by mutable reference, so the caller
    // must expect its slots to be changed. UpdateNextSlots can only read them.
    void ClearNotUsedSlots(std::vector<HandSlotData>& slots) override;
    void UpdateVisibleSlots(std::vector<HandSlotData>& slots) override;
    void UpdateNextSlots(const std::vector<HandSlotData>& slots, bool isShow) override;
    void SetupHolder() override;
    void UpdateHolder() override;
    void UpdateCardPlaceholders(int32_t count) override;
    void SetupHandShadow(bool hasEmoji, bool isEndlessDeck) override;

    // ---- selection and aiming ----
    void SelectSlot(int32_t index, bool status) override;
    void BounceSlotWhenSelected(int32_t index) override;
    [[nodiscard]] bool IsPointerOnCardsArea(Vector3 screenPosition) const override;
    // The handle is passed by value, so the view can keep its own share of the card while it is
    // being aimed.
    void SetDraggableCard(std::shared_ptr<IHandCard> card, bool hideImmediately) override;
    void MoveDraggableCard(Vector3 screenPosition) override;
    void ReleaseDraggableCard() override;
    // Gives the whole-number mana, while CurrentManaPoints gives the float, so the two can differ
    // by a fraction.
    [[nodiscard]] int32_t ManaInt() const override { return preManaPoints; }

    // ---- tutorial ----
    [[nodiscard]] std::vector<int32_t> GetSlotIndicesWithSameCode(int32_t index) const;
    void SelectSlotTutorial(bool status, int32_t index);
    bool TryGetCardPosition(int32_t index, Vector3& position) const;
    void HighlightManaTutorial(bool status);

    // ---- mana ----
    void SetupMana(float currentMana, int32_t maxMana);
    void UpdateMana(float mana, bool isBoost);
    void UpdateManaViews(float value);
    [[nodiscard]] int32_t MaxManaPoints() const { return maxManaPoints; }
    [[nodiscard]] float CurrentManaPoints() const { return currentManaPoints; }

    // ---- emoji ----
    bool CanOpenEmojis = true;
    [[nodiscard]] float EmojiVisibleTime() const { return _emojiSettings._visibleTime; }
    [[nodiscard]] Engine::Transform* GetEmojiParent(int32_t slotId) const;
    // Takes the same EmojiAction that EmojiButton::Click passes to its event, so one handler can
    // serve buttons with different actions.
    void OnClickEmojiContent(EmojiAction action);
    void DisableSlots();
    void DisableBackgrounds();
    void DisableEmojiButton();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Lends a pointer that is null when no card is set. Ask for it again at each use instead of
    // storing it, because the view may swap the card.
    [[nodiscard]] HandCardUI* DraggableCard() const { return currentDraggableCard.Get(); }
    [[nodiscard]] bool IsShowingNextSlot() const { return isShowingNextSlot; }

private:
    void UpdateManaPoints(float value);
    void UpdateAvailabilitySlots(float mana);
    void ShakeSlots(bool status);
    void PlayFullMana();
    void PlayHideFullMana();
    void PlayIncreaseMana();
    void PlayBoost();
    void ShowDraggable(bool visible);
    void OpenEmojis();
    void CloseEmojis();
    [[nodiscard]] HandCardUI* RowCardHolding(int32_t index) const;

    // Borrowed, not owned: the manager has to outlive this view.
    Engine::TweenManager* tweens = nullptr;
    float currentManaPoints = 0, targetManaPoints = 0;
    int32_t preManaPoints = 0, maxManaPoints = 0;
    bool isShakeSlots = false, isManaBoost = false;
    bool isFirstUpdateHand = true, isFirstUpdateNextSlots = true;
    // These two repeat until killed, unlike the plain tween handles, which end by themselves. Use
    // Stop on them: resetting the handle alone only prevents the next round and does not kill the
    // current one.
    LoopHandle fullManaSequence, boostSequence;
    Engine::TweenHandle hideFullManaSequence, increaseManaSequence;
    std::vector<HandSlotData> visibleSlots, nextSlots;
    // The reference and the shared handle below describe the aimed card together, so set and clear
    // them as a pair. The shared handle keeps its object alive for as long as it stays set.
    Engine::Ref<HandCardUI> currentDraggableCard;
    std::shared_ptr<IHandCard> currentDraggableHandle;
    bool currentDraggableCardIsVisible = false;
    Engine::TweenHandle currentDraggableCardSequence;
    Vector3 draggableCardBaseScale{1.2f, 1.2f, 1.2f};
    // Damped smoothing carries its speed from one frame to the next, so these must persist between
    // updates. The holder and the area have one each, since a shared value would mix two separate
    // motions.
    float holderCurrentVelocity = 0, areaCurrentVelocity = 0;
    bool isShowingNextSlot = false;
    Engine::TweenHandle emojiSequence;
    // Bare listener ids: emptying this vector unsubscribes nothing, so each id has to be handed
    // back to its event first.
    std::vector<int> emojiListeners;
};

}  // namespace Halvrek::Client::Battle::Hud
