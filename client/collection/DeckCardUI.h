/*
 * Relays pointer input without acting on it: each pointer handler raises the matching event with
 * the card itself as an argument, and the listener decides what a press or drag means.
 * DecksController is such a listener and answers by calling back, for example OnCardPressed() on a
 * press, or OnCardScaleUp() and ShowUseAndDetail(true) on selection. Dimming is indirect, since
 * Obscure() only stores a target for the per-frame fade. Scaling and fading run through tween
 * handles, which have to be stopped before the card goes away.
 */
#pragma once
// One card in a deck slot: the small face that fills the slot and the big face shown while the card is
// selected (add-copy button, details or upgrade with its price). Fades toward a target opacity every
// frame, runs its press, select and bounce animations and reports its input through events.
#include <cstdint>
#include <string>
#include <vector>

#include "client/collection/ClipPlayer.h"
#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionPorts.h"
#include "client/collection/PointerEvents.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "meta/model/Event.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Collection {

// The widget pointers start null and are assigned from outside, so a prefab may leave some of them
// unset; BigShown() and GetAddCopyButton() test theirs before use.
class DeckCardUI final : public Engine::Behaviour<DeckCardUI>, public IInjectable {
public:
    Halvrek::UI::Image* smallBackgroundImage = nullptr;
    Halvrek::UI::Image* bigBackgroundImage = nullptr;
    Halvrek::UI::Image* smallIconImage = nullptr;
    Halvrek::UI::Image* bigIconImage = nullptr;
    Halvrek::UI::Image* smallMainAbilityBGImage = nullptr;
    Halvrek::UI::Image* smallMainAbilityImage = nullptr;
    Halvrek::UI::Image* smallSecondAbilityBGImage = nullptr;
    Halvrek::UI::Image* smallSecondAbilityImage = nullptr;
    Halvrek::UI::Image* bigMainAbilityBGImage = nullptr;
    Halvrek::UI::Image* bigMainAbilityImage = nullptr;
    Halvrek::UI::Image* bigSecondAbilityBGImage = nullptr;
    Halvrek::UI::Image* bigSecondAbilityImage = nullptr;
    Engine::GameObject* smallSecondAbilityGO = nullptr;
    Engine::GameObject* bigSecondAbilityGO = nullptr;
    Halvrek::UI::Text* smallCostText = nullptr;
    Halvrek::UI::Text* bigCostText = nullptr;
    Engine::GameObject* smallPerkUpgradeGO = nullptr;
    Engine::GameObject* bigPerkUpgradeGO = nullptr;
    Halvrek::UI::Text* levelText = nullptr;
    Halvrek::UI::Image* levelBGImage = nullptr;
    Halvrek::UI::Text* smallCopiesText = nullptr;
    Halvrek::UI::Text* bigCopiesText = nullptr;
    Halvrek::UI::Text* bigCopiesPrefixText = nullptr;
    Halvrek::UI::LayoutGroup* bigCopiesLayout = nullptr;
    float _timeSwitchDownScale = 0.1f;
    float _timeSwitchUpScale = 0.2f;
    Halvrek::UI::Button* addCopyButton = nullptr;
    Halvrek::UI::Image* addCopyButtonImage = nullptr;
    Halvrek::UI::Text* addCopyButtonText = nullptr;
    Engine::GameObject* detailsButtonGO = nullptr;
    Engine::GameObject* upgradeButtonGO = nullptr;
    Halvrek::UI::Text* upgradeCostText = nullptr;
    Mathf::Color _activeCostColor{1, 1, 1, 1}, _inactiveCostColor{1, 0, 0, 1};
    std::string _activeSprite, _inactiveSprite;
    Mathf::Color _activeColor{1, 1, 1, 1}, _inactiveColor{0.5f, 0.5f, 0.5f, 1};
    Mathf::Color _activeTextColor{1, 1, 1, 1}, _inactiveTextColor{0.5f, 0.5f, 0.5f, 1};
    Halvrek::UI::CanvasGroup* smallCanvasGroup = nullptr;
    Halvrek::UI::CanvasGroup* bigCanvasGroup = nullptr;
    Engine::Transform* smallRect = nullptr;
    Engine::Transform* bigRect = nullptr;
    StateAnimator* cardAnimator = nullptr;
    StateAnimator* upgradeArrowAnimator = nullptr;
    Engine::GameObject* upgradeArrowGO = nullptr;
    std::vector<CardButton*> cardButtons;

    bool useAndDetailsIsActive = false;
    float smallNormalCardScale = 0.5f;
    float bigNormalCardScale = 0.67f;
    float bigEnlargedCardScale = 1.0f;
    // Follows the status given to the whole deck, so it is also true for the selected card,
    // although that card keeps full opacity.
    bool IsObscured = false;
    // The opacity the card fades toward, not the one it has now. Obscure() sets it to 0.5 or 1.
    float targetTValue = 1.0f;
    // The small perk marker is kept out of its parent's layout.
    bool smallPerkMarkerIgnoresLayout = false;

