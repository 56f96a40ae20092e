/*
 * Runs a tutorial step on the lobby overlay. The mediator listens on the signal hub: a start
 * signal sets darkening, input blocking and description and fades the panel in, a highlight signal
 * moves the step's elements under the overlay's roots, and a finish signal puts them back and
 * fades the panel out. activeItems records what is needed to undo each lift, so
 * HighlightActiveItems() has to be followed by HideActiveItems(). Taps and clicks travel the other
 * way, from view callbacks to hub signals.
 */
#include "client/lobby/tutorial/TutorialLobbyPanel.h"

#include "client/lobby/widgets/TemplateBinding.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Lobby {

namespace {
// The scale of a transform in the world, axis by axis (rotations leave it).
Mathf::Vector3 WorldScale(const Engine::Transform* t) {
    // A null transform yields 1 on each axis. A parent scaled 2 under a root scaled 0.5 yields 2 *
    // 0.5 = 1.
    Mathf::Vector3 scale{1, 1, 1};
    for (; t; t = t->parent()) {
        const Mathf::Vector3 s = t->localScale();
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    return scale;
}
// An axis scaled to zero cannot be compensated, so the numerator comes back unchanged instead of
// an infinity or NaN reaching the transform.
float Divide(float a, float b) { return b != 0 ? a / b : a; }
}  // namespace

void TutorialLobbyPanelViewUI::InjectDependencies(DI::DiContainer& container) {
    if (auto t = container.TryResolve<Engine::TweenManager>()) tweens = t.get();
}

void TutorialLobbyPanelViewUI::Bind() {
    const Engine::Transform& r = transform();
    _canvasGroup = gameObject().GetComponent<Halvrek::UI::CanvasGroup>();
    BindTransform(r, "_lockedElementsRoot", _lockedElementsRoot);
    BindTransform(r, "_activeElementsRoot", _activeElementsRoot);
    BindObject(r, "_fadeGO", _fadeGO);
    BindTransform(r, "_stepDescriptionsRoot", _stepDescriptionsRoot);
    BindChild(r, "_handMovement", _handMovement);
    BindObject(r, "_handMovement", _handMovementObject);
    BindObject(r, "_handTap", _handTap);
    Halvrek::UI::Button* tapArea = nullptr;
    BindChild(r, "_tapArea", tapArea);
    // The button is tested before Mark(), so a missing one does not use up the mark; the mark
    // keeps a repeated Bind() from reporting one tap twice.
    if (tapArea && tapBound_.Mark()) tapArea->onClick.AddListener([this] { OnTapPanel(); });
}

void TutorialLobbyPanelViewUI::Fade(bool status) {
    if (_fadeGO) _fadeGO->SetActive(status);
}

void TutorialLobbyPanelViewUI::DisableLockActions(bool status) {
    // The flag is inverted: true lets presses pass through the overlay, false makes it catch them.
    if (_canvasGroup) _canvasGroup->blocksRaycasts = !status;
}

// Shows the child whose object name equals the code and hides its siblings; a code that matches
// none hides them all.
void TutorialLobbyPanelViewUI::ShowDescription(const std::string& code) {
    if (!_stepDescriptionsRoot) return;
    for (Engine::Transform* child : _stepDescriptionsRoot->children()) {
        const bool match = child->gameObject().name() == code;
        child->gameObject().SetActive(match);
        if (match)
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void TutorialLobbyPanelViewUI::ShowPanel(bool status) {
    // The running fade is stopped first, or two tweens would write the same alpha. The new one
    // starts from the current value: hidden at 0.4, the panel goes from 0.4 to 0 without a jump.
    if (canvasAlphaSequence) canvasAlphaSequence->Kill();
    canvasAlphaSequence.reset();
    if (!_canvasGroup) return;
    Halvrek::UI::CanvasGroup* group = _canvasGroup;
    const float target = status ? 1.0f : 0.0f;
    // Without a tween manager the target alpha is set at once.
    if (!tweens) {
        group->alpha = target;
        return;
    }
    canvasAlphaSequence = tweens->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, target, 0.5f);
}

// A button takes precedence over a selectable extension. RemoveClickListener() tests them in the
// same order, so the id returns to the object that issued it.
void TutorialLobbyPanelViewUI::AddClickListener(ActiveItem& item) {
    if (item.button)
        item.listener = item.button->onClick.AddListener([this] { OnClickButton(); });
    else if (item.selectableExtension)
        item.listener = item.selectableExtension->AddClickListener([this] { OnClickButton(); });
}

void TutorialLobbyPanelViewUI::RemoveClickListener(ActiveItem& item) {
    if (item.button)
        item.button->onClick.RemoveListener(item.listener);
    else if (item.selectableExtension)
        item.selectableExtension->RemoveClickListener(item.listener);
}

// Lifts each element into a temporary holder under the locked or the active root. Items without a
// transform are skipped. Repeated calls add to activeItems, and a single HideActiveItems() undoes
// them all.
void TutorialLobbyPanelViewUI::HighlightActiveItems(const std::vector<StepItem>& items) {
    for (const StepItem& step : items) {
        Engine::Transform* element = step._transform;
        if (!element) continue;
        Engine::Transform* holderParent = step._isLocked ? _lockedElementsRoot : _activeElementsRoot;
        ActiveItem item;
        item.transform = element;
        // Only Click steps look for something clickable, on the element first and then among its
        // children. For Simple and Drag both pointers stay null, so no listener is added.
        if (step._actionType == StepItemActionType::Click) {
            Engine::GameObject& object = element->gameObject();
            item.button = object.GetComponent<Halvrek::UI::Button>();
            if (!item.button) item.button = object.GetComponentInChildren<Halvrek::UI::Button>();
            if (!item.button) {
                item.selectableExtension = object.GetComponent<ISelectableExtension>();
                if (!item.selectableExtension) item.selectableExtension = object.GetComponentInChildren<ISelectableExtension>();
            }
        }
        // Parent and index must be read before the element moves, since reparenting changes both.
        item.originalParent = element->parent();
        item.originalSiblingIndex = element->GetSiblingIndex();
        Engine::GameObject& holder = world().CreateUIObject("ActiveItem");
        holder.transform().SetParent(holderParent);
        holder.transform().SetLocalPosition({0, 0, 0});
        const Mathf::Vector3 home = WorldScale(item.originalParent);
        const Mathf::Vector3 lifted = WorldScale(holderParent);
        // The holder makes up for the difference in scale between the two parents, so the element
        // keeps its size. With a home scale of 0.5 and a root scale of 2 the holder gets 0.25, and
        // 2 * 0.25 = 0.5 again.
        holder.transform().SetLocalScale({Divide(home.x, lifted.x), Divide(home.y, lifted.y), Divide(home.z, lifted.z)});
        item.currentParent = &holder;
        const Mathf::Vector3 worldPosition = element->position();
        element->SetParent(&holder.transform());
        // The world position is written back after the reparenting, so the element stays where it
        // was on screen.
        element->SetPosition(worldPosition);
        if (item.CanAddClickListener()) AddClickListener(item);
        if (step._actionType == StepItemActionType::Drag && _handMovement) {
            if (_handMovementObject) _handMovementObject->SetActive(true);
            _handMovement->Initialize(element->position(), step._dragPosition);
        } else if (step._actionType == StepItemActionType::Click && _handTap) {
            // There is one tapping hand, so with several Click items it ends at the last of them.
            _handTap->transform().SetPosition(element->position());
            _handTap->SetActive(true);
        }
        // Stored last, because this copy must already hold the listener id and the holder for the
        // undo.
        activeItems.push_back(item);
    }
}

void TutorialLobbyPanelViewUI::HideActiveItems() {
    // Undone in reverse, because each index was taken after the earlier lifts. From A, B, C,
    // lifting A and then B records 0 for both; putting B back first and then A restores A, B, C,
    // while the forward order would give B, A, C.
    for (auto it = activeItems.rbegin(); it != activeItems.rend(); ++it) {
        if (it->CanAddClickListener()) RemoveClickListener(*it);
        if (it->transform) {
            const Mathf::Vector3 worldPosition = it->transform->position();
            it->transform->SetParent(it->originalParent);
            it->transform->SetPosition(worldPosition);
            it->transform->SetSiblingIndex(it->originalSiblingIndex);
        }
        // The holder goes only after the element has left it, as the element is its child until
        // then.
        if (it->currentParent) world().Destroy(*it->currentParent);
    }
    activeItems.clear();
}

void TutorialLobbyPanelViewUI::HideHands() {
    if (_handTap) _handTap->SetActive(false);
    if (_handMovement) _handMovement->Disable();
    if (_handMovementObject) _handMovementObject->SetActive(false);
}

void TutorialLobbyPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) {
        view->OnTapPanelAction = [this] { hub_->Fire(OnTapLobbyTutorialSignal{}); };
        view->OnClickButtonAction = [this] { hub_->Fire(OnClickButtonLobbyTutorialSignal{}); };
    }
    subscriptions_.push_back(hub_->Subscribe<StartStepLobbyTutorialSignal>(
        std::function<void(const StartStepLobbyTutorialSignal&)>([this](const StartStepLobbyTutorialSignal& s) { OnStartStep(s); })));
    subscriptions_.push_back(hub_->Subscribe<HighlightElementsLobbyTutorialSignal>(std::function<void(
        const HighlightElementsLobbyTutorialSignal&)>([this](const HighlightElementsLobbyTutorialSignal& s) { OnHighlight(s); })));
    subscriptions_.push_back(hub_->Subscribe<FinishStepLobbyTutorialSignal>(std::function<void()>([this] { OnFinishStep(); })));
}

