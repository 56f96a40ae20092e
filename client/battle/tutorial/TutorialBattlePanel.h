/*
 * Splits the tutorial screen into a view, which holds the step messages, the hands and the running
 * fades, and a mediator, which listens to the signal hub and calls the view. The view's links are
 * resolved at each use and may yield nothing, in which case that part is skipped. Its tween
 * manager and session are plain pointers that start as null: without tweens, changes show at once,
 * and without a session, taps go nowhere.
 */
#pragma once
// The screen over the battle on which the tutorial talks: one message per step (over the screen or
// over a battlefield point), dark overlays, a pointing hand and a tap-to-continue prompt. A tap on a
// message that waits for it completes the step in the simulation.
#include <functional>
#include <string>
#include <vector>

#include "client/battle/screen/BattleScreens.h"
#include "client/battlefield/views/BattleSession.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Tweens.h"
#include "platform/signals/SignalHub.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Tutorial {
class TutorialHandUI;
}

namespace Halvrek::Client::Battle {

class TutorialBattlePanelViewUI final : public Engine::Cloneable<TutorialBattlePanelViewUI, UI::BaseViewUI> {
public:
    template <class T>
    using Link = UI::ViewLink<T>;
    // Seconds, shared by the panel and both overlays so that they fade together.
    static constexpr float FadeDuration = 0.5f;

    // One step's entry, found by comparing its code with the one in the signal.
    struct StepMessage {
        std::string _code;
        Link<Engine::GameObject> _root;
        Link<Engine::RectTransform> _layoutTransform;
        Link<Engine::RectTransform> _textTransform;
        // When set, the text is moved to the screen projection of the world position as the step
        // is shown; it does not follow later camera movement.
        bool _useWorldPosition = false;
        Mathf::Vector3 _worldPosition;
        // Makes the message's root a button and lets the panel take input while the step is up.
        bool _onTapEvent = false;
        // Suppresses the whole tap prompt, text and hand alike; the tap itself still works.
        bool _hideTapHand = false;
        bool _fadeAllScreen = false;
        bool _fadeBottomScreen = false;
    };

    Link<Halvrek::UI::CanvasGroup> _canvasGroup;
    std::vector<StepMessage> _oldStepMessages, _stepMessages;
    Link<Tutorial::TutorialHandUI> _handMovement;
    Link<Engine::RectTransform> _handDefense, _handTap;
    Link<Halvrek::UI::CanvasGroup> _tapToContinueCanvasGroup, _tapToContinueHandCanvasGroup;
    Link<Engine::RectTransform> _tapToContinueHandTransform;
    Link<Engine::GameObject> _allScreenFadeGO, _bottomScreenFadeGO;
    // Run-time: the UI effect layer's screen-position adjustment, when that layer is present.
    std::function<Mathf::Vector3(Mathf::Vector3)> screenPositionAdjuster;
    Engine::TweenManager* tweens = nullptr;
    IBattleSession* session = nullptr;

    void Start() override;
    void OnDestroy() override;

    void ShowStep(const std::string& code, bool status);
    void ShowHandFromUIToWorld(Mathf::Vector3 startPosition, Mathf::Vector3 endPosition);
    void ShowHandFromWorldToWorld(Mathf::Vector3 startPosition, Mathf::Vector3 endPosition);
    void ShowHandDefense(Mathf::Vector3 position);
    void ShowHandTap(Mathf::Vector3 position);
    void HideHand();
    void Tap();

    [[nodiscard]] Mathf::Vector3 ScreenPointOf(Mathf::Vector3 world) const;

private:
    void FadeOverlay(Engine::GameObject* overlay, bool fadeIn, Engine::TweenHandle& sequence);
    void ShowTapToContinue();
    void HideTapToContinue();
    void StartTapHandRound();
    static void Kill(Engine::TweenHandle& sequence);

    // Each handle owns one independent animation, so replacing one leaves the others running.
    Engine::TweenHandle canvasAlphaSequence, tapToContinueSequence, tapToContinueHandSequence, fadeAllScreenSequence,
        fadeBottomScreenSequence;
    std::vector<UI::ListenerSlot> tapListeners;
};

// Also implements the screen interface of the same name, which is why the base is written with its
// namespace.
class TutorialBattlePanelMediatorUI final : public UI::BaseMediatorUI<TutorialBattlePanelViewUI>, public Screens::TutorialBattlePanelMediatorUI {
public:
    TutorialBattlePanelMediatorUI(TutorialBattlePanelViewUI& view, Signals::SignalHub& signalBus)
        : BaseMediatorUI(view), signalBus_(signalBus) {}
    void Initialize() override;
    void Dispose() override;

private:
    // Held by reference, so the hub must outlive the mediator.
    Signals::SignalHub& signalBus_;
    std::vector<Signals::SignalSubscription> subscriptions_;
};

}  // namespace Halvrek::Client::Battle