    // DecksController subscribes to this on the selected card only, and drops the subscription
    // when the selection ends.
    SharedLogic::Event<CardAction> OnCardButton;
    // Listeners come and go in the middle of a gesture: DecksController swaps its down and up
    // subscriptions from inside these very events.
    SharedLogic::Event<DeckCardUI*> OnPointerDown;
    SharedLogic::Event<DeckCardUI*> OnPointerUp;
    SharedLogic::Event<const PointerEventData&, DeckCardUI*> OnBeginDrag;
    SharedLogic::Event<const PointerEventData&, DeckCardUI*> OnDrag;
    SharedLogic::Event<const PointerEventData&, DeckCardUI*> OnEndDrag;

    DeckCardUI() = default;
    DeckCardUI(const DeckCardUI& other);

    void InjectDependencies(DI::DiContainer& container) override;
    // Keeps plain pointers to both services, so they must outlive the card or be replaced by
    // another call.
    void SetServices(IUIDataProvider& data, Engine::TweenManager& tweens) {
        uiDataProvider = &data;
        tweens_ = &tweens;
    }

    [[nodiscard]] Cards::Card* Card() const { return card_; }
    // An empty string stands for "no card", so callers that compare codes, such as the card lookup
    // in DecksController, need no null test of their own.
    [[nodiscard]] std::string Code() const { return card_ ? card_->Code() : std::string(); }
    [[nodiscard]] Mathf::Vector2 Position() const { return {transform().position().x, transform().position().y}; }

    void Setup(Cards::Card* card, int32_t copies);
    void UpdateLevel(const Cards::Card& card) { UpdateLevel(card.Grade()); }
    void UpdateLevel(int32_t grade);
    void UpdateUpgradeStatus(const Cards::Card& card);
    void SetCardCopies(int32_t copies);
    void DisableUpgradeArrowStatus();
    void SetAbilityCard(const Sprite& specCircle, const Sprite& mainAbility, const Sprite& secondAbility);
    // The ability marks of the card's rarity (spec circle) and type (main and secondary icon).
    void SetAbilityCardOfCard();
    void SetButtonStatus(bool isActive);
    void ShowUseAndDetail(bool status);
    void UpdateStatusPerksUpgrade();
    void OnCardPressed();
    void OnCardScaleUp();
    void OnCardScaleDown();
    void OnEnlargedCardChanged();
    void OnNormalCardChanged();
    void SetBigCardState(bool shown);
    void KillAnimations();
    // Dims a card only when the deck is obscured and the card is not the current one: (true,
    // false) gives 0.5, while (true, true) and (false, anything) give 1. The change becomes
    // visible over the following frames.
    void Obscure(bool status, bool isCurrentItem) {
        targetTValue = status && !isCurrentItem ? 0.5f : 1.0f;
        IsObscured = status;
    }
    // Null when the card has no such button, so callers must test the result.
    [[nodiscard]] Engine::GameObject* GetAddCopyButton() const {
        return addCopyButton ? &addCopyButton->gameObject() : nullptr;
    }

    void OnPointerDownHandler() { OnPointerDown.Invoke(this); }
    void OnPointerUpHandler() { OnPointerUp.Invoke(this); }
    void OnBeginDragHandler(const PointerEventData& e) { OnBeginDrag.Invoke(e, this); }
    void OnDragHandler(const PointerEventData& e) { OnDrag.Invoke(e, this); }
    void OnEndDragHandler(const PointerEventData& e) { OnEndDrag.Invoke(e, this); }

    void Start() override;
    void Update() override;
    // Running tweens act on this card's widgets, so they are stopped before those widgets are
    // destroyed.
    void OnDestroy() override { KillAnimations(); }
    // A copy of a deck card points at its own widgets, not at its template's.
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Reads the big face's own active flag; a missing big face counts as not shown.
    [[nodiscard]] bool BigShown() const { return bigRect && bigRect->gameObject().activeSelf(); }
    Engine::TweenHandle Scale(Engine::Transform* rect, float end, float duration, Engine::Ease ease);
    // Each replaces the running tween of its handle.
    void ScaleTo(Engine::TweenHandle& tween, Engine::Transform* rect, float end, float duration, Engine::Ease ease);
    void FadeTo(Engine::TweenHandle& tween, Halvrek::UI::CanvasGroup& group, float alpha, float duration);
    // A short press toward 95 % of the scale and back.
    void Bounce(Engine::TweenHandle& tween, Engine::Transform* rect, float scale);

    IUIDataProvider* uiDataProvider = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    // A plain pointer that may be null. Code() turns null into an empty string, and
    // DecksController::RunShow() skips such cards when it refreshes levels.
    Cards::Card* card_ = nullptr;
    // One handle for each face and kind of animation, so a fade and a scale can run together on
    // one face, and replacing one leaves the other running.
    Engine::TweenHandle smallFade_, bigFade_, smallScale_, bigScale_;
    bool subscribed_ = false;
};

}  // namespace Halvrek::Client::Collection