// The view's callbacks and the hub handlers capture this, so both are dropped before the base
// class is disposed.
void TutorialLobbyPanelMediatorUI::Dispose() {
    if (auto* view = View.Get()) {
        view->OnTapPanelAction = nullptr;
        view->OnClickButtonAction = nullptr;
    }
    subscriptions_.clear();
    BaseMediatorUI::Dispose();
}

void TutorialLobbyPanelMediatorUI::OnStartStep(const StartStepLobbyTutorialSignal& signal) {
    auto* view = View.Get();
    if (!view) return;
    view->Fade(signal.FadeScreen);
    view->DisableLockActions(signal.DisableLockActions);
    // The description is chosen before the fade starts, so the previous step's text does not fade
    // in.
    view->ShowDescription(signal.Code);
    view->ShowPanel(true);
}

void TutorialLobbyPanelMediatorUI::OnHighlight(const HighlightElementsLobbyTutorialSignal& signal) {
    if (auto* view = View.Get()) view->HighlightActiveItems(signal.Items);
}

void TutorialLobbyPanelMediatorUI::OnFinishStep() {
    auto* view = View.Get();
    if (!view) return;
    view->DisableLockActions(false);
    // Elements return to their own parents before the panel starts fading out.
    view->HideActiveItems();
    view->HideHands();
    view->ShowPanel(false);
}

}  // namespace Halvrek::Client::Lobby
