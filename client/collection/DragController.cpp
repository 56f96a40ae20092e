/*
 * Carries a card picture along with a drag, and animates elements as they pop in and out. A drag
 * runs from StartDrag through Drag calls to FinishDrag, with a state flag that admits one drag at
 * a time. The animation part saves an element's resting position and scale, displaces the element,
 * and tweens it back to the saved values. Its animations share one sequence handle, and each entry
 * point kills the running sequence before it touches the transform.
 */
#include "client/collection/DragController.h"

#include "client/shell/util/Logger.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Collection {

// An empty std::function tests false and throws when called, so an absent log is replaced here and
// the other methods can call log_ without a check.
DragController::DragController(IUICardFactory& factory, Log log)
    : cardFactory(factory), log_(log ? std::move(log) : Log([](const std::string& text) { Logger::LogError(text); })) {}

void DragController::StartDrag(const std::string& code, Mathf::Vector3 startPosition) {
    // A second start is logged and refused before anything is created, so the running drag keeps
    // its card and position.
    if (currentDragState == DragState::Drag) {
        log_("Something is dragging right now. Can't drag two things simultaneously.");
        return;
    }
    CollectionCardUI* view = nullptr;
    // The state is still None at this point. If the factory fails, nothing has to be undone and
    // the next StartDrag can go ahead.
    if (!cardFactory.TryCreateCollectionCardUI(code, dragRoot, view) || !view) return;
    currentCardUI = Engine::Ref<CollectionCardUI>(view);
    view->ShowAvailableQuest();
    // The picture is created under the root, and it is the root that gets moved, here and in Drag.
    if (dragRoot) dragRoot->SetPosition(startPosition);
    currentDragState = DragState::Drag;
}

void DragController::Drag(const PointerEventData& event) {
    // Takes x and y from the pointer and pins z to 0, whereas StartDrag keeps the z it is given.
    if (dragRoot) dragRoot->SetPosition({event.position.x, event.position.y, 0});
    OnDrag.Invoke(event.position);
}

void DragController::FinishDrag() {
    CollectionCardUI* view = currentCardUI.Get();
    if (!view) {
        log_("Drag finished and current card is null");
        return;
    }
    // The card reference and the state are cleared before OnFinishDrag is raised, so a listener
    // sees no current card and may start a new drag from inside its handler.
    view->world().Destroy(view->gameObject());
    currentCardUI = {};
    currentDragState = DragState::None;
    OnFinishDrag.Invoke();
}

// Copies the settings and the tween manager but not the saved position, saved scale, saveDone or
// the sequence. The copy therefore saves its own resting place on its first Appear and cannot kill
// the original's animation.
AppearanceAndHiding::AppearanceAndHiding(const AppearanceAndHiding& other)
    : Behaviour(other), IInjectable(), ::Halvrek::Client::UI::Common::IAppearAndHide(), _canvasGroup(other._canvasGroup),
      _startRelativeTheCenter(other._startRelativeTheCenter), _moveDuration(other._moveDuration),
      _moveType(other._moveType), _startScale(other._startScale), _scaleDuration(other._scaleDuration),
      _scaleType(other._scaleType), _useCanvasGroup(other._useCanvasGroup), _fadeDuration(other._fadeDuration),
      _fadeType(other._fadeType), tweens_(other.tweens_) {}

