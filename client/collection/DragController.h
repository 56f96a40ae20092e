#pragma once
// The one card picture that follows the finger while a card is dragged between the collection grid and
// the deck list; one per lobby scene. The small collection widgets of the same family sit beside it: a
// container that follows a drag, the pop-in and pop-out animation of an element, an emoji's own
// display time and the battle's emoji signal.
#include <functional>
#include <string>

#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionPorts.h"
#include "client/collection/PointerEvents.h"
#include "client/ui/common/AppearAndHide.h"
#include "meta/model/Event.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::Collection {

class DragController {
public:
    enum class DragState : int32_t { None = 0, Drag = 1 };
    using Log = std::function<void(const std::string&)>;

    // log defaults to the client's error log.
    explicit DragController(IUICardFactory& cardFactory, Log log = {});

    SharedLogic::Event<Mathf::Vector2> OnDrag;
    SharedLogic::Event<> OnFinishDrag;

    void StartDrag(const std::string& code, Mathf::Vector3 startPosition);
    void Drag(const PointerEventData& event);
    void FinishDrag();
    void SetDragRoot(Engine::Transform* root) { dragRoot = root; }
    [[nodiscard]] DragState CurrentDragState() const { return currentDragState; }
    [[nodiscard]] CollectionCardUI* CurrentCardUI() const { return currentCardUI.Get(); }

private:
    IUICardFactory& cardFactory;
    Log log_;
    Engine::Ref<CollectionCardUI> currentCardUI;
    Engine::Transform* dragRoot = nullptr;
    DragState currentDragState = DragState::None;
};

// A container that follows a drag over it and reports its release once activated.
class DraggableContainerUI final : public Engine::Behaviour<DraggableContainerUI> {
public:
    SharedLogic::Event<> OnDragFinish;
    bool isActive = false;
    void Activate() { isActive = true; }
    void OnDragHandler(const PointerEventData& e) { transform().SetPosition({e.position.x, e.position.y, 0}); }
    void OnPointerUpHandler() {
        if (!isActive) return;
        isActive = false;
        OnDragFinish.Invoke();
    }
};

// Pop-in and pop-out of an element: from an offset beside its shown place (mirrored for the second
// player index), scaled and faded.
class AppearanceAndHiding final : public Engine::Behaviour<AppearanceAndHiding>, public IInjectable, public ::Halvrek::Client::UI::Common::IAppearAndHide {
public:
    Halvrek::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::Vector3 _startRelativeTheCenter{-70, 50, 0};
    float _moveDuration = 0.2f;
    Engine::Ease _moveType = Engine::Ease::InOutCubic;
    Engine::Vector3 _startScale{0.3f, 0.3f, 0};
    float _scaleDuration = 0.2f;
    Engine::Ease _scaleType = Engine::Ease::InOutCubic;
    bool _useCanvasGroup = false;
    float _fadeDuration = 0.2f;
    Engine::Ease _fadeType = Engine::Ease::Linear;
    Engine::Vector3 startPosition{};
    Engine::Vector3 startScale{1, 1, 1};
    bool saveDone = false;

    AppearanceAndHiding() = default;
    AppearanceAndHiding(const AppearanceAndHiding& other);

    void InjectDependencies(DI::DiContainer& container) override;
    void SetTweenManager(Engine::TweenManager& tweens) { tweens_ = &tweens; }

    void Appear(int32_t index, bool useStartSettingsPosition, bool resave) override;
    void HideInTheCenter(std::function<void()> callback) override;
    void HideInStartPosition(int32_t index, bool useStartSettingsPosition, std::function<void()> callback);
    void HideHard(int32_t index);
    void ResaveAllParameters();
    void ResavePosition();
    void Awake() override {
        if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<Halvrek::UI::CanvasGroup>();
    }
    void OnDestroy() override { Kill(); }

private:
    [[nodiscard]] Engine::Vector3 Offset(int32_t index, int32_t sign) const;
    void Kill() {
        if (sequence) sequence->Kill();
    }
    [[nodiscard]] bool Fades() const { return _useCanvasGroup && _canvasGroup; }
    Engine::TweenHandle MoveTo(Engine::Vector3 world);
    Engine::TweenHandle ScaleTo(Engine::Vector3 scale, Engine::Ease ease);
    Engine::TweenHandle FadeTo(float alpha);

    Engine::TweenManager* tweens_ = nullptr;
    Engine::TweenHandle sequence;
};

// An emoji view's own display time.
class OverrideVisibleTime final : public Engine::Cloneable<OverrideVisibleTime> {
public:
    float _time = 0;
    [[nodiscard]] float VisibleTime() const { return _time; }
};

// An emoji sent in battle.
struct PlayerEmojiSignal {
    std::string Code;
    int32_t PlayerIndexInvoker = 0;
    int32_t LocalPlayerIndex = 0;
};

}  // namespace Halvrek::Client::Collection
