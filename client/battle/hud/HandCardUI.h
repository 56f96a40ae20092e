#pragma once
// One card of the battle hand (row card, next-card stack or the aimed copy): its face, grey while
// unaffordable, the mana cover, the state animations (idle, selected, shaking at full mana, tutorial
// selection), the glide to its place, and the press and drag that reach the hand controller.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/battle/hand/HandPorts.h"
#include "client/battle/hud/HudTweens.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Animation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::UI {
class SmallCardUI;
}
namespace Halvrek::Client::Cards {
class CardPrototype;
}
namespace Halvrek::Client::Battle {
class HandController;
}

namespace Halvrek::Client::Battle::Hud {

// What a hand card asks of the hand controller (the HandController, or a double in tests).
class IHandCardInput {
public:
    virtual ~IHandCardInput() = default;
    virtual void SelectSlot(int32_t slotID, int32_t pointerId, const HandCardPrototype& prototype, int32_t idGrade) = 0;
    virtual void DragSlot(int32_t slotID) = 0;
    virtual void UnselectSlot(int32_t slotID) = 0;
};

// The hand controller as a hand card sees it.
class HandControllerInput final : public IHandCardInput {
public:
    explicit HandControllerInput(HandController& controller) : controller_(&controller) {}
    void SelectSlot(int32_t slotID, int32_t pointerId, const HandCardPrototype& prototype, int32_t idGrade) override;
    void DragSlot(int32_t slotID) override;
    void UnselectSlot(int32_t slotID) override;

private:
    HandController* controller_;
};

class HandCardUI final : public Engine::Cloneable<HandCardUI, Engine::Behaviour<HandCardUI>>, public IInjectable {
public:
    template <class T>
    using Link = UI::ViewLink<T>;
    static constexpr float DragThresholdPercent = 0.025f;
    static constexpr float GlideSmoothTime = 0.2f;
    // Which state animation runs (the last one started).
    enum class StateAnimation : uint8_t { None, TutorialSelected, Selected, Unselected, Idle, Shake, SelectedBounce, ManaBounce };

    Link<Halvrek::UI::SmallCardUI> _smallCardUI;
    Link<Halvrek::UI::CanvasGroup> _canvasGroup;
    std::string _grayscaleMaterial;
    Link<Halvrek::UI::Image> _manaProgressImage;
    Link<Engine::RectTransform> _cardTransform;
    Link<Engine::GameObject> _defaultRaycastGO, _tutorialRaycastGO;
    Link<Engine::Animation> _cardAnimation;

    void InjectDependencies(DI::DiContainer& container) override;
    // Tests and the card factory set the collaborators directly.
    void CustomInject(Engine::TweenManager* tweenManager, std::shared_ptr<IHandCardInput> input) {
        tweens = tweenManager;
        handController = std::move(input);
    }

    void Setup(const Cards::CardPrototype& cardPrototype, int32_t amount, int32_t idGrade);
    // The same for a card known only by its hand data (no face).
    void Setup(HandCardPrototype prototype, int32_t amount, int32_t idGrade);
    void UpdateCopies(int32_t amount);
    void Highlight(bool status);
    void ShowSpec(bool status);
    void UpdateSlotIDs(const std::vector<int32_t>& ids) { slotIDs = ids; }
    void LockActions(bool status) { lockActions = status; }
    void UpdateManaProgress(float currentMana);
    void BounceOnManaAccumulated();
    void DisableManaProgress();
    void SetTargetLocalPosition(Mathf::Vector3 position);
    void SetLocalPosition(Mathf::Vector3 position);
    void SetWorldPosition(Mathf::Vector3 position);
    void SetScale(Mathf::Vector3 scale) { transform().SetLocalScale(scale); }
    void Select(bool status);
    void SelectTutorial(bool status);
    void Shake(bool status);
    void BounceWhenSelected();
    void FadeTutorial(bool status) { StartFadeAnimation(status); }
    void StartFadeAnimation(bool status);
    void PlayCardAppearAnimation();
    void SetTutorialRaycastArea(bool status);
    void SetDefaultRaycastArea();

