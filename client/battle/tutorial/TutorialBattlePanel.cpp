/*
 * Puts the tutorial's steps on screen. The mediator turns hub signals into calls on the view,
 * which activates the message whose code matches, fades the panel and overlays, and places the
 * hands. Animation state lives in five sequence handles, and a handle's old sequence is killed
 * before a new one takes its place, so two tweens never drive the same canvas group. A tap goes
 * the other way, as a command to the running simulation; the panel changes only when the next
 * signal arrives.
 */
#include "client/battle/tutorial/TutorialBattlePanel.h"

#include "client/battlefield/views/BattleSignals.h"
#include "client/quests/ui/TutorialLockerUI.h"
#include "platform/engine/Camera.h"
#include "platform/engine/World.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/ui/UITweens.h"
#include "sim/rules/battle/commands/TapTutorialStepCommand.h"

namespace Halvrek::Client::Battle {

namespace {
// Null for a missing object as well as for one without a canvas group, so callers test one result.
Halvrek::UI::CanvasGroup* GroupOf(Engine::GameObject* object) {
    return object ? object->GetComponent<Halvrek::UI::CanvasGroup>() : nullptr;
}
}  // namespace

// Takes the handle by reference and empties it, so a dead sequence is never held; an empty handle
// is accepted.
void TutorialBattlePanelViewUI::Kill(Engine::TweenHandle& sequence) {
    if (sequence) sequence->Kill();
    sequence.reset();
}

// Wires the tap once per message at start. Messages without a tap event or without a root are
// skipped, and the panel starts fully transparent until the first ShowStep.
void TutorialBattlePanelViewUI::Start() {
    tapListeners.clear();
    for (const StepMessage& message : _stepMessages) {
        if (!message._onTapEvent) continue;
        Engine::GameObject* root = message._root.Get(*this);
        if (!root) continue;
        // An empty graphic makes the whole message catch the tap.
        if (!root->GetComponent<Halvrek::UI::Graphic>()) root->AddComponent<Halvrek::UI::Text>();
        auto& button = root->GetOrAddComponent<Halvrek::UI::Button>();
        UI::ListenerSlot slot;
        slot.id = button.onClick.AddListener([this] { Tap(); });
        tapListeners.push_back(slot);
    }
    if (auto* group = _canvasGroup.Get(*this)) group->alpha = 0;
}

// Stops the running sequences with the view, since they fade canvas groups and carry callbacks
// that would otherwise outlive it.
void TutorialBattlePanelViewUI::OnDestroy() {
    for (Engine::TweenHandle* sequence :
         {&canvasAlphaSequence, &tapToContinueSequence, &tapToContinueHandSequence, &fadeAllScreenSequence, &fadeBottomScreenSequence})
        Kill(*sequence);
}

// Projects a battlefield point through the main camera, then applies the optional adjuster. With
// no main camera the point passes through unprojected, though still adjusted.
Mathf::Vector3 TutorialBattlePanelViewUI::ScreenPointOf(Mathf::Vector3 worldPoint) const {
    Engine::Camera* camera = world().MainCamera();
    Mathf::Vector3 point = camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
    if (screenPositionAdjuster) point = screenPositionAdjuster(point);
    return point;
}

// With status true, the code picks the message, and the roots of all the others are switched off,
// so moving straight from one step to another needs no hide in between. With status false the code
// is not looked at: the panel stops taking input, the prompt goes and the panel fades out, while
// the message root stays active so its text remains visible during the fade.
void TutorialBattlePanelViewUI::ShowStep(const std::string& code, bool status) {
    Halvrek::UI::CanvasGroup* panel = _canvasGroup.Get(*this);
    if (status) {
        for (const StepMessage& message : _stepMessages) {
            const bool matches = message._code == code;
            if (Engine::GameObject* root = message._root.Get(*this)) root->SetActive(matches);
            if (!matches) continue;
            if (message._useWorldPosition)
                if (Engine::RectTransform* text = message._textTransform.Get(*this)) {
                    const Mathf::Vector3 screen = ScreenPointOf(message._worldPosition);
                    text->SetPosition({screen.x, screen.y, 0});
                }
            // The panel takes input only for a step that waits for a tap; otherwise it must let
            // touches through, because the player has to reach the card or troop beneath it.
            if (panel) {
                panel->interactable = message._onTapEvent;
                panel->blocksRaycasts = message._onTapEvent;
            }
            // Called for both overlays whatever the flags say: a false flag fades out an overlay
            // left over from the step before.
            FadeOverlay(_allScreenFadeGO.Get(*this), message._fadeAllScreen, fadeAllScreenSequence);
            FadeOverlay(_bottomScreenFadeGO.Get(*this), message._fadeBottomScreen, fadeBottomScreenSequence);
            // Runs after the root is activated and lays the message out now instead of waiting for
            // a later layout pass.
            if (Engine::RectTransform* layout = message._layoutTransform.Get(*this))
                Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
            if (message._onTapEvent && !message._hideTapHand) ShowTapToContinue();
        }
    } else {
        if (panel) {
            panel->interactable = false;
            panel->blocksRaycasts = false;
        }
        HideTapToContinue();
    }
    // Killed even when there is no panel or no tween manager, so that an earlier fade cannot
    // overwrite the alpha chosen here.
    Kill(canvasAlphaSequence);
    if (!panel) return;
    const float alpha = status ? 1.0f : 0.0f;
    if (!tweens) {
        panel->alpha = alpha;
        return;
    }
    canvasAlphaSequence = tweens->Sequence();
    canvasAlphaSequence->Append(Halvrek::UI::DOFade(*tweens, *panel, alpha, FadeDuration));
}

// An overlay is activated before it fades in and deactivated only after it has faded out. Without
// a tween manager or a canvas group it switches at once. Killing the old sequence first matters
// when a fade-in interrupts a fade-out, whose final callback would otherwise switch the overlay
// off again.
void TutorialBattlePanelViewUI::FadeOverlay(Engine::GameObject* overlay, bool fadeIn, Engine::TweenHandle& sequence) {
    Kill(sequence);
    if (!overlay) return;
    Halvrek::UI::CanvasGroup* group = GroupOf(overlay);
    if (fadeIn) overlay->SetActive(true);
    if (!tweens || !group) {
        if (group) group->alpha = fadeIn ? 1.0f : 0.0f;
        if (!fadeIn) overlay->SetActive(false);
        return;
    }
    sequence = tweens->Sequence();
    sequence->Append(Halvrek::UI::DOFade(*tweens, *group, fadeIn ? 1.0f : 0.0f, FadeDuration));
    if (!fadeIn) {
        // The callback runs half a second later, when the overlay may already be destroyed, so it
        // holds a checked reference and not the raw pointer.
        Engine::Ref<Engine::GameObject> ref(overlay);
        sequence->AppendCallback([ref] {
            if (Engine::GameObject* object = ref.Get()) object->SetActive(false);
        });
    }
}

// The prompt waits 1 s and fades in over 0.5 s, so it is fully visible at 1.5 s, just when the
// hand's first round ends its own 1.5 s pause. Without tweens the prompt appears at once and the
// hand does not blink.
void TutorialBattlePanelViewUI::ShowTapToContinue() {
    Kill(tapToContinueSequence);
    Kill(tapToContinueHandSequence);
    Halvrek::UI::CanvasGroup* prompt = _tapToContinueCanvasGroup.Get(*this);
    if (!tweens) {
        if (prompt) prompt->alpha = 1;
        return;
    }
    if (prompt) {
        tapToContinueSequence = tweens->Sequence();
        tapToContinueSequence->AppendInterval(1.0f);
        tapToContinueSequence->Append(Halvrek::UI::DOFade(*tweens, *prompt, 1.0f, 0.5f));
    }
    StartTapHandRound();
}

// One round of the prompt hand's endless blink: 1.5 s still, in over 0.2 s, 0.1 s on, out over 0.2 s.
void TutorialBattlePanelViewUI::StartTapHandRound() {
    Halvrek::UI::CanvasGroup* hand = _tapToContinueHandCanvasGroup.Get(*this);
    if (!hand || !tweens) return;
    tapToContinueHandSequence = tweens->Sequence();
    tapToContinueHandSequence->AppendInterval(1.5f);
    tapToContinueHandSequence->Append(Halvrek::UI::DOFade(*tweens, *hand, 1.0f, 0.2f));
    tapToContinueHandSequence->AppendInterval(0.1f);
    tapToContinueHandSequence->Append(Halvrek::UI::DOFade(*tweens, *hand, 0.0f, 0.2f));
    Engine::Ref<TutorialBattlePanelViewUI> self(this);
    // Serves only as an identity to compare in the callback; it is never dereferenced.
    const Engine::Tween* round = tapToContinueHandSequence.get();
    tapToContinueHandSequence->AppendCallback([self, round] {
        // Only the running round starts the next one; a killed or replaced round does not.
        if (auto* view = self.Get(); view && view->tapToContinueHandSequence.get() == round) view->StartTapHandRound();
    });
}

// Kills both sequences before zeroing the alphas; a blink still running would raise the hand
// again.
void TutorialBattlePanelViewUI::HideTapToContinue() {
    Kill(tapToContinueSequence);
    Kill(tapToContinueHandSequence);
    if (auto* prompt = _tapToContinueCanvasGroup.Get(*this)) prompt->alpha = 0;
    if (auto* hand = _tapToContinueHandCanvasGroup.Get(*this)) hand->alpha = 0;
}

// The start is already a screen position, such as that of a card, so only the end is projected.
// The start's depth is dropped.
void TutorialBattlePanelViewUI::ShowHandFromUIToWorld(Mathf::Vector3 startPosition, Mathf::Vector3 endPosition) {
    if (auto* hand = _handMovement.Get(*this)) hand->Initialize({startPosition.x, startPosition.y, 0}, ScreenPointOf(endPosition));
}

void TutorialBattlePanelViewUI::ShowHandFromWorldToWorld(Mathf::Vector3 startPosition, Mathf::Vector3 endPosition) {
    if (auto* hand = _handMovement.Get(*this)) hand->Initialize(ScreenPointOf(startPosition), ScreenPointOf(endPosition));
}

void TutorialBattlePanelViewUI::ShowHandDefense(Mathf::Vector3 position) {
    if (Engine::RectTransform* hand = _handDefense.Get(*this)) {
        const Mathf::Vector3 screen = ScreenPointOf(position);
        hand->SetPosition({screen.x, screen.y, 0});
        hand->gameObject().SetActive(true);
    }
}

void TutorialBattlePanelViewUI::ShowHandTap(Mathf::Vector3 position) {
    if (Engine::RectTransform* hand = _handTap.Get(*this)) {
        const Mathf::Vector3 screen = ScreenPointOf(position);
        hand->SetPosition({screen.x, screen.y, 0});
        hand->gameObject().SetActive(true);
    }
}

// Hides all three hands, as the view keeps no record of which one is showing.
void TutorialBattlePanelViewUI::HideHand() {
    if (auto* hand = _handMovement.Get(*this)) hand->Disable();
    if (Engine::RectTransform* hand = _handDefense.Get(*this)) hand->gameObject().SetActive(false);
    if (Engine::RectTransform* hand = _handTap.Get(*this)) hand->gameObject().SetActive(false);
}

// Reports the tap to the simulation and leaves the panel as it is. With no session, or none
// running, the tap is dropped.
void TutorialBattlePanelViewUI::Tap() {
    SimKit::SimulationSession* running = session ? session->RunningSession() : nullptr;
    if (!running) return;
    running->SendCommand(std::make_unique<Commands::TapTutorialStepCommand>());
}

// Each handler asks for the view when its signal arrives, not when it subscribes, so a signal that
// comes after the view is gone does nothing.
void TutorialBattlePanelMediatorUI::Initialize() {
    auto view = [this] { return View.Get(); };
    subscriptions_.push_back(signalBus_.Subscribe<ShowTutorialStepSignal>([view](const ShowTutorialStepSignal& s) {
        if (auto* v = view()) v->ShowStep(s.Code, s.Status);
    }));
    subscriptions_.push_back(signalBus_.Subscribe<ShowTutorialHandFromUIToWorldSignal>([view](const ShowTutorialHandFromUIToWorldSignal& s) {
        if (auto* v = view()) v->ShowHandFromUIToWorld(s.StartPosition, s.EndPosition);
    }));
    subscriptions_.push_back(
        signalBus_.Subscribe<ShowTutorialHandFromWorldToWorldSignal>([view](const ShowTutorialHandFromWorldToWorldSignal& s) {
            if (auto* v = view()) v->ShowHandFromWorldToWorld(s.StartPosition, s.EndPosition);
        }));
    subscriptions_.push_back(signalBus_.Subscribe<ShowTutorialHandDefenseSignal>([view](const ShowTutorialHandDefenseSignal& s) {
        if (auto* v = view()) v->ShowHandDefense(s.Position);
    }));
    subscriptions_.push_back(signalBus_.Subscribe<ShowTutorialHandTapSignal>([view](const ShowTutorialHandTapSignal& s) {
        if (auto* v = view()) v->ShowHandTap(s.Position);
    }));
    // This handler takes no signal argument, hence the explicit function type.
    subscriptions_.push_back(signalBus_.Subscribe<HideTutorialHandSignal>(std::function<void()>([view] {
        if (auto* v = view()) v->HideHand();
    })));
}

// The handlers capture this mediator, so the subscriptions end here, before the base class is
// disposed.
void TutorialBattlePanelMediatorUI::Dispose() {
    for (auto& subscription : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
    BaseMediatorUI::Dispose();
}

}  // namespace Halvrek::Client::Battle