void AppearanceAndHiding::InjectDependencies(DI::DiContainer& container) {
    // A manager set earlier stays in place when the container has none. Only the bare pointer is
    // kept, so this object does not prolong the manager's life.
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

// Index 0 uses the offset as configured, any other index mirrors x, and the sign flips the whole
// vector. With the default {-70, 50, 0}: index 0 and sign 1 give (-70, 50, 0), index 1 and sign 1
// give (70, 50, 0), index 0 and sign -1 give (70, -50, 0).
Engine::Vector3 AppearanceAndHiding::Offset(int32_t index, int32_t sign) const {
    const float s = static_cast<float>(sign);
    const float x = index == 0 ? _startRelativeTheCenter.x : -_startRelativeTheCenter.x;
    return {s * x, s * _startRelativeTheCenter.y, s * _startRelativeTheCenter.z};
}

// Needs a tween manager, which the callers check first. The lambdas refer to the transform
// directly, so the tween must not outlive it; OnDestroy kills the sequence for that reason.
Engine::TweenHandle AppearanceAndHiding::MoveTo(Engine::Vector3 target) {
    Engine::Transform& t = transform();
    auto tween = tweens_->To([&t] { return t.position(); }, [&t](Engine::Vector3 p) { t.SetPosition(p); }, target,
                             _moveDuration);
    tween->ease = _moveType;
    return tween;
}

Engine::TweenHandle AppearanceAndHiding::ScaleTo(Engine::Vector3 scale, Engine::Ease ease) {
    Engine::Transform& t = transform();
    auto tween = tweens_->To([&t] { return t.localScale(); }, [&t](Engine::Vector3 s) { t.SetLocalScale(s); }, scale,
                             _scaleDuration);
    tween->ease = ease;
    return tween;
}

Engine::TweenHandle AppearanceAndHiding::FadeTo(float alpha) {
    // Dereferences both the manager and the canvas group, so callers go through Fades() first.
    auto tween = Halvrek::UI::DOFade(*tweens_, *_canvasGroup, alpha, _fadeDuration);
    tween->ease = _fadeType;
    return tween;
}

void AppearanceAndHiding::Appear(int32_t index, bool useStartSettingsPosition, bool resave) {
    Kill();
    // Must run before the offset and start scale are applied, since the saved values are the
    // targets of the animation. An element at (100, 200, 0) with index 0 is saved there, jumps to
    // (30, 250, 0) and moves back to (100, 200, 0).
    if (resave || !saveDone) ResaveAllParameters();
    if (useStartSettingsPosition) {
        const Engine::Vector3 o = Offset(index, 1);
        const Engine::Vector3 p = transform().position();
        transform().SetPosition({p.x + o.x, p.y + o.y, p.z + o.z});
    }
    transform().SetLocalScale(_startScale);
    if (!tweens_) return;
    sequence = tweens_->Sequence();
    sequence->Append(MoveTo(startPosition));
    sequence->Join(ScaleTo(startScale, _scaleType));
    if (Fades()) sequence->Join(FadeTo(1));
}

void AppearanceAndHiding::HideInTheCenter(std::function<void()> callback) {
    Kill();
    if (!tweens_) return;
    sequence = tweens_->Sequence();
    sequence->Append(ScaleTo({0, 0, 0}, Engine::DefaultEase));
    if (Fades()) sequence->Join(FadeTo(0));
    // The callback hangs on the whole sequence, not on one of its tweens, so it waits for the fade
    // as well as the scaling.
    sequence->onComplete = std::move(callback);
}

void AppearanceAndHiding::HideInStartPosition(int32_t index, bool useStartSettingsPosition,
                                              std::function<void()> callback) {
    Kill();
    if (useStartSettingsPosition) {
        const Engine::Vector3 o = Offset(index, -1);
        const Engine::Vector3 p = transform().position();
        transform().SetPosition({p.x + o.x, p.y + o.y, p.z + o.z});
    }
    if (!tweens_) return;
    sequence = tweens_->Sequence();
    // The targets are whatever was saved last; nothing is saved here. Before any save they are the
    // defaults, position (0, 0, 0) and scale 1, so an Appear or a resave has to come first.
    sequence->Append(ScaleTo(startScale, _scaleType));
    sequence->Join(MoveTo(startPosition));
    if (Fades()) sequence->Join(FadeTo(0));
    sequence->onComplete = std::move(callback);
}

void AppearanceAndHiding::HideHard(int32_t index) {
    Kill();
    transform().SetLocalScale(_startScale);
    // Applied at once, without tweens, and relative to the current position: (100, 200, 0) with
    // index 0 becomes (170, 150, 0) under the default offset.
    const Engine::Vector3 o = Offset(index, -1);
    const Engine::Vector3 p = transform().position();
    transform().SetPosition({p.x + o.x, p.y + o.y, p.z + o.z});
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

void AppearanceAndHiding::ResaveAllParameters() {
    startPosition = transform().position();
    startScale = transform().localScale();
    saveDone = true;
}

// Leaves startScale as it was but still sets saveDone, so a later Appear without resave moves to
// the new position and scales to the older value.
void AppearanceAndHiding::ResavePosition() {
    startPosition = transform().position();
    saveDone = true;
}

}  // namespace Halvrek::Client::Collection