    void PointerDown(const Halvrek::UI::PointerEventData& event);
    // The pointer's movement while pressed (the UI's drag notifications).
    void PointerMove(const Halvrek::UI::PointerEventData& event);
    void PointerUp(const Halvrek::UI::PointerEventData& event);

    void Update() override;
    void OnDestroy() override;

    [[nodiscard]] int32_t Mana() const { return cardPrototype.Mana; }
    [[nodiscard]] int32_t LastSlotID() const { return slotIDs.empty() ? -1 : slotIDs.back(); }
    [[nodiscard]] const std::vector<int32_t>& SlotIDs() const { return slotIDs; }
    [[nodiscard]] const HandCardPrototype& Prototype() const { return cardPrototype; }
    [[nodiscard]] bool ManaProgressActive() const { return manaProgressActive; }
    [[nodiscard]] bool IsHighlighted() const { return highlighted; }
    [[nodiscard]] Mathf::Vector3 TargetLocalPosition() const { return targetLocalPosition; }
    [[nodiscard]] StateAnimation CurrentAnimation() const { return currentAnimation; }
    [[nodiscard]] bool IsLocked() const { return lockActions; }

private:
    void PlayState(StateAnimation animation);
    void Bounce(StateAnimation animation, float peak, float step);
    [[nodiscard]] Engine::TweenHandle CardTween(Mathf::Vector2 position, float scale, std::optional<float> rotation,
                                                float duration, Engine::Ease ease);
    void StopAnimation();

    HandCardPrototype cardPrototype;
    int32_t idGrade = 0;
    std::vector<int32_t> slotIDs;
    bool manaProgressActive = false;
    bool highlighted = true;
    Mathf::Vector3 targetLocalPosition{}, targetPositionCurrentVelocity{};
    bool needHardSetPosition = false;
    Engine::TweenManager* tweens = nullptr;
    std::shared_ptr<IHandCardInput> handController;
    bool appearRunning = false;
    bool isSelectedTutorial = false, isSelected = false, isShake = false;
    bool isPointerDown = false, isUpdateDrag = false;
    std::optional<Halvrek::UI::PointerEventData> currentEventData;
    Mathf::Vector2 currentDragDelta{};
    bool lockActions = false;
    Engine::TweenHandle animationSequence, fadeSequence;
    LoopHandle shakeLoop;
    StateAnimation currentAnimation = StateAnimation::None;
};

// The handle the hand controller keeps of a card view.
class HandCardHandle final : public IHandCard {
public:
    explicit HandCardHandle(HandCardUI& card) : card_(&card) {}
    void SetCopies(int32_t copies) override {
        if (auto* c = card_.Get()) c->UpdateCopies(copies);
    }
    void PlayCardAppearAnimation() override {
        if (auto* c = card_.Get()) c->PlayCardAppearAnimation();
    }
    void Destroy() override;
    [[nodiscard]] HandCardUI* Card() const { return card_.Get(); }
    // The card view behind a handle made here; none for any other.
    [[nodiscard]] static HandCardUI* Of(const std::shared_ptr<IHandCard>& card);

private:
    Engine::Ref<HandCardUI> card_;
};

// Hands the event system's presses and drags on a card to the card on the same object, which otherwise
// hears of no pointer at all.
class HandCardPointerUI final : public Engine::Cloneable<HandCardPointerUI>, public Halvrek::UI::IPointerHandler {
public:
    void OnPointerDown(const Halvrek::UI::PointerEventData& e) override;
    void OnPointerUp(const Halvrek::UI::PointerEventData& e) override;
    [[nodiscard]] bool WantsDrag() const override { return true; }
    void OnDrag(const Halvrek::UI::PointerEventData& e) override;
};

}  // namespace Halvrek::Client::Battle::Hud
